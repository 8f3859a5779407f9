/*
 * Drives the percentage of a node that implements PercentageTarget. At start the node is looked up
 * as a timer and the pointer kept; each update writes an interpolated value through it. ProgressTo
 * reads its starting percentage from the timer, while ProgressFromTo uses the one it was given.
 */
#include "engine/actions/ProgressActions.h"

#include "engine/actions/ActionFactory.h"
#include "engine/actions/PercentageTarget.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace frond {

namespace {
PercentageTarget* findTimer(Node* target, const char* action) {
    if (!target) return nullptr;
    // PercentageTarget is not derived from Node, so this is a cast across to another base of the
    // same object, which only dynamic_cast can do; it yields null when the node lacks that base.
    auto* timer = dynamic_cast<PercentageTarget*>(target);
    if (!timer) log::error("%s: node '%s' is not a progress timer; its percentage stays", action, target->getName().c_str());
    return timer;
}

// From 20 to 80 at t = 0.25 gives 35; from t = 1 on, the end value is returned without rounding.
float mix(float from, float to, float t) { return t >= 1 ? to : from + (to - from) * t; }
}  // namespace

// ---- ProgressTo ---------------------------------------------------------------

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return ActionFactory::create<ProgressTo>([&](ProgressTo& p) { return p.initWithDuration(duration, percentage); });
}

bool ProgressTo::initWithDuration(float duration, float percentage) {
    to_ = percentage;
    return ActionInterval::initWithDuration(duration);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    timer_ = findTimer(target, "ProgressTo");
    if (timer_) from_ = timer_->getPercentage();
}

void ProgressTo::update(float t) {
    // timer_ is kept until the next start, so target_ is tested as well before the pointer is
    // used.
    if (timer_ && target_) timer_->setPercentage(mix(from_, to_, t));
}

ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

// ---- ProgressFromTo -----------------------------------------------------------

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return ActionFactory::create<ProgressFromTo>(
        [&](ProgressFromTo& p) { return p.initWithDuration(duration, fromPercentage, toPercentage); });
}

bool ProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
    from_ = fromPercentage;
    to_ = toPercentage;
    return ActionInterval::initWithDuration(duration);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The timer's current percentage is not read, so the display jumps to from_ when an update
    // comes at progress 0.
    timer_ = findTimer(target, "ProgressFromTo");
}

void ProgressFromTo::update(float t) {
    if (timer_ && target_) timer_->setPercentage(mix(from_, to_, t));
}

ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, from_, to_); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, from_); }

}  // namespace frond
