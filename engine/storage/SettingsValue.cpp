// Conversions of stored settings between the types of their getters.

#include "engine/storage/SettingsValue.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/base/NumberChars.h"

namespace frond::settings {

namespace {

// A number written as text ("12", " -3 ", "2.5", "+7"), with nothing else around it
// but spaces. Whole numbers keep their exact value.
struct ParsedNumber {
    double real = 0;
    // Empty when the value is a fraction or too big for long long; readers then take `real`. When
    // it is set, toInteger() looks at nothing else, so `real` may stay 0 there.
    std::optional<long long> exact;
};

std::optional<ParsedNumber> parseNumber(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // from_chars takes a minus sign but no plus sign, so the plus is stepped over here. Blank text
    // or a lone "+" leaves nothing to parse and gives none.
    if (begin < end && text[begin] == '+') ++begin;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    if (first == last) return std::nullopt;
    ParsedNumber number;
    long long integer = 0;
    auto [intEnd, intError] = std::from_chars(first, last, integer);
    // The end check matters as much as the error code: for "2.5" from_chars succeeds with 2 and
    // stops at the point, so the text must go on to the real parse.
    if (intError == std::errc() && intEnd == last) {
        number.exact = integer;
        number.real = static_cast<double>(integer);
        return number;
    }
    auto [realEnd, realError] = charsToNumber(first, last, number.real);
    // Trailing characters, as in "12abc", make the whole text no number. Infinities and NaN are
    // refused too, so a parsed `real` is finite.
    if (realError != std::errc() || realEnd != last || !std::isfinite(number.real)) return std::nullopt;
    return number;
}

bool equalsIgnoringCase(const std::string& a, const char* b) {
    // Only `a` is lowered, so `b` must be given in lower case.
    if (a.size() != std::strlen(b)) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

// The shortest text that reads back as the same number.
template <typename T>
std::string formatNumber(T value) {
    char buffer[64];
    std::to_chars_result result;
    if constexpr (std::is_floating_point_v<T>) {
        result = numberToChars(buffer, buffer + sizeof buffer, value);
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    }
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}

}  // namespace

// Whole numbers must fit an int; fractions are cut towards zero.
std::optional<int> toInteger(const StoredValue& v) {
    ParsedNumber number;
    if (v.storage == Storage::Integer) {
        number.exact = v.integer;
    } else if (v.storage == Storage::Real) {
        number.real = v.real;
    } else if (v.storage == Storage::Text) {
        std::optional<ParsedNumber> parsed = parseNumber(v.text);
        if (!parsed) return std::nullopt;
        number = *parsed;
    } else {
        return std::nullopt;
    }
    constexpr long long lowest = std::numeric_limits<int>::min();
    constexpr long long highest = std::numeric_limits<int>::max();
    // Compared as long long, before any narrowing: 2147483648 gives none instead of wrapping to a
    // negative int.
    if (number.exact) {
        if (*number.exact < lowest || *number.exact > highest) return std::nullopt;
        return static_cast<int>(*number.exact);
    }
    // Cutting comes before the range check, so 2147483647.9 still gives 2147483647. The check must
    // precede the cast, because converting NaN or an out-of-range double to int is undefined.
    const double whole = std::trunc(number.real);
    if (!std::isfinite(whole) || whole < lowest || whole > highest) return std::nullopt;
    return static_cast<int>(whole);
}

std::optional<double> toDouble(const StoredValue& v) {
    switch (v.storage) {
        case Storage::Integer: return static_cast<double>(v.integer);
        case Storage::Real: return v.real;
        case Storage::Text: {
            const std::optional<ParsedNumber> parsed = parseNumber(v.text);
            return parsed ? std::optional<double>(parsed->real) : std::nullopt;
        }
        default: return std::nullopt;
    }
}

std::optional<bool> toBool(const StoredValue& v) {
    if (v.storage == Storage::Text) {
        if (equalsIgnoringCase(v.text, "true")) return true;
        if (equalsIgnoringCase(v.text, "false")) return false;
    }
    // Text other than the two words is tried as a number: "0" gives false, "yes" gives none. The
    // test runs on the uncut double, so 0.5 is true although toInteger() makes it 0.
    const std::optional<double> number = toDouble(v);
    if (!number) return std::nullopt;
    return *number != 0;
}

std::optional<std::string> toText(const StoredValue& v) {
    switch (v.storage) {
        case Storage::Text: return v.text;
        case Storage::Integer:
            // Booleans share integer storage, so only the type name tells a stored 1 from true.
            if (v.type == "boolean") return std::string(v.integer != 0 ? "true" : "false");
            return formatNumber(v.integer);
        case Storage::Real:
            // A float widened to double carries extra digits: 0.1f is held as 0.10000000149011612.
            // Narrowing it first brings back the short text "0.1".
            if (v.type == "float") return formatNumber(static_cast<float>(v.real));
            return formatNumber(v.real);
        default: return std::nullopt;
    }
}

}  // namespace frond::settings
