#include "engine/base/Random.h"

namespace frond::random {

std::mt19937& engine() {
    static std::mt19937 generator(5489u);
    return generator;
}

void seed(std::uint32_t value) { engine().seed(value); }

int uniformInt(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine()); }

float uniformFloat(float low, float high) {
    float value = std::uniform_real_distribution<float>(low, high)(engine());
    // The distribution may round up to `high` in single precision; keep the range half-open.
    return value < high ? value : low;
}

std::uint32_t next32() { return static_cast<std::uint32_t>(engine()()); }

}  // namespace frond::random
