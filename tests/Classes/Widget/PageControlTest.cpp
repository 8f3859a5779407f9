// The paging strip as a finger uses it, on the stepped clock: drags and quick
// flicks that snap to a page, taps on the centred page and on a neighbour, the
// limits of a drag, animated page jumps, what the listener hears, and the
// clipping of the window (also inside another clipped area).

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Widget/PageControl.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/scene/Layer.h"
#include "support/EngineFixture.h"
#include "support/OffscreenCanvas.h"

using namespace frond;

namespace {

// Five pages of 200 x 200, 20 apart, in a 600 x 300 window at (60, 500).
constexpr float kWindowX = 60, kWindowY = 500, kWindowW = 600, kWindowH = 300;
constexpr float kPageSize = 200, kSpacing = 20;
constexpr int kPages = 5;
const Color4B kPageColour(220, 90, 40, 255);

// What the listener heard, in order ("changed 2", "start", "clicked 1").
class Listener : public PageControlCallback {
public:
    void onPageClicked(PageControl*, int index, void*) override { heard.push_back("clicked " + std::to_string(index)); }
    void onPageChanged(PageControl*, int index, void*) override { heard.push_back("changed " + std::to_string(index)); }
    void onPageStartChanged(PageControl*, void*) override { heard.push_back("start"); }
    void onPagePositionChanged(PageControl*, Node* page, float offset, void*) override {
        ++positionReports;
        lastOffset[page] = offset;
    }
    std::vector<std::string> heard;
    int positionReports = 0;
    std::map<Node*, float> lastOffset;
};

class PageControlTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pager = PageControl::make();
        pager->setContentSize(Size(kWindowW, kWindowH), 1, 1);
        pager->setPageSpacing(kSpacing);
        pager->setPosition(kWindowX, kWindowY);
        pager->setCallback(&listener, this);
        for (int i = 0; i < kPages; ++i) {
            LayerColor* p = LayerColor::create(kPageColour, kPageSize, kPageSize);
            p->setName("page" + std::to_string(i));
            pager->addPage(p);
        }
        scene()->addChild(pager);
        step(1.0f / 60);
    }

    // The centre of page `index` on screen.
    Vec2 pageOnScreen(int index) const { return worldCentreOf(pager->getPageByIndex(index)); }
    Vec2 windowCentre() const { return Vec2(kWindowX + kWindowW / 2, kWindowY + kWindowH / 2); }

    // A finger puts down at `from`, moves by `dx` in `frames` even moves one frame apart, and lifts.
    void swipe(Vec2 from, float dx, int frames = 10) {
        touchDown(from);
        for (int i = 1; i <= frames; ++i) {
            step(1.0f / 60);
            touchMove(from + Vec2(dx * i / frames, 0));
        }
        touchUp(from + Vec2(dx, 0));
    }
    // Steps the clock until the strip rests (at most 3 s); the seconds that took.
    float settle() {
        float t = 0;
        while (pager->isScrolling() && t < 3) {
            step(1.0f / 60);
            t += 1.0f / 60;
        }
        return t;
    }
    int centredPage() const {
        for (int i = 0; i < kPages; ++i) {
            if (std::fabs(pageOnScreen(i).x - windowCentre().x) < 0.5f) return i;
        }
        return -1;
    }

    RefPtr<PageControl> pager;
    Listener listener;
};

TEST_F(PageControlTest, AJumpWithoutAnimationCentresThePageAndReportsItAtOnce) {
    pager->gotoPage(2, false, 1.0f);
    EXPECT_EQ(centredPage(), 2);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"changed 2"}));
    EXPECT_FLOAT_EQ(listener.lastOffset[pager->getPageByIndex(2)], 0);
    EXPECT_FLOAT_EQ(listener.lastOffset[pager->getPageByIndex(3)], kPageSize + kSpacing);
    EXPECT_FLOAT_EQ(listener.lastOffset[pager->getPageByIndex(0)], -2 * (kPageSize + kSpacing));
}

struct DragCase {
    const char* name;
    float dx;        // how far the finger moves along x
    int frames;      // over how many frames (2: a quick flick)
    int restsOn;     // the page that ends up centred, from page 2
    bool startHeard; // the glide after a drag was reported
};

class PagerDrag : public PageControlTest, public testing::WithParamInterface<DragCase> {};

