// Laying out a rich text: pieces left to right, line breaks, wrapping at a
// width, bottom-aligned lines from the top down, and the elements' looks.

#include <ostream>

#include "WidgetTestSupport.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RichText.h"

using namespace frond;
using namespace ui_test;

namespace {

// A bare node with nothing but a size, so the layouts built from it have exact numbers that do not
// depend on a font or a picture.
Node* box(float width, float height) {
    Node* node = Node::create();
    node->setContentSize(Size(width, height));
    return node;
}

// Where a piece's bottom-left corner ended up, in the rich text's space.
Vec2 cornerOf(const Node* piece) { return piece->getBoundingBox().origin; }

class RichTextTest : public WidgetTest {};

// The first piece covers x from 0 to 40 and the second from 40 to 100, so the text is 100 wide.
// The line is as tall as the taller piece, 50, and the shorter one stands on the bottom at y = 0
// instead of hanging from the top.
TEST_F(RichTextTest, PiecesGoLeftToRightOnTheBottomOfTheirLine) {
    RichText* text = RichText::create();
    Node* a = box(40, 20);
    Node* b = box(60, 50);
    text->pushBackElement(RichElementCustomNode::create(1, Color3B::white(), 255, a));
    text->pushBackElement(RichElementCustomNode::create(2, Color3B::white(), 255, b));

    text->formatText();

    EXPECT_EQ(text->getContentSize(), Size(100, 50));
    EXPECT_EQ(text->getLineCount(), 1u);
    EXPECT_EQ(cornerOf(a), Vec2(0, 0));
    EXPECT_EQ(cornerOf(b), Vec2(40, 0));
}

struct WrapCase {
    const char* description;
    // Zero switches wrapping off, so that only line break elements start a new line.
    float wrapWidth;
    std::vector<Size> pieces;  // one custom element each; a zero size is a line break
    // Has one entry for each piece, to keep the indexes in step. The entry of a line break is a
    // filler that is not compared.
    std::vector<Vec2> corners;
    Size contentSize;
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.description; }

// With a width of 120 two pieces of 50 fit, while a third would reach 150 and moves down. The
// content is then as wide as the wrap width, even where the lines are shorter or a piece is wider;
// without wrapping it is as wide as the longest line. Lines stack upwards from the last one at y =
// 0: in the final case that line is 5 tall, so the one above starts at y = 5 and the whole is 30 +
// 5 = 35.
const WrapCase kWraps[] = {
    {"no wrap width: one long line", 0, {{50, 10}, {50, 10}, {50, 10}}, {{0, 0}, {50, 0}, {100, 0}}, {150, 10}},
    {"a line break element starts a new line below",
     0,
     {{50, 10}, {0, 0}, {30, 20}},
     {{0, 20}, {}, {0, 0}},
     {50, 30}},
    {"a piece that would pass the width goes to the next line",
     120,
     {{50, 10}, {50, 10}, {50, 10}},
     {{0, 10}, {50, 10}, {0, 0}},
     {120, 20}},
    {"a piece wider than the width stays on its own line",
     120,
     {{200, 10}, {50, 10}},
     {{0, 10}, {0, 0}},
     {120, 20}},
    {"each line is as tall as its tallest piece",
     100,
     {{50, 30}, {50, 10}, {50, 5}},
     {{0, 5}, {50, 5}, {0, 0}},
     {100, 35}},
};

class RichTextWrapTest : public WidgetTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(RichTextWrapTest, PiecesLandWhereTheLayoutRulesSay) {
    const WrapCase& c = GetParam();
    RichText* text = RichText::create();
    text->setWrapWidth(c.wrapWidth);
    std::vector<Node*> nodes;
    int tag = 1;
    for (const Size& size : c.pieces) {
        if (size.width == 0) {
            text->pushBackElement(RichElementNewLine::create(tag++, Color3B::white(), 255));
            // A line break has no node to measure, but its place must be held so that later nodes
            // meet their own corners in the loop below.
            nodes.push_back(nullptr);
        } else {
            nodes.push_back(box(size.width, size.height));
            text->pushBackElement(RichElementCustomNode::create(tag++, Color3B::white(), 255, nodes.back()));
        }
    }

    text->formatText();

    EXPECT_EQ(text->getContentSize(), c.contentSize);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]) {
            EXPECT_EQ(cornerOf(nodes[i]), c.corners[i]) << "piece " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, RichTextWrapTest, ::testing::ValuesIn(kWraps));

