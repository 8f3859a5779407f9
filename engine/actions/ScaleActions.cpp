/*
 * Changes a node's x and y scale by blending each axis between the scale found at the start and an
 * end scale. startWithTarget() records the start and update() sets an absolute scale from it, so
 * frames do not build on each other's rounding. ScaleTo is given its end; ScaleBy gets it by
 * multiplying the start by its factors.
 */
#include "engine/actions/ScaleActions.h"

#include "engine/actions/ActionFactory.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace frond {

namespace {
// Returns `to` itself at the end, because from + (to - from) can miss it by a float rounding.
float lerp(float from, float to, float t) { return t >= 1 ? to : from + (to - from) * t; }
}  // namespace

// ---- ScaleTo ------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return ActionFactory::create<ScaleTo>([&](ScaleTo& s) { return s.initWithDuration(duration, scaleX, scaleY); });
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return ActionInterval::initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_) target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

// ---- ScaleBy ------------------------------------------------------------------

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return ActionFactory::create<ScaleBy>(
        [&](ScaleBy& s) { return s.initWithDuration(duration, factorX, factorY); });
}

bool ScaleBy::initWithDuration(float duration, float factorX, float factorY) {
    factorX_ = factorX;
    factorY_ = factorY;
    return ActionInterval::initWithDuration(duration);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleBy::update(float t) {
    // A start scale of 2 with factor 1.5 runs from 2 to 3 and is at 2.5 halfway.
    if (target_) target_->setScale(lerp(startX_, startX_ * factorX_, t), lerp(startY_, startY_ * factorY_, t));
}

ScaleBy* ScaleBy::clone() const { return create(duration_, factorX_, factorY_); }

ScaleBy* ScaleBy::reverse() const {
    // One zero factor is enough to refuse: that axis loses its start scale, and 1 / 0 would be
    // infinite.
    if (factorX_ == 0 || factorY_ == 0) {
        log::error("ScaleBy: a scale by 0 cannot be undone; no reverse");
        return nullptr;
    }
    return create(duration_, 1 / factorX_, 1 / factorY_);
}

}  // namespace frond
