// Dragging and flinging a scroll view: bounds with bounce off, overscroll and
// spring back with bounce on, the glide after a quick release, animated offsets
// and what the delegate hears.

#include <ostream>

#include "WidgetTestSupport.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

using namespace frond;
using namespace ui_test;

namespace {

// Drives a scroll view with simulated touches and a clock moved by hand, and compares the content
// offset it ends on with values worked out from its sizes. The tests start from the view that
// addList builds, then change its offset, size or delegate as needed. The fixture's drag sends a
// whole gesture in no time at all, so tests about speed send single touches with step between
// them, and tests of animated moves call advance until the move is over before reading the final
// offset.
class CountingDelegate : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* view) override {
        ++calls;
        last = view->getContentOffset();
    }
    int calls = 0;
    Vec2 last;
};

// A 300 × 400 view at (100, 100) on content of 600 × 1000: offsets from (−300, −600) to (0, 0).
ScrollView* addList(Scene* scene, ScrollView::Direction direction, bool bounce) {
    ScrollView* view = ScrollView::create(Size(300, 400));
    view->setPosition(100, 100);
    view->setDirection(direction);
    view->setBounceable(bounce);
    view->setContentSize(Size(600, 1000));
    // Set last, because with bounce off an offset is clamped to bounds that come from the view and
    // content sizes. It is the middle of the range, leaving 150 points of travel sideways and 300
    // up or down.
    view->setContentOffset(Vec2(-150, -300));
    scene->addChild(view);
    return view;
}

class ScrollViewTest : public WidgetTest {
protected:
    // A slow drag (the clock stands still), so nothing flings.
    void drag(const Vec2& from, const Vec2& by) {
        touchDown(from);
        // Quarter steps let a long drag reach a bound partway, so the view must also hold it under
        // the moves that follow.
        for (int i = 1; i <= 4; ++i) touchMove(from + by * (i / 4.0f));
        touchUp(from + by);
    }
};

TEST_F(ScrollViewTest, MinimumAndMaximumOffsetsComeFromTheViewAndContentSizes) {
    ScrollView* view = addList(scene(), ScrollView::Direction::Both, false);
    EXPECT_EQ(view->minContainerOffset(), Vec2(-300, -600));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));

    // Content shorter and narrower than the view sits at the top left.
    view->setContentSize(Size(200, 300));
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, 100));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 100));
    // No offset was set after the resize, so setContentSize itself has to bring the old (−150,
    // −300) inside the new bounds.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 100));
}

struct ClampCase {
    const char* description;
    ScrollView::Direction direction;
    Vec2 dragBy;
    Vec2 expectedOffset;
};

void PrintTo(const ClampCase& c, std::ostream* out) { *out << c.description; }

// Each expected offset is the start (−150, −300) plus the drag, without the axis the direction
// locks, clamped to the bounds. For 900 points up, y would be −300 + 900 = 600 and is cut to 0,
// while x stays −150.
const ClampCase kClampCases[] = {
    {"a drag within the bounds follows the finger", ScrollView::Direction::Both, Vec2(-50, 80), Vec2(-200, -220)},
    {"a drag far up stops at the bottom end", ScrollView::Direction::Vertical, Vec2(0, 900), Vec2(-150, 0)},
    {"a drag far down stops at the top end", ScrollView::Direction::Vertical, Vec2(0, -900), Vec2(-150, -600)},
    {"a drag far right stops at the left end", ScrollView::Direction::Horizontal, Vec2(900, 0), Vec2(0, -300)},
    {"a vertical view ignores sideways movement", ScrollView::Direction::Vertical, Vec2(100, 30), Vec2(-150, -270)},
};

class ScrollViewClampTest : public ScrollViewTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ScrollViewClampTest, WithBounceOffTheOffsetNeverLeavesTheBounds) {
    const ClampCase& c = GetParam();
    ScrollView* view = addList(scene(), c.direction, false);

    drag(Vec2(250, 300), c.dragBy);
    EXPECT_EQ(view->getContentOffset(), c.expectedOffset);
    advance(1.0f);

    EXPECT_EQ(view->getContentOffset(), c.expectedOffset);
}

INSTANTIATE_TEST_SUITE_P(Drags, ScrollViewClampTest, ::testing::ValuesIn(kClampCases));

