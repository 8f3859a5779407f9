/*
 * Blends a node's colour from the one it has at the start to a given end colour, channel by
 * channel. startWithTarget() records the start colour that each update() mixes from.
 */
#include "engine/actions/TintTo.h"

#include <cmath>

#include "engine/actions/ActionFactory.h"
#include "engine/scene/Node.h"

namespace frond {

namespace {
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    // Worked in float because the difference may be negative. From 10 to 20 at t 0.25 gives 12.5,
    // which rounds to 13; t from 0 to 1 keeps the result between the two channel values.
    const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    return static_cast<std::uint8_t>(std::lround(value));
}
}  // namespace

TintTo* TintTo::create(float duration, const Color3B& color) {
    return ActionFactory::create<TintTo>([&](TintTo& a) { return a.initWithDuration(duration, color); });
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    end_ = color;
    return ActionInterval::initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target ? target->getColor() : Color3B::white();
}

void TintTo::update(float t) {
    if (!target_) return;
    if (t >= 1) {
        target_->setColor(end_);
        return;
    }
    target_->setColor(Color3B{mix(start_.r, end_.r, t), mix(start_.g, end_.g, t), mix(start_.b, end_.b, t)});
}

TintTo* TintTo::clone() const { return create(duration_, end_); }

}  // namespace frond
