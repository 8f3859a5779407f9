/*
 * Turns a node by setting an absolute angle on each update, worked out from the angle the node had
 * at the start. startWithTarget() therefore has to run before update(). RotateTo derives a signed
 * turn from its end angle at that moment, while RotateBy applies its fixed turn as given and so
 * can be reversed by negating it.
 */
#include "engine/actions/RotateActions.h"

#include <cmath>

#include "engine/actions/ActionFactory.h"
#include "engine/scene/Node.h"

namespace frond {

// ---- RotateTo -----------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    return ActionFactory::create<RotateTo>([&](RotateTo& r) { return r.initWithDuration(duration, degrees); });
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    end_ = degrees;
    return ActionInterval::initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target ? target->getRotation() : 0;
    // From 350 to 10 the difference is −340; the nearest multiple of 360 is −360, which leaves
    // +20.
    turn_ = std::remainder(end_ - start_, 360.0f);  // in [−180, 180]
}

void RotateTo::update(float t) {
    // Ends on the angle asked for, not on an equivalent one a turn away.
    if (target_) target_->setRotation(t >= 1 ? end_ : start_ + turn_ * t);
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

// ---- RotateBy -----------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float degrees) {
    return ActionFactory::create<RotateBy>([&](RotateBy& r) { return r.initWithDuration(duration, degrees); });
}

bool RotateBy::initWithDuration(float duration, float degrees) {
    delta_ = degrees;
    return ActionInterval::initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target ? target->getRotation() : 0;
}

void RotateBy::update(float t) {
    // Not wrapped, so a delta_ of 720 makes two full turns.
    if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::clone() const { return create(duration_, delta_); }

RotateBy* RotateBy::reverse() const { return create(duration_, -delta_); }

}  // namespace frond
