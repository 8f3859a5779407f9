#pragma once
// MoveBy and MoveTo: straight-line movement of a node's position.
//
// Both take the node's position when they start. MoveTo lands exactly on its
// destination at the end; it can be re-initialised with a new destination and
// run again (the match keeps one per kind of move).

#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"

namespace frond {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    MoveBy() = default;
    friend class ActionFactory;

private:
    Vec2 delta_;
    Vec2 start_;
};

// Has no reverse (its start is known only when it runs).
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;

    const Vec2& getDestination() const { return end_; }

protected:
    MoveTo() = default;
    friend class ActionFactory;

private:
    Vec2 end_;
    Vec2 start_;
};

}  // namespace frond
