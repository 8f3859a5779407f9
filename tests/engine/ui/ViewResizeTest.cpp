// A window resized while the game runs: the view's scale factors follow the new
// size (exact fit: x and y apart), and a click at a pixel still lands on the
// button drawn there.

#include <ostream>

#include "WidgetTestSupport.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace frond;
using namespace ui_test;

namespace {

struct ResizeCase {
    Size frame;
    float scaleX, scaleY;
};

void PrintTo(const ResizeCase& c, std::ostream* out) { *out << c.frame.width << "x" << c.frame.height; }

const ResizeCase kResizes[] = {
    {{720, 1280}, 1.0f, 1.0f},
    {{1080, 1800}, 1.5f, 1.40625f},
    {{1080, 2340}, 1.5f, 1.828125f},
    {{360, 1280}, 0.5f, 1.0f},
};

class ViewResizeTest : public WidgetTest, public ::testing::WithParamInterface<ResizeCase> {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        view_.setDesignResolutionSize(720, 1280, ResolutionPolicy::ExactFit);
        Director::getInstance()->setView(&view_);
    }
    void TearDown() override {
        Director::getInstance()->setView(nullptr);
        WidgetTest::TearDown();
    }
    // What the desktop input does with a mouse click at a window pixel.
    void clickAtPixel(const Vec2& pixel) {
        const Vec2 world = view_.pixelToWorld(pixel);
        touchDown(world);
        touchUp(world);
    }

    View view_{"resize test", Size(720, 1280)};
};

TEST_P(ViewResizeTest, ScalesFollowTheNewSizeAndClicksStillHitTheButtonDrawnThere) {
    const ResizeCase& c = GetParam();
    EventLog log;
    // A button at design (600, 1100), towards the top right, where distortion shows most.
    ControlButton* button = addButton(scene(), Vec2(600, 1100), Size(80, 80));
    recordEvents(button, "button", log);

    view_.setFrameSize(c.frame.width, c.frame.height);

    EXPECT_FLOAT_EQ(view_.getScaleX(), c.scaleX);
    EXPECT_FLOAT_EQ(view_.getScaleY(), c.scaleY);
    // The button's centre on screen, in pixels with y down, worked out by hand;
    // then a pixel just past its right edge.
    const Vec2 centrePixel(600 * c.scaleX, c.frame.height - 1100 * c.scaleY);
    const Vec2 pastEdgePixel(641 * c.scaleX, c.frame.height - 1100 * c.scaleY);
    EXPECT_TRUE(view_.worldToPixel(Vec2(600, 1100)).fuzzyEquals(centrePixel, 1e-3f));
    clickAtPixel(centrePixel);
    clickAtPixel(pastEdgePixel);

    EXPECT_EQ(log, (EventLog{"button down", "button upInside"}));
    const Vec2 corner = view_.pixelToWorld(Vec2(0, 0));
    EXPECT_NEAR(corner.x, 0, 1e-3);
    EXPECT_NEAR(corner.y, 1280, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Frames, ViewResizeTest, ::testing::ValuesIn(kResizes));

}  // namespace
