/*
 * Fades a node by interpolating between the opacity read at start and a stored end value. FadeIn
 * and FadeOut add only a fixed end and a reverse, and share FadeTo's start and update.
 */
#include "engine/actions/FadeActions.h"

#include <cmath>

#include "engine/actions/ActionFactory.h"
#include "engine/scene/Node.h"

namespace frond {

// ---- FadeTo -------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return ActionFactory::create<FadeTo>([&](FadeTo& f) { return f.initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, std::uint8_t opacity) {
    end_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target ? target->getOpacity() : 255;
}

void FadeTo::update(float t) {
    if (!target_) return;
    // Worked in float because the end may lie below the start: 255 to 0 at t = 0.5 gives 127.5,
    // which lround turns into 128.
    const float value = static_cast<float>(start_) + (static_cast<float>(end_) - static_cast<float>(start_)) * t;
    target_->setOpacity(t >= 1 ? end_ : static_cast<std::uint8_t>(std::lround(value)));
}

FadeTo* FadeTo::clone() const { return create(duration_, end_); }

// ---- FadeIn / FadeOut ---------------------------------------------------------

FadeIn* FadeIn::create(float duration) {
    return ActionFactory::create<FadeIn>([&](FadeIn& f) { return f.initWithDuration(duration); });
}

Action* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) {
    return ActionFactory::create<FadeOut>([&](FadeOut& f) { return f.initWithDuration(duration); });
}

// The reverse rises to 255, not to the opacity the fade-out began from.
Action* FadeOut::reverse() const { return FadeIn::create(duration_); }

}  // namespace frond
