// A player pressing control buttons: which presses are accepted, the one-button
// press gate, the events a press sends, the press sound and the zoom.

#include <functional>
#include <ostream>

#include "WidgetTestSupport.h"
#include "engine-additions/ControlButtonAdditions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace frond;
using namespace ui_test;

namespace {

// ---- Presses that are refused ---------------------------------------------------

struct RefusalCase {
    const char* description;
    // Runs after the button and its recorders are set up and just before the touch. It gets the
    // parent as well, so a case can hide the ancestor and leave the button itself visible.
    std::function<void(ControlButton* button, Node* holder)> arrange;
    // An offset of 51 has to miss the button but still hit the floor, which reaches 200 from the
    // same centre.
    Vec2 touchOffset;  // from the button's centre
};

// GoogleTest finds this overload by argument lookup and prints the description of a failing case
// instead of the raw bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.description; }

const RefusalCase kRefusals[] = {
    {"a disabled button", [](ControlButton* b, Node*) { b->setEnabled(false); }, Vec2()},
    {"an invisible button", [](ControlButton* b, Node*) { b->setVisible(false); }, Vec2()},
    {"a button with an invisible ancestor", [](ControlButton*, Node* holder) { holder->setVisible(false); }, Vec2()},
    {"a touch just outside the button", [](ControlButton*, Node*) {}, Vec2(51, 0)},
    {"a closed press gate", [](ControlButton*, Node*) { ControlButtonAdditions::setPushDownEnable(false); }, Vec2()},
};

class ButtonRefusalTest : public WidgetTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ButtonRefusalTest, TheTouchIsRefusedAndGoesOnToWhatIsBelow) {
    const RefusalCase& c = GetParam();
    EventLog log;
    // Added first, so it lies below the button, and centred on the same point, so a touch the
    // button refuses can reach it.
    ControlButton* floor = addButton(scene(), Vec2(300, 300), Size(400, 400));
    recordEvents(floor, "floor", log);
    // The floor accepts the press in most cases; silencing it means that a counted sound can come
    // just from the button.
    floor->setPlaySoundEnable(false);
    Node* holder = Node::create();
    scene()->addChild(holder);
    ControlButton* button = addButton(holder, Vec2(300, 300));
    recordEvents(button, "button", log);
    int sounds = 0;
    ControlButtonAdditions::setSoundCallback([&](const std::string&, bool) { ++sounds; });
    c.arrange(button, holder);
    // Read before the touch, because a press accepted by the floor closes the gate itself and
    // would make each case look like the closed one.
    const bool gateWasOpen = ControlButtonAdditions::isPushDownEnable();

    touchDown(Vec2(300, 300) + c.touchOffset);

