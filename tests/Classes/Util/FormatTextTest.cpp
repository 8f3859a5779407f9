// Texts made from a printf format: frame names by number, and texts longer than
// the usual names, which come back whole rather than cut.

#include <gtest/gtest.h>

#include <string>

#include "Util/FormatText.h"

namespace {

TEST(FormatTextTest, NumbersTakeTheirPlacesInTheName) {
    EXPECT_EQ(formatText("LudoPawn_%d_%d.png", 3, 12), "LudoPawn_3_12.png");
    EXPECT_EQ(formatText("%.2d:%.2d:%.2d", 1, 2, 3), "01:02:03");
    EXPECT_EQ(formatText("%s", ""), "");
}

TEST(FormatTextTest, ALongTextComesBackWhole) {
    const std::string word(300, 'x');
    const std::string text = formatText("%s-%d-%s", word.c_str(), 42, word.c_str());
    EXPECT_EQ(text, word + "-42-" + word);
}

}  // namespace
