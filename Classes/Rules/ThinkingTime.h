#pragma once
// How long a computer seat waits before it throws. Online opponents "think":
// one draw in 10000, the 999 lowest pick a long wait of 3.5–6.5 s, the others
// 0.5–2.5 s; elsewhere the computer throws after 0.5 s without a draw.

#include "Rules/GameEnums.h"
#include "Rules/RandomSource.h"

namespace rules {

constexpr float kComputerThrowSeconds = 0.5f;

float onlineThinkingSeconds(RandomSource& random);
// The wait before a computer seat's throw in `mode` (draws only online).
float computerThrowDelay(EM_GAME_MODE mode, RandomSource& random);

}  // namespace rules
