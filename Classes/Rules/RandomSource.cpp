#include "Rules/RandomSource.h"

#include <sstream>

namespace rules {

// The rules draw an index into a few candidates on nearly every throw, and the general
// distribution object costs more than the draw. uniformBelow is the algorithm of this
// standard library's uniform_int_distribution<int> for a 32-bit generator, so every value
// comes out as the engine's helpers draw it; the full range and other libraries take the
// distribution itself.
int Mt19937Source::uniformInt(int low, int high) {
#if defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE >= 12
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    if (high >= low && span < 0xFFFFFFFFu) {
        const auto next = [this] { return static_cast<std::uint32_t>((*engine_)()); };
        return static_cast<int>(static_cast<std::int64_t>(low) + uniformBelow(static_cast<std::uint32_t>(span + 1), next));
    }
#endif
    return std::uniform_int_distribution<int>(low, high)(*engine_);
}

float Mt19937Source::uniformFloat(float low, float high) {
    const float value = std::uniform_real_distribution<float>(low, high)(*engine_);
    // The distribution may round up to `high` in single precision; keep the range half-open.
    return value < high ? value : low;
}

std::string Mt19937Source::saveState() const {
    std::ostringstream out;
    out << *engine_;
    return out.str();
}

bool Mt19937Source::restoreState(const std::string& text) {
    std::istringstream in(text);
    std::mt19937 restored;
    in >> restored;
    if (in.fail()) return false;
    *engine_ = restored;
    return true;
}

}  // namespace rules
