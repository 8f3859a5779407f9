// A list row's button inside a scroll view: a press is kept after a small
// finger movement and cancelled after a drag of more than 10 points, measured
// in the scroll view's parent space; the drag scrolls the list either way.

#include <ostream>

#include "WidgetTestSupport.h"
#include "engine-additions/ControlButtonAdditions.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

using namespace frond;
using namespace ui_test;

namespace {

// A 300 × 400 vertical list at (200, 400) in a holder of scale `holderScale`,
// 1000 points tall, scrolled to the middle, with a row button under (350, 600)
// of the holder's space.
struct ListScene {
    Node* holder = nullptr;
    ScrollView* list = nullptr;
    ControlButton* row = nullptr;
};

ListScene buildList(Scene* scene, float holderScale) {
    ListScene s;
    s.holder = Node::create();
    s.holder->setScale(holderScale);
    scene->addChild(s.holder);
    s.list = ScrollView::create(Size(300, 400));
    s.list->setDirection(ScrollView::Direction::Vertical);
    s.list->setPosition(200, 400);
    s.list->setContentSize(Size(300, 1000));
    s.list->setContentOffset(Vec2(0, -300));
    s.holder->addChild(s.list);
    // The row's centre at container (150, 500) shows at list (150, 200), holder (350, 600).
    s.row = addButton(s.list->getContainer(), Vec2(150, 500), Size(300, 100));
    s.row->setSwallow(false);
    s.row->setM_pScrollView(s.list);
    return s;
}

struct DragCase {
    const char* description;
    float holderScale;
    Vec2 drag;  // world points
    const char* expected;
};

void PrintTo(const DragCase& c, std::ostream* out) { *out << c.description; }

const DragCase kDrags[] = {
    {"no movement", 1, Vec2(0, 0), "row upInside"},
    {"9 points down", 1, Vec2(0, -9), "row upInside"},
    {"exactly 10 points up", 1, Vec2(0, 10), "row upInside"},
    {"11 points up", 1, Vec2(0, 11), "row cancel"},
    {"exactly 10 points sideways", 1, Vec2(-10, 0), "row upInside"},
    {"11 points sideways", 1, Vec2(-11, 0), "row cancel"},
    {"18 world points, 9 in the list's parent space", 2, Vec2(0, 18), "row upInside"},
    {"22 world points, 11 in the list's parent space", 2, Vec2(0, 22), "row cancel"},
};

class ScrollCancelTest : public WidgetTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollCancelTest, TheReleaseAfterTheDragDecidesBetweenPressAndCancel) {
    const DragCase& c = GetParam();
    EventLog log;
    ListScene s = buildList(scene(), c.holderScale);
    recordEvents(s.row, "row", log);
    const Vec2 start = s.holder->convertToWorldSpace(Vec2(350, 600));
    const Vec2 offsetBefore = s.list->getContentOffset();

    touchDown(start);
    touchMove(start + c.drag * 0.5f);
    touchMove(start + c.drag);
    touchUp(start + c.drag);

    std::erase_if(log, [](const std::string& line) { return line.find(" drag") != std::string::npos; });
    EXPECT_EQ(log, (EventLog{"row down", c.expected}));
    EXPECT_TRUE(ControlButtonAdditions::isPushDownEnable());
    // The row's button let the touch through: the list followed the finger.
    const Vec2 scrolled = s.list->getContentOffset() - offsetBefore;
    EXPECT_NEAR(scrolled.y, c.drag.y / c.holderScale, 1e-3);
    EXPECT_NEAR(scrolled.x, 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Drags, ScrollCancelTest, ::testing::ValuesIn(kDrags));

class ScrollViewButtonTest : public WidgetTest {};

TEST_F(ScrollViewButtonTest, APressOnTheRowOutsideTheListsVisibleRectangleIsRefused) {
    EventLog log;
    ListScene s = buildList(scene(), 1);
    // Scroll the row down until it straddles the list's bottom edge: list y −30 to 70.
    s.list->setContentOffset(Vec2(0, -480));
    recordEvents(s.row, "row", log);

    tapAt(s.list->convertToWorldSpace(Vec2(150, -20)));  // on the row, below the list
    tapAt(s.list->convertToWorldSpace(Vec2(150, 40)));   // on the row, inside the list

    EXPECT_EQ(log, (EventLog{"row down", "row upInside"}));
}

TEST_F(ScrollViewButtonTest, ASwallowingRowButtonKeepsTheListStill) {
    ListScene s = buildList(scene(), 1);
    s.row->setSwallow(true);
    const Vec2 before = s.list->getContentOffset();

    touchDown(Vec2(350, 600));
    touchMove(Vec2(350, 650));
    touchUp(Vec2(350, 650));

    EXPECT_EQ(s.list->getContentOffset(), before);
}

}  // namespace
