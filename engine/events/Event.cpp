/*
 * Creates autoreleased custom events; a failed object allocation yields null rather than throwing.
 */
#include "engine/events/Event.h"

#include <new>

namespace frond {

EventCustom* EventCustom::create(const std::string& name, void* userData) {
    auto* event = new (std::nothrow) EventCustom(name, userData);
    if (event) event->autorelease();
    return event;
}

}  // namespace frond
