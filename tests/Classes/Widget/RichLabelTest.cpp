// The rich label: what its markup builds (the game screen's debug dice row above
// all), the defaults of empty fields, and the buttons' events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Widget/RichLabel.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/RichElement.h"
#include "support/EngineFixture.h"

using namespace frond;

namespace {

// The game screen's row of debug dice buttons, 1 to 6 in two rows.
constexpr const char* kDiceRow =
    "3|0,255,0|||24|1   #3|0,255,0|||24|2   #3|0,255,0|||24|3#0#3|0,255,0|||24|4   #3|0,255,0|||24|5   "
    "#3|0,255,0|||24|6#";

class RichLabelTest : public testing_support::EngineTest {};

// Elements are tagged by their place between the "#" signs, counting from 1, while buttons have a
// count of their own. The line break takes tag 4, so button 4 sits in the element with tag 5.
TEST_F(RichLabelTest, TheDiceRowMakesSixGreenButtonsInTwoRows) {
    RichLabel* row = RichLabel::create(kDiceRow);
    ASSERT_NE(row, nullptr);
    // This stops the test on a wrong count, before the loop looks up six buttons.
    ASSERT_EQ(row->getButtonNum(), 6);

    struct Expected {
        int tag;
        const char* title;
    };
    // The spaces after a number are part of its title and must survive the parsing; the last
    // button of each row has none.
    const Expected expected[] = {{1, "1   "}, {2, "2   "}, {3, "3"}, {5, "4   "}, {6, "5   "}, {7, "6"}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        // getButton counts from 1 and skips elements that are not buttons.
        ControlButton* button = row->getButton(i + 1);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTitleForState(Control::State::Normal), expected[i].title);
        // The markup gives one colour, and it has to reach all three states.
        for (Control::State state : {Control::State::Normal, Control::State::Selected, Control::State::Disabled}) {
            EXPECT_EQ(button->getTitleColorForState(state), (Color3B{0, 255, 0}));
        }
        EXPECT_EQ(button->getTitleTTFSizeForState(Control::State::Normal), 24.0f);
        EXPECT_EQ(button->getTitleTTFForState(Control::State::Normal), "");
        EXPECT_FALSE(button->getZoomOnTouchDown());
        RichElement* element = row->getElementByTag(expected[i].tag);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->getType(), RichElement::Type::Custom);
        // Looking up by tag and by button number must lead to the same node.
        EXPECT_EQ(static_cast<RichElementCustomNode*>(element)->getCustomNode(), button);
        EXPECT_EQ(element->getOpacity(), 255);
    }
    // Tag 4 is the line break; the empty element after the last "#" (tag 8) is skipped.
    ASSERT_NE(row->getElementByTag(4), nullptr);
    EXPECT_EQ(row->getElementByTag(4)->getType(), RichElement::Type::NewLine);
    EXPECT_EQ(row->getElementByTag(8), nullptr);
    // Six buttons and one line break; the empty piece at the end adds nothing.
    EXPECT_EQ(row->getElementCount(), 7u);
    EXPECT_EQ(row->getLineCount(), 2u);
}

TEST_F(RichLabelTest, EachDiceButtonReportsItsValueWhenTapped) {
    RichLabel* row = RichLabel::create(kDiceRow);
    row->setPosition(420, 1200);
    // The row has to be in the running scene for the taps below to reach its buttons.
    scene()->addChild(row, 90);
    std::vector<int> forced;
    for (int i = 1; i <= row->getButtonNum(); ++i) {
        row->setButtonEvent(i, nullptr, [&forced](Ref* sender, ControlEvent) {
            // The test sets no tag itself: the value comes from the index given to setButtonEvent,
            // which leaves it on the button as its tag.
            forced.push_back(static_cast<Node*>(sender)->getTag());
        }, ControlEvent::TouchUpInside);
    }
    // The taps are out of order, so the list shows which button was hit and not merely the order
    // in which the handlers were set.
    for (int value : {6, 1, 4}) tap(row->getButton(value));
    EXPECT_EQ(forced, (std::vector<int>{6, 1, 4}));
}

