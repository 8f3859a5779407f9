// Buttons in layouts: handlers resolved by name, a dialog that takes every touch
// its own buttons do not, and the press gate reopened when a screen leaves while
// one of its buttons is held.

#include <gtest/gtest.h>

#include "Scene/SceneFactory.h"
#include "Scene/SceneManager.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiDialog.h"
#include "UiBase/UiLayer.h"
#include "UiBase/UiLoader.h"
#include "engine-additions/ControlButtonAdditions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "support/EngineFixture.h"

using namespace frond;

namespace {

// The tests load this dialog from a layout file, which names its buttons and their handlers as
// text. While loading, the dialog is asked to turn those names into members and methods, and it
// counts the calls that later arrive. The other tests in the fixture build on that: touches that
// must not pass through the dialog, and a press interrupted by a change of screen.
class TestDialog : public UiDialog, public LayoutSelectorResolver, public LayoutMemberBinder {
public:
    FROND_CREATE_FUNC(TestDialog)
    bool onAssignLayoutMember(Ref* target, const char* memberName, Node* node) override {
        if (target != this) return false;
        UI_BIND_MEMBER("okButton", ControlButton*, okButton);
        UI_BIND_MEMBER("strayButton", ControlButton*, strayButton);
        // False tells the caller that the name was not taken here.
        return false;
    }
    ControlHandler onResolveControlSelector(Ref* target, const char* selectorName) override {
        if (target != this) return nullptr;
        UI_BIND_HANDLER("onOkay", onOkay);
        // An unknown selector gives no handler instead of failing, so a button whose handler is
        // missing still loads.
        return nullptr;
    }
    void onOkay(Ref*, ControlEvent event) {
        ++okays;
        lastEvent = event;
    }
    ControlButton* okButton = nullptr;
    ControlButton* strayButton = nullptr;
    int okays = 0;
    // The starting value differs from the TouchUpInside that the test expects, so a match proves
    // the handler received it.
    ControlEvent lastEvent = ControlEvent::TouchDown;
};

class PlainScreen : public UiLayer {
public:
    FROND_CREATE_FUNC(PlainScreen)
};

class ButtonLayoutTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The search paths belong to a singleton, so TearDown has to take this one out again.
        FileUtils::getInstance()->addSearchPath(BRACKENFOLD_TEST_FIXTURES "/layout", true);
        // The press gate is static and shared by all buttons. A test that ended with a button held
        // would leave it closed, and taps in the next test would do nothing.
        ControlButtonAdditions::setPushDownEnable(true);
    }
    void TearDown() override {
        auto paths = FileUtils::getInstance()->getSearchPaths();
        paths.erase(std::remove(paths.begin(), paths.end(), std::string(BRACKENFOLD_TEST_FIXTURES "/layout")), paths.end());
        FileUtils::getInstance()->setSearchPaths(paths);
        ControlButtonAdditions::setPushDownEnable(true);
        EngineTest::TearDown();
    }
    static TestDialog* loadDialog() {
        // The cast gives null both when nothing was loaded and when the root is of another class,
        // so callers check the result before using it.
        return dynamic_cast<TestDialog*>(SceneFactory::getLayer("Buttons.ccbi", "TestDialog", UiLoader<TestDialog>::loader()));
    }
    // A listener on the screen below, counting the touches that reach it.
    void addScreenCounter() {
        Node* below = Node::create();
        below->setContentSize(Size(720, 1280));
        // This node must be added before the dialog. Touches go by scene order, front to back, so
        // the dialog added later is asked first.
        scene()->addChild(below);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch*, Event*) {
            ++screenTouches;
            // Returning true claims the touch. The count has already gone up by then, so it covers
            // each touch that gets this far.
            return true;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
    }
    int screenTouches = 0;
};

TEST_F(ButtonLayoutTest, TappingAButtonCallsTheHandlerNamedInTheLayout) {
    TestDialog* dialog = loadDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->okButton, nullptr);
    scene()->addChild(dialog);
    tap(dialog->okButton);
    EXPECT_EQ(dialog->okays, 1);
    EXPECT_EQ(dialog->lastEvent, ControlEvent::TouchUpInside);
    tap(dialog->strayButton);  // its handler name resolves to nothing: the button does nothing
    EXPECT_EQ(dialog->okays, 1);
}

TEST_F(ButtonLayoutTest, DialogTakesEveryTouchItsButtonsDoNot) {
    addScreenCounter();
    TestDialog* dialog = loadDialog();
    ASSERT_NE(dialog, nullptr);
    scene()->addChild(dialog);
    tap(dialog->okButton);
    tapAt(Vec2(50, 50));      // empty part of the dialog
    tapAt(Vec2(700, 1260));
    EXPECT_EQ(dialog->okays, 1);
    // This covers all three taps, the one on the button included: neither the button nor the empty
    // areas let a touch through.
    EXPECT_EQ(screenTouches, 0);
}

TEST_F(ButtonLayoutTest, LeavingScreenReopensThePressGateForTheNextScreen) {
    PlainScreen* screen = PlainScreen::create();
    TestDialog* dialog = loadDialog();
    ASSERT_NE(dialog, nullptr);
    screen->addChild(dialog);
    SceneManager::getInstance()->replaceScene(screen);
    // The change of scene needs a frame to take effect; until then the dialog is not in the
    // running scene and cannot be touched.
    step(0.016f);
    // The position is read now because the dialog leaves with its screen before the finger lifts.
    const Vec2 held = worldCentreOf(dialog->okButton);
    touchDown(held);
    EXPECT_FALSE(ControlButtonAdditions::isPushDownEnable());

    // The held button's screen is replaced before the finger lifts.
    PlainScreen* next = PlainScreen::create();
    TestDialog* nextDialog = loadDialog();
    next->addChild(nextDialog);
    SceneManager::getInstance()->replaceScene(next);
    step(0.016f);
    // The gate closed at the press and would normally open at the lift. The old button will not
    // see that lift, so leaving the screen has to open the gate, or the new screen's buttons would
    // stay dead.
    EXPECT_TRUE(ControlButtonAdditions::isPushDownEnable());
    touchUp(held);  // the old screen is gone: the lift reaches nobody
    tap(nextDialog->okButton);
    // Both dialogs come from the same layout, so the lift fell where the new button is. A count of
    // exactly 1 shows that the tap was taken and the stray lift was not.
    EXPECT_EQ(nextDialog->okays, 1);
}

}  // namespace
