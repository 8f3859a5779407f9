// The browser build reads and writes floating-point text with the portable
// stand-ins (its C++ library lacks std::from_chars / std::to_chars for them):
// here they are held to the standard functions, which the desktop library has.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/base/NumberChars.h"

namespace {

// Holds the portable number reader and writer to std::from_chars and std::to_chars, for double and
// for float. The reading helper gives both functions the same characters and compares error, end
// position and value; the writing helpers return strings that can be compared directly. Fixed
// lists cover the edge cases, and a seeded generator adds random bit patterns and decimals. The
// last case checks that a failed write leaves the buffer untouched.
template <typename T>
void expectSameReading(const std::string& text) {
    // No listed text reads as 12345, so a reader that reports success without storing a value
    // shows up as a mismatch.
    T standard = 12345, portable = 12345;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto a = std::from_chars(first, last, standard);
    const auto b = frond::portable::charsToNumber(first, last, portable);
    EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
    // After an error only the codes are compared: "abc" ends here, with no end position or value
    // to check.
    if (a.ec != std::errc()) return;
    // Reading may stop before the end of the text: "1.5x" is a success that ends after 3
    // characters.
    EXPECT_EQ(a.ptr - first, b.ptr - first) << '"' << text << '"';
    // NaN is unequal even to itself, so it needs its own check.
    if (std::isnan(standard)) {
        EXPECT_TRUE(std::isnan(portable)) << '"' << text << '"';
    } else {
        EXPECT_EQ(standard, portable) << '"' << text << '"';
    }
}

TEST(NumberCharsTest, ReadsTextLikeFromChars) {
    const std::vector<std::string> texts{
        "0", "-0", "1", "-2.5", "12", " -3 ", "3.25", "1e3", "1E-3", ".5", "5.", "-.5", "0.1", "2.5e+07",
        "123456789012345678901234567890", "1e308", "1e400", "-1e400", "4.9e-324", "1e-400", "inf", "-inf",
        "infinity", "nan", "NaN", "+1", " 1", "\t1", "0x10", "-0x1p3", "1.5x", "e5", "1e", "1e+", "abc", "", "-",
        "0.30000000000000004", "3.4028235e38", "3.5e38", "1.17549435e-38", "7e-46"};
    for (const std::string& text : texts) {
        expectSameReading<double>(text);
        // The same texts test different limits: 1e308 fits a double but is out of range for a
        // float.
        expectSameReading<float>(text);
    }
}

template <typename T>
std::string standardText(T value) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end pointer gives the length.
    return std::string(buffer, r.ptr);
}

template <typename T>
std::string portableText(T value) {
    char buffer[64];
    const auto r = frond::portable::numberToChars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buffer, r.ptr);
}

TEST(NumberCharsTest, WritesTheSameShortestTextAsToChars) {
    const std::vector<double> values{0.0, -0.0, 1.0, -2.5, 0.1, 1.0 / 3, 100000, 123456, 1e16, 1e17, 1e21, 1e-5,
                                      0.0001, 0.001, 1234.5, 2.5e-7, 5e-324, 1.7976931348623157e308, 12.0,
                                      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (double value : values) {
        EXPECT_EQ(standardText(value), portableText(value)) << value;
        const float single = static_cast<float>(value);
        EXPECT_EQ(standardText(single), portableText(single)) << single;
    }
    // Random bit patterns cover every exponent; random decimals the values players store.
    std::mt19937_64 engine(2027);
    // The fixed seed repeats the same rounds on each run, so a failing pattern can be reproduced.
    for (int i = 0; i < 3000; ++i) {
        const std::uint64_t bits = engine();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        ASSERT_EQ(standardText(value), portableText(value)) << "bits " << bits;
        const auto bits32 = static_cast<std::uint32_t>(bits);
        float single = 0;
        std::memcpy(&single, &bits32, sizeof single);
        if (std::isfinite(single)) {
            ASSERT_EQ(standardText(single), portableText(single)) << "bits " << bits32;
        }
        // The remainder becomes an int before the subtraction so that it can go negative. The
        // range is -1000 to 1000 in thousandths: 1234567 gives 234567, then 234.567.
        const double decimal = static_cast<double>(static_cast<int>(engine() % 2000001) - 1000000) / 1000;
        ASSERT_EQ(standardText(decimal), portableText(decimal)) << decimal;
    }
}

TEST(NumberCharsTest, WritingIntoTooSmallABufferFailsWithoutWriting) {
    char buffer[4] = {'x', 'x', 'x', 'x'};
    // The shortest text, 0.3333333333333333, takes 18 characters and cannot fit in 4.
    const auto r = frond::portable::numberToChars(buffer, buffer + sizeof buffer, 1.0 / 3);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(std::string(buffer, 4), "xxxx");
}

}  // namespace