    EXPECT_FALSE(button->isPushed());
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(sounds, 0);
    if (gateWasOpen) {
        // The floor below got the press instead.
        EXPECT_EQ(log, (EventLog{"floor down"}));
    } else {
        // The floor is a control button too, so the closed gate refuses it as well.
        EXPECT_TRUE(log.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, ButtonRefusalTest, ::testing::ValuesIn(kRefusals));

// ---- One button at a time -------------------------------------------------------

class ButtonPressTest : public WidgetTest {};

TEST_F(ButtonPressTest, TwoFingersOnTwoButtonsOnlyTheFirstIsPressedAndAfterItsReleaseTheOtherWorks) {
    EventLog log;
    ControlButton* left = addButton(scene(), Vec2(150, 600));
    ControlButton* right = addButton(scene(), Vec2(550, 600));
    recordEvents(left, "left", log);
    recordEvents(right, "right", log);

    touchDown(Vec2(150, 600), 0);
    // The second finger lands while the first still holds the gate, so this press is refused
    // although nothing covers the right button.
    touchDown(Vec2(550, 600), 1);
    EXPECT_TRUE(left->isPushed());
    EXPECT_FALSE(right->isPushed());
    EXPECT_FALSE(ControlButtonAdditions::isPushDownEnable());
    // The refused finger lifts first and must send nothing: the log goes from "left down" straight
    // to "left upInside".
    touchUp(Vec2(550, 600), 1);
    touchUp(Vec2(150, 600), 0);
    EXPECT_TRUE(ControlButtonAdditions::isPushDownEnable());

    tapAt(Vec2(550, 600), 1);

    EXPECT_EQ(log, (EventLog{"left down", "left upInside", "right down", "right upInside"}));
}

TEST_F(ButtonPressTest, TheReleaseDecidesBetweenUpInsideUpOutsideAndCancel) {
    EventLog log;
    ControlButton* button = addButton(scene(), Vec2(360, 640));
    recordEvents(button, "b", log);

    tapAt(Vec2(360, 640));
    touchDown(Vec2(360, 640));
    // The finger lifts 240 to the right of the centre, outside the button. The next press can be
    // accepted only if this release opened the gate again.
    touchUp(Vec2(600, 640));
    touchDown(Vec2(360, 640));
    // The point lies inside the button, so it is the cancelled touch and not the position that
    // must produce "cancel".
    Director::getInstance()->getEventDispatcher()->handleTouchCancelled(0, Vec2(360, 640));

    EXPECT_EQ(log, (EventLog{"b down", "b upInside", "b down", "b upOutside", "b down", "b cancel"}));
    EXPECT_TRUE(ControlButtonAdditions::isPushDownEnable());
}

TEST_F(ButtonPressTest, TheHighlightFollowsTheFingerOutAndBackIn) {
    EventLog log;
    ControlButton* button = addButton(scene(), Vec2(360, 640));
    recordEvents(button, "b", log);

    touchDown(Vec2(360, 640));
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(button->getState(), Control::State::Highlighted);
    // Leaving the button drops the highlight but does not end the press; the finger can still come
    // back and finish as "upInside".
    touchMove(Vec2(600, 640));
    EXPECT_FALSE(button->isHighlighted());
    // This point is 10 away from the centre on both axes, so it is inside again. One drag event is
    // expected for each crossing of the edge.
    touchMove(Vec2(370, 650));
    EXPECT_TRUE(button->isHighlighted());
    touchUp(Vec2(370, 650));

    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(log, (EventLog{"b down", "b dragOutside", "b dragInside", "b upInside"}));
}

// A press that ends without its finger lifting must not leave the gate closed.
struct InterruptionCase {
    const char* description;
    // The button may be gone when this returns, so the test must not use its pointer afterwards.
    std::function<void(ControlButton* button)> interrupt;
};

void PrintTo(const InterruptionCase& c, std::ostream* out) { *out << c.description; }

const InterruptionCase kInterruptions[] = {
    {"the button is removed from the scene", [](ControlButton* b) { b->removeFromParent(); }},
    {"the button is disabled", [](ControlButton* b) { b->setEnabled(false); }},
    {"the button's node is paused", [](ControlButton* b) { b->pause(); }},
    {"the button is removed without cleanup and dropped", [](ControlButton* b) {
         // Keeps the button alive through the removal and lets go of it when the lambda ends,
         // while the finger is still down.
         RefPtr<ControlButton> keep = b;
         b->removeFromParentAndCleanup(false);
     }},
};

class ButtonInterruptionTest : public WidgetTest, public ::testing::WithParamInterface<InterruptionCase> {};

TEST_P(ButtonInterruptionTest, ThePressGateOpensAndAnotherButtonCanBePressed) {
    EventLog log;
    ControlButton* held = addButton(scene(), Vec2(150, 600));
    ControlButton* other = addButton(scene(), Vec2(550, 600));
    recordEvents(other, "other", log);
    touchDown(Vec2(150, 600), 0);
    // Without a closed gate at this point, finding it open later would prove nothing.
    ASSERT_FALSE(ControlButtonAdditions::isPushDownEnable());

    GetParam().interrupt(held);
    // Gives the engine one frame, so an interruption may open the gate at once or during the next
    // update.
    step(1.0f / 60);

    EXPECT_TRUE(ControlButtonAdditions::isPushDownEnable());
    tapAt(Vec2(550, 600), 1);
    // The first finger lifts after its press has ended; it must add nothing to the log, which
    // holds the other button's two events.
    touchUp(Vec2(150, 600), 0);
    EXPECT_EQ(log, (EventLog{"other down", "other upInside"}));
}

INSTANTIATE_TEST_SUITE_P(Interruptions, ButtonInterruptionTest, ::testing::ValuesIn(kInterruptions));

TEST_F(ButtonPressTest, AHandlerThatRemovesItsButtonOnTouchDownLeavesTheGateOpen) {
    ControlButton* button = addButton(scene(), Vec2(360, 640));
    // The handler removes the button in the middle of its own touch-down, before the press has
    // been fully handled. The cast is valid because the sender is the button that the handler is
    // registered on.
    button->addTargetWithActionForControlEvents(
        button, [](Ref* sender, ControlEvent) { static_cast<Node*>(sender)->removeFromParent(); },
        ControlEvent::TouchDown);

    touchDown(Vec2(360, 640));
    touchUp(Vec2(360, 640));
    step(1.0f / 60);

    EXPECT_TRUE(ControlButtonAdditions::isPushDownEnable());
    // Shows that the handler did run; otherwise an ordinary press and release would pass the gate
    // check too.
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

// ---- Press sound ----------------------------------------------------------------

struct SoundCase {
    bool playSoundFlag;
    int expectedCalls;
};

class ButtonSoundTest : public WidgetTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(ButtonSoundTest, AnAcceptedPressRunsTheHookWithTheButtonSoundUnlessTheFlagIsOff) {
    std::vector<std::pair<std::string, bool>> calls;
    ControlButtonAdditions::setSoundCallback([&](const std::string& name, bool loop) { calls.emplace_back(name, loop); });
    ControlButton* button = addButton(scene(), Vec2(360, 640));
    button->setPlaySoundEnable(GetParam().playSoundFlag);

    tapAt(Vec2(360, 640));
    // Far from the button at (360, 640), so the expected count remains that of the first tap.
    tapAt(Vec2(10, 10));  // a refused press makes no sound

    // Checked before the loop, which would pass without testing anything if no call had been
    // recorded.
    ASSERT_EQ(static_cast<int>(calls.size()), GetParam().expectedCalls);
    for (const auto& [name, loop] : calls) {
        EXPECT_EQ(name, "yx_Button");
        EXPECT_FALSE(loop);
    }
}

INSTANTIATE_TEST_SUITE_P(Flag, ButtonSoundTest, ::testing::Values(SoundCase{true, 1}, SoundCase{false, 0}));

// Installs no callback of its own, so it depends on none being left over from an earlier test.
TEST_F(ButtonPressTest, WithoutAHookAPressIsSilentAndStillWorks) {
    EventLog log;
    ControlButton* button = addButton(scene(), Vec2(360, 640));
    recordEvents(button, "b", log);

    tapAt(Vec2(360, 640));

    EXPECT_EQ(log, (EventLog{"b down", "b upInside"}));
}

// ---- Zoom on touch-down ---------------------------------------------------------

struct ZoomCase {
    bool zoomOn;
    float restScale;
    // The zoom multiplies the resting scale: 0.5 becomes 0.55, not 0.6 as it would if a tenth were
    // added.
    float pressedScale;
};

class ButtonZoomTest : public WidgetTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ButtonZoomTest, APressedButtonGrowsByATenthAndShrinksBackOnRelease) {
    const ZoomCase& c = GetParam();
    ControlButton* button = addButton(scene(), Vec2(360, 640));
    button->setZoomOnTouchDown(c.zoomOn);
    button->setScale(c.restScale);

    touchDown(Vec2(360, 640));
    // The scale is compared after 0.2 seconds, so the growth has to be finished by then; the
    // release below gets the same time.
    advance(0.2f);
    EXPECT_NEAR(button->getScaleX(), c.pressedScale, 1e-4);
    EXPECT_NEAR(button->getScaleY(), c.pressedScale, 1e-4);
    touchUp(Vec2(360, 640));
    advance(0.2f);

    // The button must return to the scale it had before the press, which is 0.5 in the second case
    // and not the default 1.
    EXPECT_NEAR(button->getScaleX(), c.restScale, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Scales, ButtonZoomTest,
                         ::testing::Values(ZoomCase{true, 1.0f, 1.1f}, ZoomCase{true, 0.5f, 0.55f},
                                           ZoomCase{false, 1.0f, 1.0f}));

}  // namespace
