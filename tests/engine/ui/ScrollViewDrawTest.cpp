// What a scroll view shows on the off-screen canvas: only its visible
// rectangle, and the part of the content its offset puts there.

#include "WidgetTestSupport.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "support/OffscreenCanvas.h"

using namespace frond;
using namespace testing_support;

namespace {

const Color4B kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kBlack(0, 0, 0, 255);

class ScrollViewDrawTest : public ui_test::WidgetTest {
protected:
    OffscreenCanvas canvas_{64, 64};
};

TEST_F(ScrollViewDrawTest, ContentShowsOnlyInsideTheViewAndMovesWithTheOffset) {
    ASSERT_TRUE(canvas_.ok());
    // A 32 × 32 view at (16, 16) on 64 × 64 content: red bottom half, blue top half.
    ScrollView* view = ScrollView::create(Size(32, 32));
    view->setPosition(16, 16);
    view->setContentSize(Size(64, 64));
    LayerColor* bottom = LayerColor::create(kRed, 64, 32);
    LayerColor* top = LayerColor::create(kBlue, 64, 32);
    top->setPosition(0, 32);
    view->getContainer()->addChild(bottom);
    view->getContainer()->addChild(top);
    scene()->addChild(view);

    canvas_.draw();  // offset (0, 0): the bottom-left quarter, all red
    EXPECT_PRED2(near, canvas_.at(20, 20), kRed);
    EXPECT_PRED2(near, canvas_.at(46, 46), kRed);
    EXPECT_PRED2(near, canvas_.at(10, 10), kBlack);   // below and left of the view
    EXPECT_PRED2(near, canvas_.at(52, 30), kBlack);   // right of the view
    EXPECT_PRED2(near, canvas_.at(30, 52), kBlack);   // above the view, where blue content lies

    view->setContentOffset(Vec2(0, -16));  // the seam between red and blue in the middle
    canvas_.draw();
    EXPECT_PRED2(near, canvas_.at(30, 20), kRed);
    EXPECT_PRED2(near, canvas_.at(30, 44), kBlue);
    EXPECT_PRED2(near, canvas_.at(30, 52), kBlack);
}

}  // namespace
