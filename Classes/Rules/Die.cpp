#include "Rules/Die.h"

#include <cstdint>

namespace rules {

int biasedRoll(int favoured, int& missCount, RandomSource& random) {
    // R uniform in 1..60000: 71582 · 60000 − 1 is the largest multiple-aligned value,
    // so redrawing above it keeps every R equally likely.
    constexpr std::uint32_t kLimit = 4294919999u;
    constexpr std::uint32_t kBucket = 71582u;
    std::uint32_t raw = random.next32();
    while (raw > kLimit) raw = random.next32();
    const int r = static_cast<int>(raw / kBucket) + 1;

    const int g = missCount;
    const int step = 10000 - 1000 * g;
    int result = 1;
    // The band R falls in, by division rather than a search: the band changes from draw to draw.
    const int band = step > 0 ? r / step : 5;
    if (band < 5) {
        result = favoured + 1 + band;
        if (result > 6) result %= 6;
        if (result != favoured) ++missCount;
    }
    // The threshold sees a miss counted by this same draw, which is what makes
    // the chance 15000/60000 right after a hit.
    if (49999 - 5000 * missCount < r && r <= 59999) {
        result = favoured;
        missCount = 0;
    }
    return result;
}

}  // namespace rules
