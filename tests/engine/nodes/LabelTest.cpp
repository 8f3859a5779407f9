// Labels: outline and shadow pixels where they belong, the text picture
// rendered only when text or style change, wrapping and alignment, UTF-8, and
// broken fonts.

#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/scene/Scene.h"
#include "NodeTestSupport.h"

using namespace frond;
using namespace testing_support;

namespace {

// Draws labels on the small canvas and judges them by their pixels: the helpers find the first ink
// in a row or count pixels of one colour, so no reference pictures are needed. Other tests never
// draw and read the label's lines, content size or render count instead. Naming one font file
// keeps the glyphs the same from test to test. The last tests cover LabelAtlas, which takes its
// characters from a picture of equal cells and needs no font.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class LabelTest : public NodeDrawTest {
protected:
    // Centres the text on the canvas, so row 32 runs through the middle of a capital letter. The
    // scene holds the label.
    Label* placeLabel(const std::string& text, float size = 32) {
        Label* label = Label::createWithTTF(text, kFont, size);
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        label->setPosition(32, 32);
        scene()->addChild(label);
        return label;
    }
    // The first pixel from the left on canvas row `row` that is not background.
    Color4B firstInk(int row) const {
        for (int column = 0; column < canvas_.width(); ++column) {
            const Color4B c = canvas_.pixel(column, row);
            // The threshold skips the faintest smoothed edge pixels, which would otherwise count
            // as ink with no clear colour.
            if (c.r > 40 || c.g > 40 || c.b > 40) return c;
        }
        // An empty row gives the background colour, which none of the colour tests below accepts.
        return kBlack;
    }
    int countPixels(bool (*match)(const Color4B&)) const {
        int n = 0;
        for (int row = 0; row < canvas_.height(); ++row) {
            // The match result adds 0 or 1 per pixel.
            for (int column = 0; column < canvas_.width(); ++column) n += match(canvas_.pixel(column, row));
        }
        return n;
    }
};

// The three colour tests leave a gap between them on purpose: a blended edge such as (255, 128,
// 128) is neither white nor red, so smoothing cannot blur the counts.
bool isWhite(const Color4B& c) { return c.r > 230 && c.g > 230 && c.b > 230; }
bool isRed(const Color4B& c) { return c.r > 200 && c.g < 40 && c.b < 40; }
bool isBlue(const Color4B& c) { return c.b > 200 && c.r < 40 && c.g < 40; }

TEST_F(LabelTest, AnOutlineSurroundsTheGlyphs) {
    Label* label = placeLabel("H");
    canvas_.draw();
    // Counted before the outline is added, to show that the red found later can only come from it.
    const int plainRed = countPixels(isRed);
    EXPECT_GT(countPixels(isWhite), 20);
    EXPECT_EQ(plainRed, 0);
    EXPECT_FALSE(isRed(firstInk(32)));

    label->enableOutline(Color4B(255, 0, 0, 255), 3);
    canvas_.draw();
    // Across the middle of the H, the outline comes first and the glyph after it.
    EXPECT_TRUE(isRed(firstInk(32))) << "first ink at row 32 is not the outline";
    EXPECT_GT(countPixels(isRed), 40);
    EXPECT_GT(countPixels(isWhite), 20);
    // The outline makes the label wider by twice its width.
    const float outlinedWidth = label->getContentSize().width;
    // The outlined width had to be read before this call, because the content size follows the
    // current style. An outline of 3 adds 3 on each side, hence the 6 below.
    label->disableOutline();
    EXPECT_FLOAT_EQ(outlinedWidth - label->getContentSize().width, 6);
}

TEST_F(LabelTest, AShadowFallsAtItsOffset) {
    Label* label = placeLabel("I", 40);
    // The offset has y pointing up, so (4, -4) means right and down.
    label->enableShadow(Color4B(0, 0, 255, 255), Size(4, -4));
    canvas_.draw();
    // Without blue pixels the starting values below would be compared as if they were positions.
    ASSERT_GT(countPixels(isBlue), 10);
    // Every blue pixel lies right of and below some white pixel 4 pixels away.
    int leftmostWhite = 64, leftmostBlue = 64, lowestWhite = -1, lowestBlue = -1;
    for (int row = 0; row < 64; ++row) {
        for (int column = 0; column < 64; ++column) {
            const Color4B c = canvas_.pixel(column, row);
            // Canvas rows count downwards from the top, so the lowest pixel is the one with the
            // largest row.
            if (isWhite(c)) leftmostWhite = std::min(leftmostWhite, column), lowestWhite = std::max(lowestWhite, row);
            if (isBlue(c)) leftmostBlue = std::min(leftmostBlue, column), lowestBlue = std::max(lowestBlue, row);
        }
    }
    EXPECT_NEAR(leftmostBlue - leftmostWhite, 4, 1);
    // A shadow 4 units down therefore gives a row larger by 4; the tolerance of 1 allows for
    // smoothed edges.
    EXPECT_NEAR(lowestBlue - lowestWhite, 4, 1);
}

