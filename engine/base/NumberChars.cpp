/*
 * Converts between text and floating-point numbers with the calling contract of std::from_chars
 * and std::to_chars. The portable functions, built on strtod, strtof and snprintf, are compiled in
 * either case. The plain functions forward to the standard library where its feature macro reports
 * support, and to the portable ones elsewhere.
 */
#include "engine/base/NumberChars.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace frond {

namespace {

// `parse` is strtod or strtof to match T, so a float is rounded once, straight from the text.
template <typename T, typename Parse>
std::from_chars_result parseWith(const char* first, const char* last, T& out, Parse parse) {
    // strtod skips spaces, takes a plus sign and reads hexadecimal; from_chars does none of that.
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == ' ' || *digits == '\t' || *digits == '\n' || *digits == '+' ||
        *digits == '\r' || *digits == '\f' || *digits == '\v') {
        return {first, std::errc::invalid_argument};
    }
    // The C parsers need a terminating zero, which the range [first, last) need not have.
    std::string text(first, last);
    if (digits + 1 < last && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        // For "-0x1F" the copy becomes "-0", so the result is minus zero and parsing stops at the
        // "x".
        text.resize(static_cast<std::size_t>(digits - first) + 1);  // "0x…" reads as the "0"
    }
    char* end = nullptr;
    // The C parsers set errno on a range error but do not clear it on success.
    errno = 0;
    const T value = parse(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    // `end` points into the copy, so its offset is carried over to the caller's range: "12px"
    // stops at first + 2.
    const char* stop = first + (end - text.c_str());
    // ERANGE also marks a subnormal result, which from_chars reads like any other.
    if (errno == ERANGE && (value == 0 || !std::isfinite(value))) return {stop, std::errc::result_out_of_range};
    // Reached only on success. "1e999" returns result_out_of_range above and leaves `out` as it
    // was.
    out = value;
    return {stop, std::errc()};
}

}  // namespace

std::from_chars_result portable::charsToNumber(const char* first, const char* last, double& out) {
    return parseWith(first, last, out, [](const char* text, char** end) { return std::strtod(text, end); });
}

std::from_chars_result portable::charsToNumber(const char* first, const char* last, float& out) {
    return parseWith(first, last, out, [](const char* text, char** end) { return std::strtof(text, end); });
}

namespace {

// The fewest significant digits that read back exactly, written in the shorter of
// plain and exponent notation (plain on a tie), as std::to_chars does.
template <typename T, typename Parse>
std::to_chars_result formatShortest(char* first, char* last, T value, Parse parse) {
    std::string text;
    char buffer[400];  // the longest plain form of a double has about 330 characters
    // NaN and infinity are handled apart: NaN equals nothing, so the search below could not match,
    // and neither text has the exponent part that is looked up later.
    if (std::isnan(value)) {
        text = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-inf" : "inf";
    } else {
        int digits = 1;
        // Tries 1 to 16 digits. If none reads back, the loop ends at 17, which is enough for any
        // double.
        for (; digits < 17; ++digits) {
            std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
            if (parse(buffer) == value) break;
        }
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
        text = buffer;
        const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
        // Keeps the same significant digits: 1234.5 needs 5 and has exponent 3, so 5 - 1 - 3 = 1
        // decimal. "1234.5" is shorter than "1.2345e+03" and wins, while 100000 stays "1e+05".
        std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, digits - 1 - exponent), static_cast<double>(value));
        if (std::strlen(buffer) <= text.size()) text = buffer;
    }
    // On a short buffer nothing is written. On success no terminating zero is added, so callers
    // must use the returned end.
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

}  // namespace

std::to_chars_result portable::numberToChars(char* first, char* last, double value) {
    return formatShortest(first, last, value, [](const char* text) { return std::strtod(text, nullptr); });
}

std::to_chars_result portable::numberToChars(char* first, char* last, float value) {
    // Checking with strtof lets 0.1f come out as "0.1"; compared as a double it would need many
    // more digits.
    return formatShortest(first, last, value, [](const char* text) { return std::strtof(text, nullptr); });
}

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

std::from_chars_result charsToNumber(const char* first, const char* last, double& out) {
    return portable::charsToNumber(first, last, out);
}

std::from_chars_result charsToNumber(const char* first, const char* last, float& out) {
    return portable::charsToNumber(first, last, out);
}

std::to_chars_result numberToChars(char* first, char* last, double value) {
    return portable::numberToChars(first, last, value);
}

std::to_chars_result numberToChars(char* first, char* last, float value) {
    return portable::numberToChars(first, last, value);
}

#endif

}  // namespace frond
