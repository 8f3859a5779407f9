#pragma once
// Repeat and RepeatForever: run one action again and again.
//
// Each repetition restarts the inner action from the node's state at that
// moment; when a repetition ends part-way through a frame the next one gets the
// rest of that frame, so n repetitions of a d-second action end at exactly n·d.
// The next moment a fast clock must stop at is the current repetition's.
// A repetition that takes no time (an instant inside RepeatForever) runs once
// per frame, never in a loop within one frame, and holds no fast clock.

#include "engine/actions/CompositeAction.h"

namespace frond {

class Repeat : public CompositeAction {
public:
    // `times` 0 ends at the first step without running the inner action.
    static Repeat* create(Action* action, unsigned times);
    bool initWithAction(Action* action, unsigned times);

    Repeat* clone() const override;
    Action* reverse() const override;
    double timeToNextEvent() const override;

    Action* getInnerAction() const { return inner_.get(); }
    unsigned getTimes() const { return times_; }
    // Repetitions finished since the start.
    unsigned getCompletedRepetitions() const { return completed_; }

protected:
    Repeat() = default;
    friend class ActionFactory;

    void startParts() override;
    void stopParts() override;
    void advance(double dt) override;

private:
    ActionPart inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0;
};

class RepeatForever : public CompositeAction {
public:
    static RepeatForever* create(Action* action);
    bool initWithAction(Action* action);

    RepeatForever* clone() const override;
    Action* reverse() const override;
    double timeToNextEvent() const override;

    Action* getInnerAction() const { return inner_.get(); }

protected:
    RepeatForever() = default;
    friend class ActionFactory;

    void startParts() override;
    void stopParts() override;
    void advance(double dt) override;

private:
    ActionPart inner_;
    bool innerTakesTime_ = false;
};

}  // namespace frond
