#pragma once
// CompositeAction: the time bookkeeping shared by actions made of other actions
// (Sequence, Spawn, Repeat, RepeatForever).
//
// A composite is stepped with the frame's dt and hands it on to its parts. When
// a part ends part-way through a frame, the time it did not use goes on to what
// follows it in the same frame, so a chain of parts ends at exactly the sum of
// their durations whatever the frame length, and instants after an interval run
// in the frame in which the interval ends. A finished composite records that
// unused time as elapsed − duration, which is how an enclosing composite reads it.
//
// Parts may run call-backs that stop, restart or free the composite's node. The
// composite notices (its run number changes) and does nothing more that frame.
// stop() reaches only the part that is still running: a part that has finished
// is left alone, because the match puts the same part objects into the next
// sequence while the previous one is still winding up.

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace frond {

// One part of a composite, with what the composite needs to know of its kind.
class ActionPart {
public:
    // Returned by step() while the part goes on.
    static constexpr double kStillRunning = -1;

    ActionPart() = default;
    explicit ActionPart(Action* action);

    Action* get() const { return action_.get(); }
    // Seconds the part lasts (0 for an instant).
    double getDuration() const;
    // Advances the part by dt. Returns the seconds of dt it left unused when it
    // finished in this step, or kStillRunning.
    double step(double dt) const;

private:
    RefPtr<Action> action_;
    ActionInterval* interval_ = nullptr;  // action_ itself when it has a duration
    bool instant_ = false;                // an ActionInstant: one step, no time used
};

class CompositeAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return finished_; }
    void step(float dt) override;
    // Seeks to progress t; a wrapper such as an ease drives a composite this way.
    // Seeking backwards starts the parts again.
    void update(float t) override;

protected:
    virtual void startParts() = 0;
    // Stops the part(s) still running.
    virtual void stopParts() = 0;
    // Gives dt seconds to the parts; calls finish() when the last one ends.
    virtual void advance(double dt) = 0;

    // Ends the action with `leftover` seconds of the current step unused.
    void finish(double leftover);
    // Changes whenever the action is started, stopped or re-initialised: a step
    // loop compares it before and after each part to notice a call-back that did so.
    std::uint64_t getRunNumber() const { return runNumber_; }
    void bumpRunNumber() { ++runNumber_; }
    bool isFinished() const { return finished_; }

private:
    std::uint64_t runNumber_ = 0;
    bool finished_ = false;
    bool partsActive_ = false;  // started and neither finished nor stopped
};

}  // namespace frond
