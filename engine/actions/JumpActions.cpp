/*
 * Moves a node along a line with parabolic hops added to its y. Each update computes the position
 * afresh from the start position rather than from the current one, so skipped or uneven frames do
 * not add up to an error, and other changes of position during the jump are overwritten.
 */
#include "engine/actions/JumpActions.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionFactory.h"
#include "engine/scene/Node.h"

namespace frond {

namespace {
// Position at progress t of `jumps` hops of `height` over `delta`.
Vec2 jumpOffset(float t, const Vec2& delta, float height, int jumps) {
    // With 2 jumps, t = 0.625 gives 1.25, so the second hop is a quarter done and the lift is 4 ·
    // 0.25 · 0.75 = 0.75 of the height. With 0 jumps hop stays 0 and there is no lift.
    const float hop = std::fmod(t * static_cast<float>(jumps), 1.0f);  // progress within the current hop
    // hop · (1 − hop) peaks at 0.25, so the factor 4 makes the peak equal the height.
    return Vec2(delta.x * t, delta.y * t + height * 4 * hop * (1 - hop));
}
}  // namespace

// ---- JumpBy -------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return ActionFactory::create<JumpBy>(
        [&](JumpBy& j) { return j.initWithDuration(duration, delta, height, jumps); });
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = std::max(0, jumps);
    return ActionInterval::initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target ? target->getPosition() : Vec2();
}

void JumpBy::update(float t) {
    if (target_) target_->setPosition(start_ + (t >= 1 ? delta_ : jumpOffset(t, delta_, height_, jumps_)));
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

// Only the displacement is negated; the height keeps its sign, so the hops still rise on the way
// back.
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

// ---- JumpTo -------------------------------------------------------------------

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return ActionFactory::create<JumpTo>(
        [&](JumpTo& j) { return j.initWithDuration(duration, position, height, jumps); });
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    end_ = position;
    height_ = height;
    jumps_ = std::max(0, jumps);
    return ActionInterval::initWithDuration(duration);
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so a re-initialised jump sets out from wherever the node then stands.
    start_ = target ? target->getPosition() : Vec2();
}

void JumpTo::update(float t) {
    if (!target_) return;
    target_->setPosition(t >= 1 ? end_ : start_ + jumpOffset(t, end_ - start_, height_, jumps_));
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

}  // namespace frond
