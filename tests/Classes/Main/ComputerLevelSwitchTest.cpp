// The computer's level in the settings panel: normal until chosen, each press of
// the level switch goes easy -> normal -> hard -> easy and stores it at once, and
// a stored level the game does not know reads as normal.

#include <gtest/gtest.h>

#include "Classes/Main/MenuFixture.h"
#include "GameUI/Main/MainLayer.h"
#include "GameUI/Main/SettingDialog.h"
#include "Service/ComputerLevel.h"
#include "engine/nodes/Label.h"

using menu_testing::MenuTest;

namespace {

class ComputerLevelSwitch : public MenuTest {
protected:
    void openMenu() {
        ASSERT_NE(showMainMenu(), nullptr);
        openSettingsPanel();
    }
    std::string shown() const {
        auto* label = dynamic_cast<frond::Label*>(named("levelLabel"));
        return label ? label->getString() : "<no levelLabel>";
    }
};

TEST_F(ComputerLevelSwitch, EachPressGoesToTheNextLevelAndStoresIt) {
    openMenu();
    EXPECT_EQ(shown(), "NORMAL");
    EXPECT_FALSE(settings()->hasKey("computerLevel"));
    const struct {
        const char* label;
        int stored;
    } presses[] = {{"HARD", 2}, {"EASY", 0}, {"NORMAL", 1}};
    for (const auto& press : presses) {
        tapNamed("levelControl");
        EXPECT_EQ(shown(), press.label);
        EXPECT_EQ(settings()->getIntegerForKey("computerLevel", -1), press.stored);
    }
}

TEST_F(ComputerLevelSwitch, AStoredLevelIsShownAndAnUnknownOneReadsAsNormal) {
    const struct {
        int stored;
        ComputerLevel level;
        const char* label;
    } cases[] = {{0, ComputerLevel::Easy, "EASY"}, {2, ComputerLevel::Hard, "HARD"}, {7, ComputerLevel::Normal, "NORMAL"},
                 {-1, ComputerLevel::Normal, "NORMAL"}};
    for (const auto& c : cases) {
        settings()->setIntegerForKey("computerLevel", c.stored);
        EXPECT_EQ(computer_level::load(), c.level) << c.stored;
        openMenu();
        EXPECT_EQ(shown(), c.label) << c.stored;
    }
}

}  // namespace
