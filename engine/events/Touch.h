#pragma once
// Touch: one finger (or the mouse) on the screen, in world (design) coordinates.

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace frond {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);

    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previousLocation_; }
    Vec2 getStartLocation() const { return startLocation_; }
    Vec2 getDelta() const { return location_ - previousLocation_; }

    // Moves the touch; the old location becomes the previous one.
    void moveTo(const Vec2& location) {
        previousLocation_ = location_;
        location_ = location;
    }

private:
    Touch() = default;
    int id_ = 0;
    Vec2 location_, previousLocation_, startLocation_;
};

}  // namespace frond