TEST_P(PagerDrag, LiftingTheFingerSnapsToAWholePage) {
    const DragCase& c = GetParam();
    pager->gotoPage(2, false, 1.0f);
    listener.heard.clear();
    swipe(windowCentre(), c.dx, c.frames);
    EXPECT_TRUE(pager->isScrolling()) << "the strip glides after the finger lifts";
    settle();
    EXPECT_EQ(centredPage(), c.restsOn);
    std::vector<std::string> expected;
    if (c.startHeard) expected.push_back("start");
    expected.push_back("changed " + std::to_string(c.restsOn));
    EXPECT_EQ(listener.heard, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, PagerDrag,
    testing::Values(DragCase{"NineteenPointsIsATap", -19, 10, 2, false},
                    DragCase{"TwentyPointsLeftGoesToTheNextPage", -20, 10, 3, true},
                    DragCase{"TwentyPointsRightGoesBack", 20, 10, 1, true},
                    DragCase{"QuickFlickLeft", -60, 2, 3, true},
                    DragCase{"QuickFlickRight", 60, 2, 1, true},
                    // Past the middle of page 3: the next page to the right of the centre is 4.
                    DragCase{"MoreThanAPage", -250, 10, 4, true},
                    DragCase{"FarPastTheLastPage", -2000, 10, 4, true},
                    DragCase{"FarPastTheFirstPage", 2000, 10, 0, true}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(PageControlTest, DraggingPastTheFirstPageStopsWhenItsCentreReachesTheRightEdge) {
    pager->gotoPage(0, false, 1.0f);
    const Vec2 start = windowCentre();
    touchDown(start);
    for (int i = 1; i <= 20; ++i) touchMove(start + Vec2(60.0f * i, 0));
    EXPECT_FLOAT_EQ(pageOnScreen(0).x, kWindowX + kWindowW) << "page 0's centre at the window's right edge";
    touchMove(start + Vec2(1500, 0));
    EXPECT_FLOAT_EQ(pageOnScreen(0).x, kWindowX + kWindowW);
    touchUp(start + Vec2(1500, 0));
}

TEST_F(PageControlTest, TappingTheCentredPageIsAClickAndNothingMoves) {
    pager->gotoPage(1, false, 1.0f);
    listener.heard.clear();
    tapAt(pageOnScreen(1) + Vec2(60, -40));
    EXPECT_FALSE(pager->isScrolling());
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"clicked 1"}));
    EXPECT_EQ(centredPage(), 1);
}

TEST_F(PageControlTest, TappingAVisibleNeighbourGlidesToItInOneSecond) {
    pager->gotoPage(1, false, 1.0f);
    listener.heard.clear();
    tapAt(pageOnScreen(2));
    ASSERT_TRUE(pager->isScrolling());
    advance(0.5f);
    EXPECT_TRUE(pager->isScrolling());
    EXPECT_GT(pageOnScreen(2).x, windowCentre().x) << "still on its way at 0.5 s";
    EXPECT_LT(pageOnScreen(2).x, windowCentre().x + 30);
    const float rest = 0.5f + settle();
    // The glide jumps to its end 300 ms before the second is over.
    EXPECT_NEAR(rest, 0.72f, 0.04f);
    EXPECT_EQ(centredPage(), 2);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"changed 2"}));
}

TEST_F(PageControlTest, AFingerCatchesAGlidingStripWhereItStands) {
    pager->gotoPage(0, false, 1.0f);
    pager->gotoPage(4, true, 1.0f);
    advance(0.1f);
    const float caughtAt = pageOnScreen(4).x;
    touchDown(windowCentre() + Vec2(0, 120));  // inside the window, above the pages
    EXPECT_FALSE(pager->isScrolling());
    advance(0.3f);
    EXPECT_FLOAT_EQ(pageOnScreen(4).x, caughtAt);
    touchUp(windowCentre() + Vec2(0, 120));
    settle();
    EXPECT_GE(centredPage(), 0) << "the tap outside every page glides to the nearest page";
}

TEST_F(PageControlTest, AnAnimatedHalfSecondJumpArrivesAt200MsNearlyThereAlready) {
    pager->gotoPage(0, false, 1.0f);
    const float from = pageOnScreen(3).x;
    pager->gotoPage(3, true, 0.5f);
    advance(0.19f);
    const float way = (from - pageOnScreen(3).x) / (from - windowCentre().x);
    EXPECT_GT(way, 0.88f);
    EXPECT_LT(way, 0.93f);
    step(0.01f);  // 200 ms: the end
    EXPECT_FLOAT_EQ(pageOnScreen(3).x, windowCentre().x);
    step(1.0f / 60);
    EXPECT_FALSE(pager->isScrolling());
    EXPECT_EQ(listener.heard.back(), "changed 3");
}

TEST_F(PageControlTest, EveryMovementReportsEachPagesDistanceFromTheCentre) {
    pager->gotoPage(2, false, 1.0f);
    touchDown(windowCentre());
    touchMove(windowCentre() + Vec2(-37, 0));
    for (int i = 0; i < kPages; ++i) {
        Node* p = pager->getPageByIndex(i);
        EXPECT_FLOAT_EQ(listener.lastOffset[p], pageOnScreen(i).x - windowCentre().x) << "page " << i;
    }
    touchUp(windowCentre() + Vec2(-37, 0));
}

// A vertical strip reports from the page's bottom edge plus half its unscaled height.
TEST_F(PageControlTest, AVerticalStripReportsOffsetsWithoutThePagesScale) {
    Node* scaled = pager->getPageByIndex(1);
    scaled->setScale(2);
    pager->setVertical(true);
    pager->gotoPage(0, false, 1.0f);
    const float pos = pager->getContainer()->getPositionY();
    const Rect box = scaled->getBoundingBox();
    EXPECT_FLOAT_EQ(listener.lastOffset[scaled], pos + box.getMinY() + kPageSize / 2 - kWindowH / 2);
    EXPECT_FLOAT_EQ(listener.lastOffset[pager->getPageByIndex(0)], 0) << "an unscaled page: its centre's distance";
}

