// The settings panel of the main menu: sliding out and back (and its lock), the
// music and effect switches keeping the stored setting, the off-mark and the
// analytics in step, touches passing to the menu while the panel is closed and
// closing it while it is open.

#include <gtest/gtest.h>

#include "GameUI/Main/MainLayer.h"
#include "GameUI/Main/SettingDialog.h"
#include "Classes/Main/MenuFixture.h"

using namespace frond;

namespace {

using SettingsPanelTest = menu_testing::MenuPanelTest;

TEST_F(SettingsPanelTest, TheGearSlidesThePanelOutAndBack) {
    EXPECT_FALSE(panel->getIsOpen());
    // Visibility is judged through all parents, so the button counts as hidden when a node above
    // it is.
    EXPECT_FALSE(isVisibleOnScreen(named("musicControl")));
    tapNamed("settingsControl");
    // The open state changes with the press, not at the end of the slide; the lock is what shows
    // that the slide is over.
    EXPECT_TRUE(panel->getIsOpen());
    EXPECT_EQ(runningTimeline(panel), "TlSettingIn");
    tapNamed("settingsControl");  // while it slides: the panel's lock holds
    EXPECT_TRUE(panel->getIsOpen());
    ASSERT_TRUE(advanceUntil([this] { return !panel->isClick(); }, 2));
    EXPECT_TRUE(isVisibleOnScreen(named("musicControl")));
    tapNamed("settingsControl");
    EXPECT_FALSE(panel->getIsOpen());
    EXPECT_EQ(runningTimeline(panel), "TlSettingOut");
    ASSERT_TRUE(advanceUntil([this] { return !panel->isClick(); }, 2));
    EXPECT_FALSE(isVisibleOnScreen(named("musicControl")));
}

// Each switch: the button, its off-mark, the stored key, and the events for off and on.
struct Switch {
    const char* button;
    const char* mark;
    const char* key;
    // The off event comes first, matching the order in which the test presses: off, then on.
    int offEvent, onEvent;
};

class SwitchTest : public SettingsPanelTest, public testing::WithParamInterface<Switch> {};

TEST_P(SwitchTest, EachPressFlipsTheStoredSwitchAndTheMarkTogether) {
    const Switch& s = GetParam();
    openSettingsPanel();
    auto* mark = named<Sprite>(s.mark);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible()) << "everything is on at first start";
    tapNamed(s.button);
    EXPECT_EQ(settings()->getIntegerForKey(s.key), 1);
    EXPECT_TRUE(mark->isVisible());
    tapNamed(s.button);
    EXPECT_EQ(settings()->getIntegerForKey(s.key), 0);
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(eventIds(), (std::vector<int>{s.offEvent, s.onEvent}));
    EXPECT_TRUE(panel->getIsOpen()) << "its own buttons do not close the panel";
}

// Mind the key names: "sound_mute" belongs to the music button, while the button called
// "soundControl" stores "effect_mute".
INSTANTIATE_TEST_SUITE_P(MusicAndEffects, SwitchTest,
                         testing::Values(Switch{"musicControl", "musicOffIconSprite", "sound_mute", 9001, 9000},
                                         Switch{"soundControl", "soundOffIconSprite", "effect_mute", 9003, 9002}));

TEST_F(SettingsPanelTest, MusicSwitchedOffStopsTheMenuMusicAndOnStartsItAgain) {
    openSettingsPanel();
    ASSERT_EQ(SoundService::getInstance()->getCurrentMusicName(), "bg_UI");
    tapNamed("musicControl");
    EXPECT_EQ(SoundService::getInstance()->getCurrentMusicName(), "");
    tapNamed("musicControl");
    EXPECT_EQ(SoundService::getInstance()->getCurrentMusicName(), "bg_UI");
}

TEST_F(SettingsPanelTest, AMenuBuiltWithSwitchesOffShowsTheirMarks) {
    // Set through the service before the second menu is built, so the marks have to come from the
    // stored state and not from a press. Afterwards the members menu and panel still point to the
    // first menu, hence the lookups by name in the running scene.
    SoundService::getInstance()->setMusicStatus(false);
    SoundService::getInstance()->setEffectStatus(false);
    show(MainLayer::createInstance());
    EXPECT_TRUE(named<Sprite>("musicOffIconSprite")->isVisible());
    EXPECT_TRUE(named<Sprite>("soundOffIconSprite")->isVisible());
}

TEST_F(SettingsPanelTest, TheRulesButtonIsShownDisabled) {
    openSettingsPanel();
    auto* rules = named<ControlButton>("gameRulesControl");
    ASSERT_NE(rules, nullptr);
    EXPECT_FALSE(rules->isEnabled());
}

TEST_F(SettingsPanelTest, WhileClosedTouchesReachTheMenu) {
    tapNamed("toSnakeControl");
    EXPECT_EQ(menu->getGameType(), EM_GAME_TYPE_SNAKE);
}

TEST_F(SettingsPanelTest, WhileOpenATapOutsideItsButtonsClosesItAndReachesNothingElse) {
    openSettingsPanel();
    tapNamed("toSnakeControl");
    EXPECT_FALSE(panel->getIsOpen());
    EXPECT_EQ(menu->getGameType(), EM_GAME_TYPE_LUDO) << "the menu beneath did not get the tap";
    EXPECT_EQ(settings()->getIntegerForKey("mode"), 0);
}

}  // namespace
