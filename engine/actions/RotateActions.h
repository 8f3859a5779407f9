#pragma once
// RotateTo and RotateBy: turn a node (degrees, clockwise on screen).
//
// RotateTo turns the short way round (from 350° to 10° it turns +20°, not −340°)
// and ends on exactly the angle asked for.

#include "engine/actions/Action.h"

namespace frond {

// Has no reverse (its start is known only when it runs).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

protected:
    RotateTo() = default;
    friend class ActionFactory;

private:
    float end_ = 0;
    float start_ = 0;
    float turn_ = 0;  // signed, at most half a turn
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

protected:
    RotateBy() = default;
    friend class ActionFactory;

private:
    float delta_ = 0;
    float start_ = 0;
};

}  // namespace frond
