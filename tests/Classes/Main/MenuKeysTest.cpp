// Escape on the main menu, as the desktop keys handle it: with the settings panel
// slid in (a dialog that takes no touch then) it asks before quitting, and a
// second Escape stays; with the panel slid out it closes the panel, the way a tap
// beside the panel does, and asks nothing.

#include <gtest/gtest.h>

#include "App/KeyShortcuts.h"
#include "Classes/Main/MenuFixture.h"
#include "GameUI/Common/QuitDialog.h"
#include "GameUI/Main/MainLayer.h"
#include "GameUI/Main/SettingDialog.h"

using namespace frond;
using menu_testing::MenuPanelTest;

namespace {

class MenuKeysTest : public MenuPanelTest {
protected:
    void press(KeyCode key) {
        KeyShortcuts::press(key);
        step(1.0f / 60);
    }
};

TEST_F(MenuKeysTest, EscapeAsksBeforeQuittingAndEscapeAgainStays) {
    press(KeyCode::Back);
    QuitDialog* ask = find<QuitDialog>();
    ASSERT_NE(ask, nullptr) << "no question before quitting";
    ASSERT_TRUE(advanceUntil([ask] { return !ask->isClick(); }, 2)) << "the dialog never finished sliding in";
    press(KeyCode::Back);
    EXPECT_EQ(find<QuitDialog>(), nullptr);
    EXPECT_EQ(find<MainLayer>(), menu) << "staying keeps the menu";
}

TEST_F(MenuKeysTest, EscapeClosesTheOpenSettingsPanelWithoutAsking) {
    openSettingsPanel();
    press(KeyCode::Back);
    EXPECT_FALSE(panel->getIsOpen());
    EXPECT_EQ(find<QuitDialog>(), nullptr);
}

}  // namespace
