#pragma once
// The gold a won match pays: against the computer a fixed prize; online the
// room's prize for first place and a third of it (rounded down) for second
// place of four; nothing in a local match or for any other place.

#include <optional>

#include "Rules/GameEnums.h"

namespace rules {

constexpr int kComputerPrize = 500;

// `roomPrize`: the room's prize when the match was played in a room.
int prizeFor(EM_GAME_MODE mode, int place, std::optional<int> roomPrize);

}  // namespace rules
