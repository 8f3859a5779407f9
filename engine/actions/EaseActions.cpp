/*
 * Reshapes the progress of a wrapped interval action with a sine curve. initWithAction stores the
 * inner action and borrows its duration; starting and stopping are passed on to it, and each
 * update hands it the eased progress. Clones and reverses wrap a fresh clone or reverse of the
 * inner action, so an ease and its copy do not share progress through this code.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>
#include <numbers>

#include "engine/actions/ActionFactory.h"
#include "engine/base/Log.h"

namespace frond {

// Computed in double and pinned at the ends, so that 0 and 1 come out exactly
// and rounding never makes a curve step back.
float sineEaseIn(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(1 - std::cos(t * std::numbers::pi / 2));
}

float sineEaseOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(std::sin(t * std::numbers::pi / 2));
}

float sineEaseInOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Symmetric about the middle: t = 0.25 gives about 0.146 and t = 0.75 about 0.854.
    return static_cast<float>((1 - std::cos(t * std::numbers::pi)) / 2);
}

// ---- ActionEase ---------------------------------------------------------------

bool ActionEase::initWithAction(ActionInterval* action) {
    // A null action leaves the previous inner action and duration untouched.
    if (!action) {
        log::error("Ease: no action to ease");
        return false;
    }
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Needs an earlier successful initWithAction, as inner_ is dereferenced unchecked.
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// The inner action is sought, not stepped: half-way through a 2-second EaseSineIn, 0.5 becomes
// about 0.293, so a sequence inside moves to about 0.586 s.
void ActionEase::update(float t) { inner_->update(ease(t)); }

namespace {
// The inner action's clone or reverse as an interval (both keep the kind).
ActionInterval* intervalOf(Action* action) { return action ? action->asInterval() : nullptr; }

template <class Ease>
Ease* createEase(ActionInterval* action) {
    return ActionFactory::create<Ease>([&](Ease& e) { return e.initWithAction(action); });
}

void logNoReverse() { log::error("Ease: the eased action has no reverse"); }
}  // namespace

// ---- The sine eases -----------------------------------------------------------

EaseSineIn* EaseSineIn::create(ActionInterval* action) { return createEase<EaseSineIn>(action); }
EaseSineIn* EaseSineIn::clone() const { return create(intervalOf(inner_->clone())); }
Action* EaseSineIn::reverse() const {
    ActionInterval* reversed = intervalOf(inner_->reverse());
    if (!reversed) logNoReverse();
    // Playing ease-in backwards gives 1 − sineEaseIn(1 − t) = sin(t·π/2), hence the swap to
    // EaseSineOut.
    return reversed ? EaseSineOut::create(reversed) : nullptr;
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return createEase<EaseSineOut>(action); }
EaseSineOut* EaseSineOut::clone() const { return create(intervalOf(inner_->clone())); }
Action* EaseSineOut::reverse() const {
    ActionInterval* reversed = intervalOf(inner_->reverse());
    if (!reversed) logNoReverse();
    return reversed ? EaseSineIn::create(reversed) : nullptr;
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) { return createEase<EaseSineInOut>(action); }
EaseSineInOut* EaseSineInOut::clone() const { return create(intervalOf(inner_->clone())); }
Action* EaseSineInOut::reverse() const {
    ActionInterval* reversed = intervalOf(inner_->reverse());
    if (!reversed) logNoReverse();
    // This curve is its own mirror image, so the class stays the same.
    return reversed ? EaseSineInOut::create(reversed) : nullptr;
}

}  // namespace frond
