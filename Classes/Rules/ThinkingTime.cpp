/*
 * Online, each wait takes two draws, first the range and then the seconds, so changing either
 * shifts every later draw.
 */
#include "Rules/ThinkingTime.h"

namespace rules {

namespace {
constexpr int kDelayDraws = 10000;
constexpr int kLongDelayDraws = 999;
}  // namespace

float onlineThinkingSeconds(RandomSource& random) {
    // 0..998 waits long and 999..9999 short, so 9.99 % are long.
    const bool longWait = random.uniformInt(0, kDelayDraws - 1) < kLongDelayDraws;
    return longWait ? random.uniformFloat(3.5f, 6.5f) : random.uniformFloat(0.5f, 2.5f);
}

float computerThrowDelay(EM_GAME_MODE mode, RandomSource& random) {
    return mode == EM_GAME_MODE_ONLINE_MULTI ? onlineThinkingSeconds(random) : kComputerThrowSeconds;
}

}  // namespace rules