TEST_F(RichLabelTest, ButtonEventsOutsideTheButtonsDoNothing) {
    RichLabel* row = RichLabel::create(kDiceRow);
    const int n = row->getButtonNum();
    int calls = 0;
    // Valid indices run from 1 to n, so these are the two values just below the range and the one
    // just above it, 7 for this row.
    for (int index : {0, -1, n + 1}) {
        row->setButtonEvent(index, nullptr, [&calls](Ref*, ControlEvent) { ++calls; }, ControlEvent::TouchUpInside);
    }
    for (int i = 1; i <= n; ++i) {
        // A refused index must not spill over to a real button: no handler is added and no tag is
        // set.
        EXPECT_FALSE(row->getButton(i)->hasHandlerForControlEvent(ControlEvent::TouchUpInside));
        EXPECT_EQ(row->getButton(i)->getTag(), Node::kInvalidTag);
    }
    EXPECT_EQ(calls, 0);
}

struct MarkupCase {
    const char* name;
    const char* markup;
    // The expected elements in markup order; pieces that build nothing have no entry.
    std::vector<RichElement::Type> types;
};

class Markup : public testing_support::EngineTest, public testing::WithParamInterface<MarkupCase> {};

TEST_P(Markup, BuildsOneElementPerKnownType) {
    RichLabel* label = RichLabel::create(GetParam().markup);
    ASSERT_NE(label, nullptr);
    std::vector<RichElement::Type> types;
    // getElement counts from 0, unlike tags and button numbers, which start at 1.
    for (std::size_t i = 0; i < label->getElementCount(); ++i) types.push_back(label->getElement(i)->getType());
    EXPECT_EQ(types, GetParam().types);
}

using T = RichElement::Type;
// The first field picks the element: 0 a line break, 1 a text, 2 a picture, 4 a character map. The
// pieces starting with 9, abc and 5 build nothing and don't stop the parsing, and "##" is three
// empty pieces. GoogleTest needs each case name to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Elements, Markup,
    testing::Values(MarkupCase{"LineBreakAlone", "0", {T::NewLine}}, MarkupCase{"Empty", "", {}},
                    MarkupCase{"OnlySeparators", "##", {}}, MarkupCase{"UnknownTypes", "9|x#abc#5", {}},
                    MarkupCase{"TextPictureBreak", "1|||||hi#2|||ui/game/Icon_Coin.png#0", {T::Text, T::Image, T::NewLine}},
                    MarkupCase{"CharacterMap", "4|||100|ui/game/Icon_Coin.png|8|8|0|12", {T::Custom}}),
    [](const testing::TestParamInfo<MarkupCase>& param) { return std::string(param.param.name); });

