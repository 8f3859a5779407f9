/*
 * Computes the edges, tests and combinations of an axis-aligned rectangle. Only origin and size
 * are stored, and the other methods derive the far edges from them on each call, so there is no
 * cached state to refresh after a field changes. Nothing normalises a negative size: it puts the
 * maximum edge below the minimum one, and containsPoint() is then false for all points.
 */
#pragma once
// An axis-aligned rectangle: origin (bottom-left) and size.

#include <algorithm>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace frond {

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    constexpr bool operator==(const Rect&) const = default;

    // Inclusive on all edges, like a touch on a button's border.
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Touching edges count as intersecting: x ranges 0 to 10 and 10 to 20 give true here, although
    // intersection() of the same two has zero size.
    constexpr bool intersectsRect(const Rect& o) const {
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
    // The overlap of two rectangles; empty (zero size) when they do not overlap.
    Rect intersection(const Rect& o) const {
        float x0 = std::max(getMinX(), o.getMinX());
        float y0 = std::max(getMinY(), o.getMinY());
        float x1 = std::min(getMaxX(), o.getMaxX());
        float y1 = std::min(getMaxY(), o.getMaxY());
        // Without this test, separate rectangles would get a negative size from the subtraction
        // below.
        if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0, 0);
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
    // An empty rectangle still counts by its origin: Rect() joined with (5, 5, 2, 2) gives (0, 0,
    // 7, 7).
    Rect unionWith(const Rect& o) const {
        float x0 = std::min(getMinX(), o.getMinX());
        float y0 = std::min(getMinY(), o.getMinY());
        float x1 = std::max(getMaxX(), o.getMaxX());
        float y1 = std::max(getMaxY(), o.getMaxY());
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
};

}  // namespace frond
