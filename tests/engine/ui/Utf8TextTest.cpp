// Counting and cutting UTF-8 text by characters, and dropping malformed bytes.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/Utf8Text.h"

using namespace frond;

namespace {

// Runs a table of valid and malformed strings through counting, cutting, cleaning and splitting,
// which must all agree on what a character is. Malformed bytes count as nothing and are left out
// of the results. A separate test erases a string from its end, one character at a time.
struct Utf8Case {
    const char* description;
    std::string text;
    std::size_t characters;  // counted
    std::string firstThree;  // truncateToCodePoints(text, 3)
    std::string clean;       // sanitizeUtf8(text)
};

void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.description; }

// Malformed bytes do not use up the limit of three: "a", a stray 0x80 and "bc" still cut to "abc".
// That literal is in two parts because a hex escape would otherwise take in the b and c as digits.
const Utf8Case kCases[] = {
    {"plain letters", "Brackenfold", 11, "Bra", "Brackenfold"},
    {"two-byte letters", "ÄÖÜßé", 5, "ÄÖÜ", "ÄÖÜßé"},
    {"three- and four-byte characters", "語😀a€", 4, "語😀a", "語😀a€"},
    {"a stray continuation byte", "a\x80" "bc", 3, "abc", "abc"},
    {"a sequence cut short at the end", "ab\xE2\x82", 2, "ab", "ab"},
    {"an overlong encoding of '/'", "\xC0\xAF" "x", 1, "x", "x"},
    {"an encoded surrogate", "\xED\xA0\x80" "y", 1, "y", "y"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80" "z", 1, "z", "z"},
    {"empty", "", 0, "", ""},
};

class Utf8TextTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8TextTest, CountsCutsAndCleansByCharacter) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(utf8::countCodePoints(c.text), c.characters);
    EXPECT_EQ(utf8::truncateToCodePoints(c.text, 3), c.firstThree);
    EXPECT_EQ(utf8::sanitizeUtf8(c.text), c.clean);
    EXPECT_EQ(utf8::splitCodePoints(c.text).size(), c.characters);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8TextTest, ::testing::ValuesIn(kCases));

TEST(Utf8EraseTest, RemovesTheWholeLastCharacterWhateverItsLength) {
    // The characters take 1, 3 and 4 bytes, so the length goes from 8 to 4, 1 and 0.
    std::string text = "a€😀";
    ASSERT_TRUE(utf8::eraseLastCodePoint(text));
    EXPECT_EQ(text, "a€");
    ASSERT_TRUE(utf8::eraseLastCodePoint(text));
    EXPECT_EQ(text, "a");
    ASSERT_TRUE(utf8::eraseLastCodePoint(text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(utf8::eraseLastCodePoint(text));
}

}  // namespace