TEST_F(RichLabelTest, ABareTextTakesTheDefaults) {
    // Five bars put the text in field 5, counting from 0, and leave fields 1 to 4 empty: colour,
    // opacity, font and size.
    RichLabel* label = RichLabel::create("1|||||hello");
    ASSERT_EQ(label->getElementCount(), 1u);
    // The cast gives null for an element of another type, so the assert below checks the type as
    // well.
    auto* text = dynamic_cast<RichElementText*>(label->getElement(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getTag(), 1);
    EXPECT_EQ(text->getText(), "hello");
    EXPECT_EQ(text->getColor(), Color3B::white());
    EXPECT_EQ(text->getOpacity(), 255);
    EXPECT_EQ(text->getStyle().fontFile, "");
    EXPECT_EQ(text->getStyle().fontSize, 14.0f);
    // Zero or any negative size is accepted as no outline.
    EXPECT_LE(text->getStyle().outlineSize, 0);
    EXPECT_FALSE(text->getStyle().shadow);
}

TEST_F(RichLabelTest, ATextElementUsesItsFields) {
    RichLabel* label = RichLabel::create("1|255,128,0|200|Fonts/Dirty Headline.ttf|30|Gold");
    auto* text = dynamic_cast<RichElementText*>(label->getElement(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getColor(), (Color3B{255, 128, 0}));
    EXPECT_EQ(text->getOpacity(), 200);
    EXPECT_EQ(text->getStyle().fontFile, "Fonts/Dirty Headline.ttf");
    EXPECT_EQ(text->getStyle().fontSize, 30.0f);
    EXPECT_EQ(text->getText(), "Gold");
}

TEST_F(RichLabelTest, ACharacterMapTakesItsScaleAndText) {
    // The fields after the type are colour, opacity, scale, picture, item width, item height,
    // first character and text. The scale is a percentage, so 50 becomes 0.5.
    RichLabel* label = RichLabel::create("4|||50|ui/game/Icon_Coin.png|8|8|0|123");
    auto* element = dynamic_cast<RichElementCustomNode*>(label->getElement(0));
    ASSERT_NE(element, nullptr);
    auto* digits = dynamic_cast<LabelAtlas*>(element->getCustomNode());
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getString(), "123");
    EXPECT_FLOAT_EQ(digits->getScaleX(), 0.5f);
    EXPECT_EQ(digits->getItemWidth(), 8);
}

struct SplitCase {
    const char* text;
    const char* separator;
    std::vector<std::string> pieces;
};

// Splitting is a static function that needs no label, so this suite runs without the engine
// fixture.
class Split : public testing::TestWithParam<SplitCase> {};

TEST_P(Split, KeepsEmptyPiecesAndTheLastOne) {
    // The entry already in the list must still be there afterwards: splitString appends and does
    // not clear.
    std::vector<std::string> out{"kept"};
    RichLabel::splitString(GetParam().text, GetParam().separator, out);
    std::vector<std::string> expected{"kept"};
    expected.insert(expected.end(), GetParam().pieces.begin(), GetParam().pieces.end());
    EXPECT_EQ(out, expected);
}

// The separator is matched as a whole, so "a||b" gives two pieces with no empty one between them.
// An empty text still gives one empty piece, while an empty separator adds nothing at all.
INSTANTIATE_TEST_SUITE_P(Pieces, Split,
                         testing::Values(SplitCase{"a#b#", "#", {"a", "b", ""}}, SplitCase{"", "#", {""}},
                                         SplitCase{"##", "#", {"", "", ""}}, SplitCase{"a||b", "||", {"a", "b"}},
                                         SplitCase{"abc", "#", {"abc"}}, SplitCase{"a#b", "", {}}));

TEST(RichLabelFields, EmptyAndMissingFieldsTakeTheDefaults) {
    // Three fields only: indices 1 and 2 are present but empty, and 3 to 6 lie past the end. Both
    // kinds must give the default without reading outside the list.
    const std::vector<std::string> fields{"1", "", ""};
    EXPECT_EQ(RichLabel::getColor(fields, 1), Color3B::white());
    EXPECT_EQ(RichLabel::getOpacity(fields, 2), 255);
    EXPECT_EQ(RichLabel::getFont(fields, 3), "");
    EXPECT_EQ(RichLabel::getFontSize(fields, 4), 14.0f);
    EXPECT_EQ(RichLabel::getScale(fields, 5), 1.0f);
    EXPECT_EQ(RichLabel::getCharMapWidthOrHeight(fields, 6), 0);
}

TEST(RichLabelFields, NumbersKeepTheirLowEightBits) {
    const std::vector<std::string> fields{"1", "300,0,-1", "256", "", "", "12.5"};
    // 300 - 256 = 44, and -1 has all its low bits set, which makes 255. Values wrap and are not
    // clamped, so an opacity of 256 turns into 0, fully transparent.
    EXPECT_EQ(RichLabel::getColor(fields, 1), (Color3B{44, 0, 255}));
    EXPECT_EQ(RichLabel::getOpacity(fields, 2), 0);
    // Fractions of a percent are kept: 12.5 / 100 = 0.125.
    EXPECT_FLOAT_EQ(RichLabel::getScale(fields, 5), 0.125f);
}

TEST(RichLabelFields, BadValuesFallBackWithALogLine) {
    // The capture has to exist before the calls whose errors it collects.
    testing_support::LogCapture log;
    // The colour has two numbers where three are needed, and the font size is 0.
    const std::vector<std::string> fields{"1", "255,0", "", "", "0"};
    EXPECT_EQ(RichLabel::getColor(fields, 1), Color3B::white());
    EXPECT_EQ(RichLabel::getFontSize(fields, 4), 14.0f);
    // One error for each of the two bad values.
    EXPECT_EQ(log.errors().size(), 2u);
}

}  // namespace
