/*
 * Moves a node in a straight line from the position it has at start. MoveBy keeps a displacement
 * and MoveTo a destination; both compute each position from the stored start, so the node's path
 * does not depend on the frame lengths.
 */
#include "engine/actions/MoveActions.h"

#include "engine/actions/ActionFactory.h"
#include "engine/scene/Node.h"

namespace frond {

// ---- MoveBy -------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return ActionFactory::create<MoveBy>([&](MoveBy& m) { return m.initWithDuration(duration, delta); });
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    delta_ = delta;
    return ActionInterval::initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Without a target the origin is only a filler, since update() then does nothing.
    start_ = target ? target->getPosition() : Vec2();
}

void MoveBy::update(float t) {
    // No special case is needed at t = 1: delta_ · 1 is exactly delta_, whereas MoveTo's
    // difference is already rounded.
    if (target_) target_->setPosition(start_ + delta_ * t);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

// The way back is relative too: it leads to the original position only if it starts where this
// move ended.
MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

// ---- MoveTo -------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return ActionFactory::create<MoveTo>([&](MoveTo& m) { return m.initWithDuration(duration, position); });
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    end_ = position;
    return ActionInterval::initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target ? target->getPosition() : Vec2();
}

void MoveTo::update(float t) {
    if (!target_) return;
    // start + (end − start)·1 can miss end by a rounding step; the end is exact.
    target_->setPosition(t >= 1 ? end_ : start_ + (end_ - start_) * t);
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

}  // namespace frond
