#pragma once
// ProgressTo and ProgressFromTo: move a progress timer's percentage.
//
// The node must implement PercentageTarget (the radial progress timer does).
// On any other node the action logs one error when it starts and then just
// takes its time, so a sequence around it still runs its call-backs. Both
// land exactly on the end percentage.

#include "engine/actions/Action.h"

namespace frond {

class PercentageTarget;

// From the percentage shown when it starts. Has no reverse.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);
    bool initWithDuration(float duration, float percentage);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* clone() const override;

protected:
    ProgressTo() = default;
    friend class ActionFactory;

private:
    float to_ = 100;
    float from_ = 0;
    PercentageTarget* timer_ = nullptr;  // the target, when it is a progress timer
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool initWithDuration(float duration, float fromPercentage, float toPercentage);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;

protected:
    ProgressFromTo() = default;
    friend class ActionFactory;

private:
    float from_ = 0;
    float to_ = 100;
    PercentageTarget* timer_ = nullptr;
};

}  // namespace frond
