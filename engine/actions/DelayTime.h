#pragma once
// DelayTime: waits. A delay of 0 ends at its first step (the match closes every
// sequence with one, so the sequence's call-backs have all run when it ends).

#include "engine/actions/Action.h"

namespace frond {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    // Sets a new length (before the delay runs again).
    bool initWithDuration(float duration) { return ActionInterval::initWithDuration(duration); }

    DelayTime* clone() const override;
    DelayTime* reverse() const override;

protected:
    DelayTime() = default;
    friend class ActionFactory;
};

}  // namespace frond
