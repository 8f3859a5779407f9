#include "engine/base/NumberChars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace frond {

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::from_chars_result charsToNumber(const char* first, const char* last, double& out) {
    return std::from_chars(first, last, out);
}

std::from_chars_result charsToNumber(const char* first, const char* last, float& out) {
    return std::from_chars(first, last, out);
}

std::to_chars_result numberToChars(char* first, char* last, double value) { return std::to_chars(first, last, value); }

std::to_chars_result numberToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }

#else

namespace {

template <typename T, typename Parse>
std::from_chars_result parseWith(const char* first, const char* last, T& out, Parse parse) {
    // strtod skips spaces, takes a plus sign and reads hexadecimal; from_chars does none of that.
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == ' ' || *digits == '\t' || *digits == '\n' || *digits == '+' ||
        *digits == '\r' || *digits == '\f' || *digits == '\v') {
        return {first, std::errc::invalid_argument};
    }
    std::string text(first, last);
    if (digits + 1 < last && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        text.resize(static_cast<std::size_t>(digits - first) + 1);  // "0x…" reads as the "0"
    }
    char* end = nullptr;
    errno = 0;
    const T value = parse(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    out = value;
    return {stop, std::errc()};
}

}  // namespace

std::from_chars_result charsToNumber(const char* first, const char* last, double& out) {
    return parseWith(first, last, out, [](const char* text, char** end) { return std::strtod(text, end); });
}

std::from_chars_result charsToNumber(const char* first, const char* last, float& out) {
    return parseWith(first, last, out, [](const char* text, char** end) { return std::strtof(text, end); });
}

namespace {

// The fewest significant digits that read back exactly; a whole number in plain
// digits when that is no longer, as std::to_chars prefers.
template <typename T, typename Parse>
std::to_chars_result formatShortest(char* first, char* last, T value, Parse parse) {
    char text[64];
    if (std::isnan(value)) {
        std::snprintf(text, sizeof text, "%s", std::signbit(value) ? "-nan" : "nan");
    } else if (std::isinf(value)) {
        std::snprintf(text, sizeof text, "%s", value < 0 ? "-inf" : "inf");
    } else {
        for (int digits = 1; digits <= 17; ++digits) {
            std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
            if (parse(text) == value) break;
        }
        char plain[64];
        if (std::strchr(text, 'e') && std::trunc(value) == value && std::fabs(value) < 1e17 &&
            std::snprintf(plain, sizeof plain, "%.0f", static_cast<double>(value)) <= static_cast<int>(std::strlen(text))) {
            std::memcpy(text, plain, sizeof plain);
        }
    }
    const std::size_t length = std::strlen(text);
    if (static_cast<std::size_t>(last - first) < length) return {last, std::errc::value_too_large};
    std::memcpy(first, text, length);
    return {first + length, std::errc()};
}

}  // namespace

std::to_chars_result numberToChars(char* first, char* last, double value) {
    return formatShortest(first, last, value, [](const char* text) { return std::strtod(text, nullptr); });
}

std::to_chars_result numberToChars(char* first, char* last, float value) {
    return formatShortest(first, last, value, [](const char* text) { return std::strtof(text, nullptr); });
}

#endif

}  // namespace frond
