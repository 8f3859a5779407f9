// The engine's press hooks: what an app installs decides whether a button may be
// pressed and what a press sets off; the game's gate is one such app.

#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "engine-additions/ControlButtonAdditions.h"
#include "engine/ui/ControlButton.h"

using namespace frond;

namespace {

class PressHooksTest : public ui_test::WidgetTest {
protected:
    void TearDown() override {
        ControlButtonAdditions::install();  // the game's gate back for the other tests
        WidgetTest::TearDown();
    }
};

TEST_F(PressHooksTest, TheInstalledHooksDecideAndHearEveryPress) {
    int mayPressAsked = 0, pressed = 0, ended = 0, sounds = 0;
    bool allow = false;
    ControlButton::setPressHooks({[&] { ++mayPressAsked; return allow; }, [&] { ++pressed; }, [&] { ++ended; },
                                  [&] { ++sounds; }});
    ControlButton* button = ui_test::addButton(scene(), Vec2(100, 100));
    int taps = 0;
    button->addTargetWithActionForControlEvents(button, [&](Ref*, ControlEvent) { ++taps; }, ControlEvent::TouchUpInside);

    tapAt(Vec2(100, 100));
    EXPECT_EQ(taps, 0) << "refused by the app's hook";
    EXPECT_EQ(pressed + sounds, 0);
    allow = true;
    tapAt(Vec2(100, 100));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(mayPressAsked, 2);
}

TEST_F(PressHooksTest, WithoutHooksEveryButtonMayBePressed) {
    ControlButton::setPressHooks({});
    ControlButton* button = ui_test::addButton(scene(), Vec2(100, 100));
    int taps = 0;
    button->addTargetWithActionForControlEvents(button, [&](Ref*, ControlEvent) { ++taps; }, ControlEvent::TouchUpInside);
    tapAt(Vec2(100, 100));
    tapAt(Vec2(100, 100));
    EXPECT_EQ(taps, 2);
}

}  // namespace