TEST_F(PageControlTest, TouchesOutsideTheWindowOrOfASecondFingerOrWhileDisabledDoNothing) {
    pager->gotoPage(2, false, 1.0f);
    listener.heard.clear();
    swipe(Vec2(kWindowX + 100, kWindowY - 20), -150);  // below the window
    touchDown(windowCentre(), 1);
    touchMove(windowCentre() + Vec2(-150, 0), 1);
    touchUp(windowCentre() + Vec2(-150, 0), 1);
    pager->setEnable(false);
    swipe(windowCentre(), -150);
    settle();
    EXPECT_EQ(centredPage(), 2);
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(PageControlTest, WithoutPagesATapGlidesTheContainerBackToItsStart) {
    pager->removeAllPages();
    pager->getContainer()->setPositionX(-90);
    tapAt(windowCentre());
    settle();
    EXPECT_FLOAT_EQ(pager->getContainer()->getPositionX(), 0);
    EXPECT_EQ(pager->getVisibleFirstIndex(), -1);
    EXPECT_EQ(pager->getLeftIndex(), -1);
}

TEST_F(PageControlTest, RemovingAndInsertingPagesLaysTheRestOutAgain) {
    pager->gotoPage(0, false, 1.0f);
    Node* third = pager->getPageByIndex(2);
    pager->removePageAt(1);
    EXPECT_EQ(pager->getPageCount(), kPages - 1);
    EXPECT_EQ(pager->getPageByIndex(1), third);
    EXPECT_FLOAT_EQ(pageOnScreen(1).x, windowCentre().x + kPageSize + kSpacing);
    pager->removePageAt(17);  // no such page
    LayerColor* inserted = LayerColor::create(kPageColour, kPageSize, kPageSize);
    inserted->setIgnoreAnchorPointForPosition(false);
    inserted->setAnchorPoint(Vec2(0.5f, 0.5f));
    pager->addPageAt(inserted, 0);
    EXPECT_EQ(pager->getPageByIndex(0), inserted);
    EXPECT_FLOAT_EQ(worldCentreOf(inserted).x, windowCentre().x);
    EXPECT_FLOAT_EQ(pageOnScreen(2).x, windowCentre().x + 2 * (kPageSize + kSpacing));
}

// ---- Clipping ------------------------------------------------------------------------

class PageControlClipping : public testing_support::EngineTest {};

TEST_F(PageControlClipping, PagesShowOnlyInsideTheWindowAndInsideAnOuterClipToo) {
    testing_support::OffscreenCanvas canvas(720, 1280);
    ASSERT_TRUE(canvas.ok());
    // The outer clip covers the left half of the window only.
    ClippingRectangleNode* outer = ClippingRectangleNode::create(Rect(0, 0, 360, 1280));
    scene()->addChild(outer);
    PageControl* pager = PageControl::make();
    pager->setContentSize(Size(kWindowW, kWindowH), 1, 1);
    pager->setPosition(kWindowX, kWindowY);
    // One wide page that overflows the window on every side.
    pager->addPage(LayerColor::create(kPageColour, 900, 500));
    outer->addChild(pager);
    // Drawn after the pager, outside its window but inside the outer clip: the outer clip is back.
    LayerColor* after = LayerColor::create(Color4B(40, 160, 90, 255), 40, 40);
    after->setPosition(100, 200);
    outer->addChild(after);
    step(1.0f / 60);
    canvas.draw();
    EXPECT_TRUE(testing_support::near(canvas.at(200, 650), kPageColour)) << "inside both";
    EXPECT_FALSE(testing_support::near(canvas.at(500, 650), kPageColour)) << "in the window, outside the outer clip";
    EXPECT_FALSE(testing_support::near(canvas.at(200, 480), kPageColour)) << "below the window";
    EXPECT_FALSE(testing_support::near(canvas.at(30, 650), kPageColour)) << "left of the window";
    EXPECT_TRUE(testing_support::near(canvas.at(120, 220), Color4B(40, 160, 90, 255))) << "the outer clip was restored";
}

TEST_F(PageControlClipping, ClipsToNothingWhenTheOuterClipMissesTheWindow) {
    testing_support::OffscreenCanvas canvas(720, 1280);
    ASSERT_TRUE(canvas.ok());
    ClippingRectangleNode* outer = ClippingRectangleNode::create(Rect(0, 0, 720, 300));
    scene()->addChild(outer);
    PageControl* pager = PageControl::make();
    pager->setContentSize(Size(kWindowW, kWindowH), 1, 1);
    pager->setPosition(kWindowX, kWindowY);
    LayerColor* tall = LayerColor::create(kPageColour, 300, 1200);  // reaches down into the outer clip
    pager->addPage(tall);
    outer->addChild(pager);
    step(1.0f / 60);
    canvas.draw();
    EXPECT_FALSE(testing_support::near(canvas.at(360, 150), kPageColour));
    EXPECT_FALSE(testing_support::near(canvas.at(360, 650), kPageColour));
}

}  // namespace
