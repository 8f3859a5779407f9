// The layout-backed bases: dialogs that swallow touches and scale their panel
// once, the click lock, clickCloseNode, the close call-back.

#include <gtest/gtest.h>

#include "Service/UiService.h"
#include "UiBase/UiCell.h"
#include "UiBase/UiDialog.h"
#include "UiBase/UiLayer.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "support/EngineFixture.h"

using namespace frond;

namespace {

// Checks the shared behaviour of dialogs and cells with bare subclasses that add nothing of their
// own. Tests that depend on the screen shape install a temporary view, which also clears the
// cached scales, so the values read afterwards belong to that view. The view has to be in place
// before a dialog enters the scene or a scale is read. Touch tests count what arrives at a node
// lying below the dialog.
class PlainDialog : public UiDialog {
public:
    FROND_CREATE_FUNC(PlainDialog)
};

class PlainCell : public UiCell {
public:
    FROND_CREATE_FUNC(PlainCell)
};

// A view of another aspect ratio installed for one test.
class ScopedView {
public:
    // The design size stays 720 x 1280 whatever the frame is, so only the aspect ratio of the
    // frame changes from test to test.
    ScopedView(float w, float h) : view_("test", Size(w, h)) {
        view_.setDesignResolutionSize(720, 1280, ResolutionPolicy::ExactFit);
        // Has to be read before setView replaces it, or there would be nothing to go back to.
        previous_ = Director::getInstance()->getOpenGLView();
        Director::getInstance()->setView(&view_);
        // The scales are kept between reads, so values worked out for the previous view have to be
        // dropped.
        UiService::getInstance()->cleanSmallScale();
        UiService::getInstance()->cleanBigScale();
    }
    ~ScopedView() {
        // The director holds a pointer to view_, so the old view must be back in place before this
        // object and its member are destroyed.
        Director::getInstance()->setView(previous_);
        UiService::getInstance()->cleanSmallScale();
        UiService::getInstance()->cleanBigScale();
    }

private:
    View view_;
    View* previous_ = nullptr;
};

class UiBaseTest : public testing_support::EngineTest {
protected:
    // A touch listener on the screen below the dialogs, counting what reaches it.
    int addScreenCounter() {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch*, Event*) {
            ++screenTouches;
            return true;
        };
        Node* screen = Node::create();
        screen->setContentSize(Size(720, 1280));
        scene()->addChild(screen);
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
        return 0;
    }
    int screenTouches = 0;
};

// The first tap proves that the counter works. The two after it, at different places, must leave
// it at 1 once the dialog is on top.
TEST_F(UiBaseTest, DialogSwallowsEveryTouchBeneathIt) {
    addScreenCounter();
    tapAt(Vec2(100, 100));
    EXPECT_EQ(screenTouches, 1);
    scene()->addChild(PlainDialog::create());
    tapAt(Vec2(100, 100));
    tapAt(Vec2(700, 1200));
    EXPECT_EQ(screenTouches, 1);
}

TEST_F(UiBaseTest, DialogScalesItsPanelAndDimmerOnlyOnItsFirstEntry) {
    ScopedView tall(1080, 2340);
    PlainDialog* dialog = PlainDialog::create();
    // Keeps the dialog alive through removeFromParent, so that the same object can enter the scene
    // a second time.
    dialog->retain();
    Node* panel = Node::create();
    // The last argument is the tag, and the dialog tells its children apart by it: the node tagged
    // 1 is expected to get the small scale and the one tagged 2 the big scale.
    dialog->addChild(panel, 0, 1);
    LayerColor* dimmer = LayerColor::create(Color4B(0, 0, 0, 128));
    dialog->addChild(dimmer, 0, 2);
    scene()->addChild(dialog);
    const std::vector<float> small = UiService::getInstance()->getSmallScreenScale();
    const std::vector<float> big = UiService::getInstance()->getBigScreenScale();
    EXPECT_FLOAT_EQ(panel->getScaleX(), small[0]);
    EXPECT_FLOAT_EQ(panel->getScaleY(), small[1]);
    EXPECT_FLOAT_EQ(dimmer->getScaleX(), big[0]);
    EXPECT_FLOAT_EQ(dimmer->getScaleY(), big[1]);
    dialog->removeFromParent();
    scene()->addChild(dialog);
    // Scaling again on the second entry would give about 0.8205 x 0.8205 = 0.673 instead of
    // 0.8205.
    EXPECT_FLOAT_EQ(panel->getScaleY(), small[1]);
    dialog->release();
}

