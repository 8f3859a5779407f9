#pragma once
// Colours: 8-bit RGB and RGBA, and floating RGBA.

#include <cstdint>

namespace frond {

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    // Constructors, so Color3B(r, g, b) also builds where parenthesised aggregate
    // initialisation is missing (the browser build's clang).
    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t rr, std::uint8_t gg, std::uint8_t bb) : r(rr), g(gg), b(bb) {}
    constexpr bool operator==(const Color3B&) const = default;
    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t rr, std::uint8_t gg, std::uint8_t bb, std::uint8_t aa) : r(rr), g(gg), b(bb), a(aa) {}
    constexpr Color4B(Color3B c, std::uint8_t aa) : r(c.r), g(c.g), b(c.b), a(aa) {}
    constexpr bool operator==(const Color4B&) const = default;
    constexpr Color3B rgb() const { return {r, g, b}; }
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
};

// Component-wise product of two 8-bit colours (used for cascaded tints).
constexpr Color3B multiply(Color3B x, Color3B y) {
    // The products are computed as int, so they cannot overflow, and the division truncates: 200 *
    // 128 / 255 gives 100. White leaves the other colour unchanged, and black gives black.
    return {static_cast<std::uint8_t>(x.r * y.r / 255), static_cast<std::uint8_t>(x.g * y.g / 255),
            static_cast<std::uint8_t>(x.b * y.b / 255)};
}

}  // namespace frond