// Scaled by a half the node covers 20 × 20, and that is what counts: 30 + 20 = 50 wide and 20
// tall. Its corner has to land at x = 30, so the layout must allow for the anchor in its middle
// and not set its position there directly.
TEST_F(RichTextTest, ACustomNodeIsPlacedByItsBoundingBoxWhateverItsAnchor) {
    RichText* text = RichText::create();
    Node* centred = box(40, 40);
    centred->setAnchorPoint(Vec2(0.5f, 0.5f));
    centred->setScale(0.5f);
    text->pushBackElement(RichElementCustomNode::create(1, Color3B::white(), 255, box(30, 10)));
    text->pushBackElement(RichElementCustomNode::create(2, Color3B::white(), 255, centred));

    text->formatText();

    EXPECT_EQ(cornerOf(centred), Vec2(30, 0));
    EXPECT_EQ(text->getContentSize(), Size(50, 20));
}

TEST_F(RichTextTest, TextRunsBecomeLabelsInTheirColourAndALineBreakInTheTextStartsANewLine) {
    RichText* text = RichText::create();
    RichTextStyle style;
    style.fontSize = 20;
    text->pushBackElement(RichElementText::create(1, Color3B{0, 255, 0}, 200, "one\ntwo", style));

    text->formatText();

    // A single element becomes two children here, one for each side of the line break. The count
    // is settled first because the lines below index into the list.
    ASSERT_EQ(text->getChildrenCount(), 2u);
    auto* first = dynamic_cast<Label*>(text->getChildren()[0]);
    auto* second = dynamic_cast<Label*>(text->getChildren()[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getString(), "one");
    EXPECT_EQ(second->getString(), "two");
    // The element's opacity of 200 ends up as the alpha of the text colour.
    EXPECT_EQ(first->getTextColor(), Color4B(0, 255, 0, 200));
    EXPECT_EQ(text->getLineCount(), 2u);
    // y grows upwards, so the line that is read first has the greater y.
    EXPECT_GT(cornerOf(first).y, cornerOf(second).y);
}

TEST_F(RichTextTest, WrappedTextBreaksBetweenWordsAndStaysInsideTheWidth) {
    RichText* text = RichText::create();
    RichTextStyle style;
    style.fontSize = 24;
    text->setWrapWidth(150);
    text->pushBackElement(RichElementText::create(1, Color3B::white(), 255, "roll the dice and move your pawn home",
                                                  style));

    text->formatText();

    // If the text had stayed on one line, the checks below would say nothing about wrapping.
    ASSERT_GT(text->getLineCount(), 1u);
    std::string joined;
    for (Node* child : text->getChildren()) {
        auto* label = dynamic_cast<Label*>(child);
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->getContentSize().width, 150);
        // The space at a break is dropped and not carried to the start of the next line. That is
        // why the pieces are joined again with one space each.
        EXPECT_NE(label->getString().front(), ' ');
        joined += (joined.empty() ? "" : " ") + label->getString();
    }
    // Getting the sentence back unchanged shows that no word was lost, split or repeated, and that
    // the children come in reading order.
    EXPECT_EQ(joined, "roll the dice and move your pawn home");
}

TEST_F(RichTextTest, ElementsAreFoundByTagAndAnEmptyTextHasNoSize) {
    RichText* text = RichText::create();
    // Laying out a text without elements is allowed and gives no lines and a zero size.
    text->formatText();
    EXPECT_EQ(text->getContentSize(), Size());
    EXPECT_EQ(text->getLineCount(), 0u);

    text->pushBackElement(RichElementNewLine::create(4, Color3B::white(), 255));
    // The picture does not exist, which does not matter here: the text is not laid out again, and
    // only the element's type and tag are looked at.
    text->pushBackElement(RichElementImage::create(7, Color3B::white(), 255, "no/such/picture.png"));
    EXPECT_EQ(text->getElementByTag(7)->getType(), RichElement::Type::Image);
    EXPECT_EQ(text->getElementByTag(5), nullptr);
    // The element is removed by the pointer that the lookup returned, which leaves the image as
    // the only one. A tag that is not there gives null, as the line above shows.
    text->removeElement(text->getElementByTag(4));
    EXPECT_EQ(text->getElementCount(), 1u);
}

}  // namespace
