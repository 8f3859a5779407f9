/*
 * Wraps a function as an instant action, with or without the node as its argument. The base class
 * calls update() once per start, and that call runs the function. An empty function still yields a
 * valid action, so a sequence built with it is not broken by a null.
 */
#include "engine/actions/CallFunc.h"

#include "engine/actions/ActionFactory.h"
#include "engine/base/Log.h"

namespace frond {

// ---- CallFunc -----------------------------------------------------------------

CallFunc* CallFunc::create(std::function<void()> function) {
    return ActionFactory::create<CallFunc>([&](CallFunc& c) { return c.initWithFunction(std::move(function)); });
}

bool CallFunc::initWithFunction(std::function<void()> function) {
    if (!function) log::error("CallFunc: empty function; the call-back does nothing");
    function_ = std::move(function);
    return true;
}

// The function is never replaced after creation, so it stays valid while it runs.
void CallFunc::update(float t) {
    if (function_) function_();
}

// Copies the function object, so state captured by value is separate in the clone.
CallFunc* CallFunc::clone() const { return create(function_); }

// ---- CallFuncN ----------------------------------------------------------------

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return ActionFactory::create<CallFuncN>([&](CallFuncN& c) { return c.initWithFunction(std::move(function)); });
}

bool CallFuncN::initWithFunction(std::function<void(Node*)> function) {
    if (!function) log::error("CallFuncN: empty function; the call-back does nothing");
    function_ = std::move(function);
    return true;
}

void CallFuncN::update(float t) {
    // The target is null once the action has been stopped, and the function is then not called.
    if (function_ && target_) function_(target_);
}

CallFuncN* CallFuncN::clone() const { return create(function_); }

}  // namespace frond
