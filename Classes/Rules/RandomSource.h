#pragma once
// RandomSource: where the rules draw their random numbers. The match never owns
// a generator: the game hands it the shared engine's Mersenne Twister (so every
// draw stays in the one order a seed replays), a test or a replay its own.
// Mt19937Source draws exactly as the engine's helpers do (the standard
// distributions, or the same algorithm, over the same generator), so both give
// the same values.
//
// With the GNU standard library the source draws from the engine's own state
// words and position itself: the same tempering, and a refill of the 624 words
// without the branch on each word's low bit (that branch goes either way at
// random and mispredicts half the time). The engine and the source share that
// one state, so drawing from either keeps the one sequence of the seed.

#include <cstddef>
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
    explicit Mt19937Source(std::mt19937& engine);

    std::uint32_t next32() override { return draw(); }
    int uniformInt(int low, int high) override;  // inline below: the rules draw on nearly every throw
    float uniformFloat(float low, float high) override;

    // The generator's whole state as text, for a saved match.
    std::string saveState() const;
    // Restores a state from saveState(); false (and no change) when the text is not one.
    bool restoreState(const std::string& text);

private:
    // One raw draw, as the engine's operator() makes it.
    std::uint32_t draw();
#if defined(_GLIBCXX_RELEASE)
    // Makes the engine's next 624 words and starts its position over, as the engine does.
    void refill();
    std::mt19937::result_type* words_;  // the engine's state words
    std::size_t* index_;                // the engine's position in them
#endif
    std::mt19937* engine_;
};

inline std::uint32_t Mt19937Source::draw() {
#if defined(_GLIBCXX_RELEASE)
    if (*index_ >= std::mt19937::state_size) [[unlikely]] refill();
    // The engine's tempering; every word and mask fits 32 bits.
    auto z = static_cast<std::uint32_t>(words_[(*index_)++]);
    z ^= z >> 11;
    z ^= (z << 7) & 0x9d2c5680u;
    z ^= (z << 15) & 0xefc60000u;
    return z ^ (z >> 18);
#else
    return static_cast<std::uint32_t>((*engine_)());
#endif
}

// The rules draw an index into a few candidates on nearly every throw, and the general
// distribution object costs more than the draw. uniformBelow is the algorithm of this
// standard library's uniform_int_distribution<int> for a 32-bit generator, so every value
// comes out as the engine's helpers draw it; the full range and other libraries take the
// distribution itself.
inline int Mt19937Source::uniformInt(int low, int high) {
#if defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE >= 12
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    if (high >= low && span < 0xFFFFFFFFu) {
        const auto next = [this] { return draw(); };
        return static_cast<int>(static_cast<std::int64_t>(low) + uniformBelow(static_cast<std::uint32_t>(span + 1), next));
    }
#endif
    return std::uniform_int_distribution<int>(low, high)(*engine_);
}

}  // namespace rules