TEST_F(ScrollViewTest, WithBounceOffSetContentOffsetIsClamped) {
    ScrollView* view = addList(scene(), ScrollView::Direction::Both, false);
    view->setContentOffset(Vec2(50, -2000));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -600));
    view->setContentOffset(Vec2(-1000, 10), true);
    advance(1.0f);
    EXPECT_EQ(view->getContentOffset(), Vec2(-300, 0));
}

TEST_F(ScrollViewTest, WithBounceOnADragPastTheEndOverscrollsByHalfAndSpringsBack) {
    ScrollView* view = addList(scene(), ScrollView::Direction::Vertical, true);
    // Only 20 points are left before the end, so the first move uses them up and all 100 points of
    // the second count as overscroll.
    view->setContentOffset(Vec2(-150, -20));

    touchDown(Vec2(250, 300));
    touchMove(Vec2(250, 320));  // reaches the end (0)
    touchMove(Vec2(250, 420));  // 100 more: half of it shows
    EXPECT_NEAR(view->getContentOffset().y, 50, 1e-3);
    touchUp(Vec2(250, 420));
    EXPECT_TRUE(view->isAnimating());
    advance(ScrollView::kAnimationSeconds + 0.05f);

    EXPECT_EQ(view->getContentOffset(), Vec2(-150, 0));
    EXPECT_FALSE(view->isAnimating());
}

TEST_F(ScrollViewTest, AQuickReleaseKeepsTheContentGlidingUntilItSlowsDown) {
    ScrollView* view = addList(scene(), ScrollView::Direction::Vertical, false);
    // Starts at the far end to leave room: the offset is −540 at release and a glide of 390 points
    // ends near −150, so the bound at 0 does not cut it short.
    view->setContentOffset(Vec2(-150, -600));

    // 60 points in 0.05 s: 1200 points per second upward.
    touchDown(Vec2(250, 200));
    step(0.025f);
    touchMove(Vec2(250, 230));
    step(0.025f);
    touchMove(Vec2(250, 260));
    touchUp(Vec2(250, 260));
    const float released = view->getContentOffset().y;
    ASSERT_TRUE(view->isDecelerating());
    advance(0.1f);
    const float early = view->getContentOffset().y;
    advance(5.0f);
    const float settled = view->getContentOffset().y;
    advance(1.0f);

    EXPECT_GT(early, released);
    EXPECT_GT(settled, early);
    EXPECT_FALSE(view->isDecelerating());
    EXPECT_EQ(view->getContentOffset().y, settled);
    // v0/k: 1200 points per second decaying with a 0.325 s time constant.
    EXPECT_NEAR(settled - released, 1200 * 0.325f, 5);
}

// The finger covers 60 points in 0.02 s, or 3000 points per second, so it is the 0.2 s of rest
// before the lift that has to prevent the fling.
TEST_F(ScrollViewTest, AFingerThatRestsBeforeLiftingDoesNotFling) {
    ScrollView* view = addList(scene(), ScrollView::Direction::Vertical, false);
    touchDown(Vec2(250, 200));
    step(0.02f);
    touchMove(Vec2(250, 260));
    step(0.2f);
    touchUp(Vec2(250, 260));

    EXPECT_FALSE(view->isDecelerating());
}

TEST_F(ScrollViewTest, TheDelegateHearsEveryOffsetChangeAndAnAnimatedMoveEndsOnItsTarget) {
    ScrollView* view = addList(scene(), ScrollView::Direction::Both, false);
    CountingDelegate delegate;
    // Attached after addList, so the offset changes made during setup are not counted.
    view->setDelegate(&delegate);

    view->setContentOffset(Vec2(-100, -100), true);
    advance(ScrollView::kAnimationSeconds / 2);
    const Vec2 midway = view->getContentOffset();
    advance(ScrollView::kAnimationSeconds);

    EXPECT_EQ(view->getContentOffset(), Vec2(-100, -100));
    EXPECT_EQ(delegate.last, Vec2(-100, -100));
    EXPECT_GT(delegate.calls, 2);
    // Ease-out: more than half the way at half the time.
    EXPECT_GT((midway - Vec2(-150, -300)).length(), 0.5f * (Vec2(-100, -100) - Vec2(-150, -300)).length());
}

TEST_F(ScrollViewTest, ATouchOutsideTheViewDoesNotScroll) {
    ScrollView* view = addList(scene(), ScrollView::Direction::Both, false);
    drag(Vec2(50, 50), Vec2(40, 40));
    EXPECT_EQ(view->getContentOffset(), Vec2(-150, -300));
}

}  // namespace
