/*
 * A room prize settles the payout by place; without one only the mode counts.
 */
#include "Rules/Prize.h"

#include <algorithm>

namespace rules {

int prizeFor(EM_GAME_MODE mode, int place, std::optional<int> roomPrize) {
    if (roomPrize) {
        // A negative room prize counts as 0.
        const int prize = std::max(0, *roomPrize);
        if (place == 1) return prize;
        if (place == 2) return prize / 3;
        return 0;
    }
    return mode == EM_GAME_MODE_LOCAL_MULTI ? 0 : kComputerPrize;
}

}  // namespace rules
