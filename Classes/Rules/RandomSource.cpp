#include "Rules/RandomSource.h"

#include <sstream>

namespace rules {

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
