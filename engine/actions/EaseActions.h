#pragma once
// Sine easing: EaseSineIn, EaseSineOut and EaseSineInOut wrap an interval
// action and play it along an eased curve of its progress.
//
// The wrapper takes the inner action's duration and feeds it the eased
// progress; every curve maps 0 to 0 and 1 to 1 and rises steadily between. A
// composite inside (a sequence, say) is driven by seeking, so its call-backs
// run at the eased moments. The next moment a fast clock must stop at is the
// wrapper's end.

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace frond {

// The curves themselves, for progress t in [0, 1].
float sineEaseIn(float t);     // 1 − cos(t·π/2): starts slowly
float sineEaseOut(float t);    // sin(t·π/2): ends slowly
float sineEaseInOut(float t);  // (1 − cos(t·π))/2: slow at both ends

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }
    // Wraps another action (before the ease runs again).
    bool initWithAction(ActionInterval* action);

protected:
    virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> inner_;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    EaseSineIn* clone() const override;
    // EaseSineOut of the inner action's reverse (the mirrored curve).
    Action* reverse() const override;

protected:
    EaseSineIn() = default;
    friend class ActionFactory;
    float ease(float t) const override { return sineEaseIn(t); }
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    EaseSineOut* clone() const override;
    // EaseSineIn of the inner action's reverse.
    Action* reverse() const override;

protected:
    EaseSineOut() = default;
    friend class ActionFactory;
    float ease(float t) const override { return sineEaseOut(t); }
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    EaseSineInOut* clone() const override;
    Action* reverse() const override;

protected:
    EaseSineInOut() = default;
    friend class ActionFactory;
    float ease(float t) const override { return sineEaseInOut(t); }
};

}  // namespace frond
