#pragma once
// The shared random engine: one 32-bit Mersenne Twister for the whole process,
// seedable (the desktop program's --seed) so a match can be replayed exactly.

#include <cstdint>
#include <random>

namespace frond::random {

std::mt19937& engine();
void seed(std::uint32_t value);

// Uniform integer in [low, high] (both included).
int uniformInt(int low, int high);
// Uniform float in [low, high).
float uniformFloat(float low, float high);
// One raw 32-bit draw.
std::uint32_t next32();

}  // namespace frond::random
