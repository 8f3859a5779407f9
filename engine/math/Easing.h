/*
 * Shapes animation progress with stateless curve functions and translates curve names from text
 * into the enum that selects them. Nothing here clamps t, so callers keep it in range; results can
 * still leave 0..1 on the back curves, and users of the result must allow for that.
 */
#pragma once
// Easing curves: progress t in [0, 1] to eased progress (0 → 0, 1 → 1).

#include <cmath>
#include <numbers>
#include <string_view>

namespace frond {

enum class Ease { Linear, Instant, SineIn, SineOut, SineInOut, QuadIn, QuadOut, BackIn, BackOut, BounceOut };

// Four parabolas of equal steepness, with the later ones shifted to their own low points at 0.75,
// 0.9375 and 0.984375. They meet at 1 because 7.5625 is 2.75 squared. For example, t = 0.5 falls
// in the second arc and gives about 0.766.
inline float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

inline float applyEase(Ease ease, float t) {
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kBack = 1.70158f;  // the usual overshoot (about 10 %)
    switch (ease) {
        case Ease::Linear: return t;
        // Holds the start value until t reaches 1, then jumps.
        case Ease::Instant: return t < 1 ? 0.0f : 1.0f;
        case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
        case Ease::SineOut: return std::sin(t * kPi / 2);
        case Ease::SineInOut: return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::QuadIn: return t * t;
        case Ease::QuadOut: return t * (2 - t);
        // Dips below zero first: t = 0.5 gives about -0.088.
        case Ease::BackIn: return t * t * ((kBack + 1) * t - kBack);
        case Ease::BackOut: {
            const float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::BounceOut: return bounceOut(t);
    }
    return t;
}

// The ease named as in layout files ("sineOut" …); false for unknown names.
inline bool easeFromName(std::string_view name, Ease& out) {
    struct Entry {
        std::string_view name;
        Ease ease;
    };
    static constexpr Entry kNames[] = {{"linear", Ease::Linear},     {"instant", Ease::Instant},
                                       {"sineIn", Ease::SineIn},     {"sineOut", Ease::SineOut},
                                       {"sineInOut", Ease::SineInOut}, {"quadIn", Ease::QuadIn},
                                       {"quadOut", Ease::QuadOut},   {"backIn", Ease::BackIn},
                                       {"backOut", Ease::BackOut},   {"bounceOut", Ease::BounceOut}};
    // Matching is case-sensitive, and out is left untouched when no name matches.
    for (const Entry& e : kNames) {
        if (e.name == name) {
            out = e.ease;
            return true;
        }
    }
    return false;
}

}  // namespace frond