TEST_F(LabelTest, TheTextPictureIsRenderedOnlyWhenTextOrStyleChange) {
    Label* label = placeLabel("12");
    canvas_.draw();
    canvas_.draw();
    // The second draw must reuse the picture made by the first.
    EXPECT_EQ(label->getRenderCount(), 1);

    label->setString("12");          // the same text
    label->setPosition(20, 20);      // not a style
    label->setColor(Color3B{255, 0, 0});  // node tint: applied when drawing
    label->setTextColor(Color4B(255, 255, 255, 255));  // the same colour
    canvas_.draw();
    EXPECT_EQ(label->getRenderCount(), 1);

    // Three changes before one draw must cost one rendering, which is why the count goes from 1 to
    // 2 and not to 4.
    label->setString("13");
    label->setTextColor(Color4B(0, 255, 0, 255));
    label->enableOutline(Color4B(0, 0, 0, 255), 2);
    EXPECT_EQ(label->getRenderCount(), 1);  // nothing rendered before it is needed
    canvas_.draw();
    EXPECT_EQ(label->getRenderCount(), 2);
    label->setFontSize(20);
    canvas_.draw();
    EXPECT_EQ(label->getRenderCount(), 3);
}

TEST_F(LabelTest, DimensionsWrapAtSpacesAndBreakLongWordsBetweenCharacters) {
    // A height of 0 leaves the box open downwards, so the content height is the number of lines
    // times the line height, while the width stays at 60 however short the lines are.
    Label* label = Label::createWithTTF("one two three four", kFont, 16, Size(60, 0));
    EXPECT_GT(label->getLines().size(), 1u);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 60);
    EXPECT_FLOAT_EQ(label->getContentSize().height, label->getLineHeight() * label->getLines().size());
    for (const std::string& line : label->getLines()) {
        // The space at which a line was broken must not open the next one.
        EXPECT_NE(line.front(), ' ') << line;
    }

    // A word wider than the box, with two-byte characters: broken between whole characters.
    label->setString("ééééééééééééééééé");
    ASSERT_GT(label->getLines().size(), 1u);
    std::string joined;
    for (const std::string& line : label->getLines()) {
        // Each é takes two bytes in UTF-8, so a line cut inside a character would have an odd
        // length.
        EXPECT_EQ(line.size() % 2, 0u) << "a UTF-8 sequence was split";
        joined += line;
    }
    // Joining the lines gives the text back, so breaking neither loses a character nor adds a
    // hyphen.
    EXPECT_EQ(joined, "ééééééééééééééééé");

    label->setString("a\nb\n\nc");
    // The empty line between the two line breaks counts: "a", "b", "" and "c".
    EXPECT_EQ(label->getLines().size(), 4u);
}

TEST_F(LabelTest, WithoutDimensionsTheContentSizeFitsTheText) {
    Label* shortLabel = Label::createWithTTF("ab", kFont, 20);
    Label* longLabel = Label::createWithTTF("abcdef", kFont, 20);
    EXPECT_GT(shortLabel->getContentSize().width, 0);
    // Six letters against two should be about three times as wide; asking for more than twice
    // leaves room for differing letter widths.
    EXPECT_GT(longLabel->getContentSize().width, 2 * shortLabel->getContentSize().width);
    EXPECT_FLOAT_EQ(shortLabel->getContentSize().height, shortLabel->getLineHeight());
    longLabel->setString("");
    // Empty text has no height either, not the height of one blank line.
    EXPECT_EQ(longLabel->getContentSize(), Size());
}

struct AlignmentCase {
    const char* name;
    TextHAlignment alignment;
    int inkFrom, inkTo;  // canvas columns where the ink of "i" must lie
};

// The ranges do not overlap, so ink placed by one alignment cannot pass as another.
const AlignmentCase kAlignments[] = {
    {"left", TextHAlignment::Left, 0, 20},
    {"center", TextHAlignment::Center, 22, 42},
    {"right", TextHAlignment::Right, 44, 64},
};

