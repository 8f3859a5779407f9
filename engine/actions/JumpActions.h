#pragma once
// JumpBy and JumpTo: hops along a straight line.
//
// The node travels the line at constant speed while `jumps` parabolic hops of
// `height` points lift it; each hop peaks half-way through its time. JumpTo
// lands exactly on its destination and can be re-initialised with a new one
// (the match moves every pawn with one JumpTo, square by square). A negative
// jump count counts as 0: a plain move.

#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"

namespace frond {

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    JumpBy() = default;
    friend class ActionFactory;

private:
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 1;
    Vec2 start_;
};

// Has no reverse (its start is known only when it runs).
class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpTo* clone() const override;

    const Vec2& getDestination() const { return end_; }

protected:
    JumpTo() = default;
    friend class ActionFactory;

private:
    Vec2 end_;
    float height_ = 0;
    int jumps_ = 1;
    Vec2 start_;
};

}  // namespace frond
