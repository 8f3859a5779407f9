#pragma once
// The die of a match: the biased roll of a seat with no pawn on the track, and
// the Ludo filter that keeps a seat from stacking a pawn on its own colour.

#include <array>
#include <cstdint>

#include "Rules/RandomSource.h"

namespace rules {

// The biased roll: 1..6, favouring `favoured` more after every miss. `missCount`
// (the seat's consecutive misses) rises on a miss and returns to 0 on a hit.
// R is drawn uniformly from 1..60000 (raw draws above 4294919999 are redrawn);
// five bands of width 10000 − 1000·misses give the other values, and R above
// 49999 − 5000·misses (the count as raised by this same draw) the favoured one.
int biasedRoll(int favoured, int& missCount, RandomSource& random);

// Why a value was taken out of the candidates.
enum class FilterReason : std::uint8_t {
    FlyEndHasOwnPawn,  // it lands on the own fly square and the fly ends on a lone pawn of the own colour
    MoveEndHasOwnPawn, // it lands on another pawn of the own colour outside a protected square
};

// The candidates left after the Ludo filter, in order 1..6, and what was removed.
struct FilteredValues {
    std::array<std::int8_t, 6> values{};
    int count = 0;
    std::array<std::int8_t, 6> removed{};
    std::array<FilterReason, 6> reasons{};
    int removedCount = 0;
};

}  // namespace rules
