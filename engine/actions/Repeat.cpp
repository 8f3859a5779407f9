/*
 * Plays an inner action a set number of times, or without end. Frame time enters through
 * advance(), which steps the inner action and, each time a repetition ends, restarts it on the
 * same target and hands it what is left of the frame. A step may run call-backs that change this
 * action, so both classes note the run number first and give up the frame when it has moved.
 */
#include "engine/actions/Repeat.h"

#include "engine/actions/ActionFactory.h"
#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"

namespace frond {

// ---- Repeat -------------------------------------------------------------------

Repeat* Repeat::create(Action* action, unsigned times) {
    return ActionFactory::create<Repeat>([&](Repeat& r) { return r.initWithAction(action, times); });
}

bool Repeat::initWithAction(Action* action, unsigned times) {
    if (!action) {
        log::error("Repeat: no action to repeat");
        return false;
    }
    inner_ = ActionPart(action);
    times_ = times;
    completed_ = 0;
    // Makes an advance() that is under way during a re-init return without counting a repetition.
    bumpRunNumber();
    return initWithDuration(static_cast<float>(inner_.getDuration() * times));
}

// Progress is not copied: initWithAction() sets the clone's completed_ to 0.
Repeat* Repeat::clone() const { return create(inner_.get()->clone(), times_); }

Action* Repeat::reverse() const {
    Action* reversed = inner_.get()->reverse();
    if (!reversed) {
        log::error("Repeat: the repeated action has no reverse");
        return nullptr;
    }
    return create(reversed, times_);
}

void Repeat::startParts() {
    completed_ = 0;
    if (times_ > 0) inner_.get()->startWithTarget(target_);
}

void Repeat::stopParts() {
    // Once every repetition is done the inner action has ended by itself, and with times_ 0 it was
    // never started, so neither case needs a stop.
    if (completed_ < times_) inner_.get()->stop();
}

void Repeat::advance(double dt) {
    const std::uint64_t run = getRunNumber();
    double remaining = dt;
    while (completed_ < times_) {
        // Negative while the repetition goes on. With a 0.2 s action and a 0.5 s frame the
        // leftovers are 0.3, 0.1 and then negative: two repetitions end and the third is 0.1 s in.
        const double leftover = inner_.step(remaining);
        if (getRunNumber() != run) return;  // a call-back stopped, restarted or freed us
        if (leftover < 0) return;
        remaining = leftover;
        if (++completed_ < times_) inner_.get()->startWithTarget(target_);
    }
    finish(remaining);
}

double Repeat::timeToNextEvent() const {
    if (isFinished()) return kNoEvent;
    // Reached before the first step when times_ is 0; an event due now lets the action end.
    if (completed_ >= times_) return 0;
    return inner_.get()->timeToNextEvent();
}

// ---- RepeatForever ------------------------------------------------------------

RepeatForever* RepeatForever::create(Action* action) {
    return ActionFactory::create<RepeatForever>([&](RepeatForever& r) { return r.initWithAction(action); });
}

bool RepeatForever::initWithAction(Action* action) {
    if (!action) {
        log::error("RepeatForever: no action to repeat");
        return false;
    }
    inner_ = ActionPart(action);
    innerTakesTime_ = inner_.getDuration() > Scheduler::kTimeEpsilon;
    bumpRunNumber();
    // Informative only: a forever action never ends.
    return initWithDuration(static_cast<float>(inner_.getDuration()));
}

RepeatForever* RepeatForever::clone() const { return create(inner_.get()->clone()); }

Action* RepeatForever::reverse() const {
    Action* reversed = inner_.get()->reverse();
    if (!reversed) {
        log::error("RepeatForever: the repeated action has no reverse");
        return nullptr;
    }
    return create(reversed);
}

void RepeatForever::startParts() { inner_.get()->startWithTarget(target_); }

void RepeatForever::stopParts() { inner_.get()->stop(); }

void RepeatForever::advance(double dt) {
    const std::uint64_t run = getRunNumber();
    double remaining = dt;
    for (;;) {
        const double leftover = inner_.step(remaining);
        if (getRunNumber() != run) return;  // a call-back stopped, restarted or freed us
        if (leftover < 0) return;
        // Restarted before the check below, so that the next frame finds a started action even
        // when this frame's loop stops here.
        inner_.get()->startWithTarget(target_);
        // A repetition that used (next to) no time would loop for ever within this frame.
        if (!innerTakesTime_ || remaining - leftover <= Scheduler::kTimeEpsilon) return;
        remaining = leftover;
    }
}

double RepeatForever::timeToNextEvent() const {
    return innerTakesTime_ ? inner_.get()->timeToNextEvent() : kNoEvent;
}

}  // namespace frond
