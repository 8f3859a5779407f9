// ModelValue: conversions between the three value kinds.

#include "Model/ModelValue.h"

#include <climits>
#include <cmath>

// Converts the stored alternative on each read and leaves it unchanged; text without a leading
// number reads as 0, and integers are clamped rather than wrapped.
int ModelValue::asInt() const {
    if (const int* i = std::get_if<int>(&value_)) return *i;
    if (const float* f = std::get_if<float>(&value_)) {
        if (!std::isfinite(*f)) return 0;
        // 2147483520 is the largest float below 2^31; 2147483647 would round up to 2^31 and
        // overflow the cast.
        return static_cast<int>(std::fmax(std::fmin(*f, 2147483520.0f), -2147483648.0f));
    }
    const long long parsed = std::strtoll(std::get<std::string>(value_).c_str(), nullptr, 10);
    return static_cast<int>(parsed > INT_MAX ? INT_MAX : (parsed < INT_MIN ? INT_MIN : parsed));
}

float ModelValue::asFloat() const {
    if (const int* i = std::get_if<int>(&value_)) return static_cast<float>(*i);
    if (const float* f = std::get_if<float>(&value_)) return *f;
    return std::strtof(std::get<std::string>(value_).c_str(), nullptr);
}

std::string ModelValue::asString() const {
    if (const int* i = std::get_if<int>(&value_)) return std::to_string(*i);
    // std::to_string writes six decimals, so 1.5 becomes "1.500000".
    if (const float* f = std::get_if<float>(&value_)) return std::to_string(*f);
    return std::get<std::string>(value_);
}
