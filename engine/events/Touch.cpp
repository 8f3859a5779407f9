/*
 * Makes autoreleased touches whose current, previous and start locations begin equal, giving a
 * zero delta.
 */
#include "engine/events/Touch.h"

namespace frond {

Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new Touch();
    touch->id_ = id;
    touch->location_ = touch->previousLocation_ = touch->startLocation_ = location;
    touch->autorelease();
    return touch;
}

}  // namespace frond