class LabelAlignmentTest : public LabelTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(LabelAlignmentTest, PlacesTheLineInsideItsBox) {
    Label* label = Label::createWithTTF("i", kFont, 24, Size(64, 64), GetParam().alignment, TextVAlignment::Center);
    // With the anchor at the corner and no position set, the 64 x 64 box covers the canvas
    // exactly, so canvas columns are box columns.
    label->setAnchorPoint(Vec2(0, 0));
    scene()->addChild(label);
    canvas_.draw();
    // The starting values lie outside what a drawn label gives, so maxColumn stays at -1 if no
    // white pixel is found, and the assertion after the loop catches that.
    int minColumn = 64, maxColumn = -1, minRow = 64, maxRow = -1;
    for (int row = 0; row < 64; ++row) {
        for (int column = 0; column < 64; ++column) {
            if (isWhite(canvas_.pixel(column, row))) {
                minColumn = std::min(minColumn, column), maxColumn = std::max(maxColumn, column);
                minRow = std::min(minRow, row), maxRow = std::max(maxRow, row);
            }
        }
    }
    ASSERT_GE(maxColumn, 0);
    EXPECT_GE(minColumn, GetParam().inkFrom);
    EXPECT_LT(maxColumn, GetParam().inkTo);
    EXPECT_GT(minRow, 12);  // vertically centred, not at the top
    EXPECT_LT(maxRow, 52);
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelAlignmentTest, ::testing::ValuesIn(kAlignments),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LabelTest, ABrokenFontIsLoggedOnceAndTheLabelShowsNothing) {
    Label* first = Label::createWithTTF("x", "Fonts/Missing.ttf", 20);
    // The same missing file at another size: the log line must come once per file, not once per
    // label or size.
    Label* second = Label::createWithTTF("y", "Fonts/Missing.ttf", 30);
    scene()->addChild(first);
    scene()->addChild(second);
    // Drawing has to cope with labels that have no texture.
    canvas_.draw();
    EXPECT_FALSE(first->isFontUsable());
    EXPECT_EQ(first->getTexture(), nullptr);
    EXPECT_EQ(log_.count("Fonts/Missing.ttf"), 1);
    EXPECT_EQ(countPixels(isWhite), 0);

    // A file that is there but is no font.
    Label* notAFont = Label::createWithTTF("z", "ui/test/Quad_Colors.png", 20);
    EXPECT_FALSE(notAFont->isFontUsable());
    EXPECT_EQ(log_.count("Quad_Colors.png"), 1);
}

TEST_F(LabelTest, WithoutAFontFileTheDefaultFontIsUsed) {
    Label* label = Label::createWithSystemFont("Hi", "Arial", 20);
    EXPECT_TRUE(label->isFontUsable());
    EXPECT_GT(label->getContentSize().width, 0);
}

class LabelAtlasTest : public NodeDrawTest {};

// A character's cell is its code minus that of the start character, so '3' takes cell 3, the white
// one. The points read at x = 4, 12, 20 and 28 are the middles of the 8-pixel cells.
TEST_F(LabelAtlasTest, EachCharacterPicksItsCell) {
    // Char_Map.png: 8 x 8 cells '0' red, '1' green, '2' blue, '3' white.
    LabelAtlas* label = LabelAtlas::create("3210", "Char_Map.png", 8, 8, '0');
    EXPECT_EQ(label->getContentSize(), Size(32, 8));
    label->setPosition(0, 0);
    scene()->addChild(label);
    canvas_.draw();
    EXPECT_PRED2(near, canvas_.at(4, 4), kWhite);
    EXPECT_PRED2(near, canvas_.at(12, 4), kBlue);
    EXPECT_PRED2(near, canvas_.at(20, 4), kGreen);
    EXPECT_PRED2(near, canvas_.at(28, 4), kRed);

    label->setString("0:1");  // ':' is past the map: an empty cell
    // The empty cell still takes its 8 pixels, so three characters stay 24 wide and the '1' keeps
    // its place at x = 20.
    EXPECT_EQ(label->getContentSize(), Size(24, 8));
    canvas_.draw();
    EXPECT_PRED2(near, canvas_.at(4, 4), kRed);
    EXPECT_PRED2(near, canvas_.at(12, 4), kBlack);
    EXPECT_PRED2(near, canvas_.at(20, 4), kGreen);
}

TEST_F(LabelAtlasTest, AMissingMapIsLoggedAndDrawsNothing) {
    LabelAtlas* label = LabelAtlas::create("12", "No_Map.png", 8, 8, '0');
    scene()->addChild(label);
    // Drawn before the checks, to show that a label without its picture gets through a frame.
    canvas_.draw();
    EXPECT_EQ(label->getCharMap(), nullptr);
    EXPECT_EQ(log_.count("No_Map.png"), 1);
}

}  // namespace
