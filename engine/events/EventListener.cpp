#include "engine/events/EventListener.h"

#include <new>

namespace frond {

// The listener classes have private constructors: each create() allocates
// without throwing and hands the new listener to the autorelease pool.

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new (std::nothrow) EventListenerTouchOneByOne();
    if (listener) listener->autorelease();
    return listener;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new (std::nothrow) EventListenerKeyboard();
    if (listener) listener->autorelease();
    return listener;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    auto* listener = new (std::nothrow) EventListenerCustom();
    if (!listener) return nullptr;
    listener->eventName_ = eventName;
    listener->callback_ = std::move(callback);
    listener->autorelease();
    return listener;
}

}  // namespace frond