// With a delay of 0.1 s the lock must still hold after 0.05 s and be gone after 0.1 s.
TEST_F(UiBaseTest, ClickLockClearsAfterTheDelay) {
    PlainCell* cell = PlainCell::create();
    scene()->addChild(cell);
    cell->setIsClick(true);
    cell->setClickEnableDelay(0.1f);
    step(0.05f);
    EXPECT_TRUE(cell->isClick());
    step(0.05f);
    EXPECT_FALSE(cell->isClick());
}

// The panel starts at (160, 440) and counts as 400 wide and 400 x 0.8205 = 328 high, so it covers
// x from 160 to 560 and y from 440 to 768. The point at y = 760 is inside; y = 780 is outside,
// although the unscaled panel would reach 840. A null panel gives false, so it never asks for a
// close.
TEST_F(UiBaseTest, ClickCloseNodeUsesTheScreenScaleOfThePanel) {
    ScopedView tall(1080, 2340);  // small scale [1, 0.8205]
    PlainDialog* dialog = PlainDialog::create();
    Node* panel = Node::create();
    panel->setContentSize(Size(400, 400));
    panel->setPosition(160, 440);
    dialog->addChild(panel);
    scene()->addChild(dialog);
    EXPECT_FALSE(dialog->clickCloseNode(panel, Vec2(360, 640)));
    EXPECT_FALSE(dialog->clickCloseNode(panel, Vec2(160 + 399, 440 + 320)));  // within 400 x 0.82 in y
    EXPECT_TRUE(dialog->clickCloseNode(panel, Vec2(360, 440 + 340)));         // beyond the scaled height
    EXPECT_TRUE(dialog->clickCloseNode(panel, Vec2(100, 640)));
    EXPECT_FALSE(dialog->clickCloseNode(nullptr, Vec2(100, 640)));
}

TEST_F(UiBaseTest, CloseCallbackRunsOnceWhenTheObjectGoes) {
    int calls = 0;
    {
        PlainCell* cell = PlainCell::create();
        cell->setCloseCallback([&] { ++calls; });
        scene()->addChild(cell);
        cell->removeFromParent();
        // Lets a frame pass so that the cell is freed inside this block, while the counter
        // captured by reference still exists.
        step(0.016f);
    }
    EXPECT_EQ(calls, 1);
}

// A frame size with the x and y factors expected for the small and the big scale.
struct ScaleCase {
    float w, h;
    float small0, small1, big0, big1;
};

class ScreenScales : public UiBaseTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(ScreenScales, MatchTheExamples) {
    const ScaleCase& c = GetParam();
    ScopedView view(c.w, c.h);
    const std::vector<float> small = UiService::getInstance()->getSmallScreenScale();
    const std::vector<float> big = UiService::getInstance()->getBigScreenScale();
    EXPECT_NEAR(small[0], c.small0, 1e-4);
    EXPECT_NEAR(small[1], c.small1, 1e-4);
    EXPECT_NEAR(big[0], c.big0, 1e-4);
    EXPECT_NEAR(big[1], c.big1, 1e-4);
}

// The factors compare the stretch of the two axes. For 1080 x 1800, x stretches by 1.5 and y by
// 1.40625, which gives 0.9375 and its inverse 1.0667. For 1080 x 2340, y stretches by 1.828, which
// gives 0.8205 and 1.2188. The 1080 x 2000 row expects 0.96 in both pairs.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenScales,
                         testing::Values(ScaleCase{720, 1280, 1, 1, 1, 1},
                                         ScaleCase{1080, 1800, 0.9375f, 1, 1, 1.0667f},
                                         ScaleCase{1080, 2340, 1, 0.8205f, 1.2188f, 1},
                                         ScaleCase{1080, 2000, 1, 0.96f, 1, 0.96f}));

}  // namespace
