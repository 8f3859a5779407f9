#pragma once
// CallFunc and CallFuncN: call a function once, at their place in a sequence.
//
// CallFuncN passes the node the action runs on. The function may stop the
// action, run others, or remove (and so free) the node: the enclosing sequence
// notices and stops there. An empty function is logged and does nothing.

#include <functional>

#include "engine/actions/Action.h"

namespace frond {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);

    void update(float t) override;
    CallFunc* clone() const override;
    // Playing a call-back backwards still calls it.
    CallFunc* reverse() const override { return clone(); }

protected:
    CallFunc() = default;
    friend class ActionFactory;
    bool initWithFunction(std::function<void()> function);

private:
    std::function<void()> function_;
};

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);

    void update(float t) override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override { return clone(); }

protected:
    CallFuncN() = default;
    friend class ActionFactory;
    bool initWithFunction(std::function<void(Node*)> function);

private:
    std::function<void(Node*)> function_;
};

}  // namespace frond
