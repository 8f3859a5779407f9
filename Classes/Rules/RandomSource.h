#pragma once
// RandomSource: where the rules draw their random numbers. The match never owns
// a generator: the game hands it the shared engine's Mersenne Twister (so every
// draw stays in the one order a seed replays), a test or a replay its own.
// Mt19937Source draws exactly as the engine's helpers do (the standard
// distributions, or the same algorithm, over the same generator), so both give
// the same values.

#include <cstdint>
#include <random>
#include <string>

namespace rules {

// A uniform value in [0, range) from raw 32-bit draws of `next`, drawn as the GNU
// standard library's uniform_int_distribution draws from a 32-bit generator (Lemire's
// multiply and reject: a draw is taken again only when the low half of the product falls
// below 2^32 mod range). `range` 1 .. 2^32 − 1.
// Always inlined: the rules draw through it on nearly every throw, and the call costs as much as the draw.
template <class NextRaw>
[[gnu::always_inline]] inline std::uint32_t uniformBelow(std::uint32_t range, NextRaw&& next) {
    std::uint64_t product = std::uint64_t{next()} * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = std::uint64_t{next()} * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // One raw 32-bit draw.
    virtual std::uint32_t next32() = 0;
    // Uniform integer in [low, high], both included.
    virtual int uniformInt(int low, int high) = 0;
    // Uniform float in [low, high).
    virtual float uniformFloat(float low, float high) = 0;
};

class Mt19937Source final : public RandomSource {
public:
    // Draws from `engine`, which must outlive the source.
    explicit Mt19937Source(std::mt19937& engine) : engine_(&engine) {}

    std::uint32_t next32() override { return static_cast<std::uint32_t>((*engine_)()); }
    int uniformInt(int low, int high) override;  // inline below: the rules draw on nearly every throw
    float uniformFloat(float low, float high) override;

    // The generator's whole state as text, for a saved match.
    std::string saveState() const;
    // Restores a state from saveState(); false (and no change) when the text is not one.
    bool restoreState(const std::string& text);

private:
    std::mt19937* engine_;
};

// The rules draw an index into a few candidates on nearly every throw, and the general
// distribution object costs more than the draw. uniformBelow is the algorithm of this
// standard library's uniform_int_distribution<int> for a 32-bit generator, so every value
// comes out as the engine's helpers draw it; the full range and other libraries take the
// distribution itself.
inline int Mt19937Source::uniformInt(int low, int high) {
#if defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE >= 12
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    if (high >= low && span < 0xFFFFFFFFu) {
        const auto next = [this] { return static_cast<std::uint32_t>((*engine_)()); };
        return static_cast<int>(static_cast<std::int64_t>(low) + uniformBelow(static_cast<std::uint32_t>(span + 1), next));
    }
#endif
    return std::uniform_int_distribution<int>(low, high)(*engine_);
}

}  // namespace rules
