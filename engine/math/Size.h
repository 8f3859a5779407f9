#pragma once
// A width and height in design units.

namespace frond {

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size&) const = default;
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

}  // namespace frond
