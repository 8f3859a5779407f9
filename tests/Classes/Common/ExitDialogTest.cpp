// The exit dialog over a running match: locked while it slides in, "QUIT" leaves
// for a new main menu and then clears the match, "STAY" closes it and the match
// goes on.

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "GameUI/Common/ExitDialog.h"
#include "GameUI/Common/MainMenuReturn.h"
#include "Scene/SceneManager.h"
#include "Service/GameService.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Layer.h"
#include "support/MainMenuStandIn.h"

using namespace frond;

namespace {

class ExitDialogTest : public dialog_test::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        GameService::getInstance()->clear();
        GameService::getInstance()->setGameType(EM_GAME_TYPE_LUDO);
        GameService::getInstance()->setIsGaming(1);
    }
    // GameService is a singleton that outlives the test, so the match must not be left in it.
    void TearDown() override {
        GameService::getInstance()->clear();
        DialogTest::TearDown();
    }

    // The player pressed the game screen's quit button.
    RefPtr<ExitDialog> openExitDialog() {
        // The handle keeps the dialog alive after it leaves the scene, so tests can still ask for
        // its parent. A failed creation is reported here and returned as null, which the callers
        // stop on.
        RefPtr<ExitDialog> dialog(ExitDialog::createInstance());
        EXPECT_NE(dialog.get(), nullptr);
        if (dialog) SceneManager::getInstance()->addNodeToScene("ExitDialog", dialog.get());
        return dialog;
    }
    // Null when the name is not found or belongs to something other than a ControlButton.
    static ControlButton* button(ExitDialog* dialog, const char* name) {
        return dynamic_cast<ControlButton*>(dialog->findDescendantByName(name));
    }
    // Read from the dialog's own timeline, so the waits in the tests follow a change of its
    // length.
    static float slideInSeconds(ExitDialog* dialog) {
        return dialog->getAnimationManager()->getSequenceDuration("TlEndConfirmIn");
    }
    static bool runningSceneShowsMainMenu() {
        Scene* running = Director::getInstance()->getRunningScene();
        return running && running->getChildByName("mainMenu");
    }

    // Rebuilt with the fixture for each test, so its count starts afresh.
    testing_support::MainMenuStandIn mainMenu;
};

TEST_F(ExitDialogTest, HasTheTwoButtonsWithOutlinedTitles) {
    RefPtr<ExitDialog> dialog = openExitDialog();
    ASSERT_TRUE(dialog);
    for (const char* name : {"okayButton", "backButton"}) {
        ControlButton* b = button(dialog.get(), name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_GE(b->getTitleTTFSizeForState(Control::State::Normal), 28.0f) << name;
        EXPECT_EQ(b->getTitleLabel()->getOutlineWidth(), 2) << name;
    }
    // The streamed text is evaluated just when the expectation fails, so front() is not reached on
    // an empty list.
    EXPECT_TRUE(log_.errors().empty()) << log_.errors().front();
}

TEST_F(ExitDialogTest, NeitherButtonWorksWhileTheDialogSlidesIn) {
    for (const char* name : {"okayButton", "backButton"}) {
        SCOPED_TRACE(name);
        RefPtr<ExitDialog> dialog = openExitDialog();
        ASSERT_TRUE(dialog);
        // Stops at 60 percent of the slide-in. The short wait after the tap gives a reaction time
        // to show before the checks.
        advance(slideInSeconds(dialog.get()) * 0.6f);
        tap(button(dialog.get(), name));
        advance(0.05f);
        EXPECT_EQ(dialog->getParent(), scene());
        EXPECT_EQ(mainMenu.built, 0);
        EXPECT_EQ(GameService::getInstance()->getIsGaming(), 1);
        // Clears the scene for the second button, which would otherwise be tried with the first
        // dialog still beneath.
        dialog->removeFromParent();
    }
}

TEST_F(ExitDialogTest, QuitRequestsTheMainMenuFirstAndClearsTheMatchSecond) {
    RefPtr<ExitDialog> dialog = openExitDialog();
    ASSERT_TRUE(dialog);
    advance(slideInSeconds(dialog.get()) + 0.05f);
    tap(button(dialog.get(), "okayButton"));
    EXPECT_EQ(mainMenu.built, 1);
    EXPECT_EQ(mainMenu.gamingWhenBuilt, 1) << "the match was cleared before the main menu was requested";
    EXPECT_EQ(GameService::getInstance()->getIsGaming(), 0);
    // The scene change takes effect at the next frame.
    EXPECT_FALSE(runningSceneShowsMainMenu());
    step(1.0f / 60);
    EXPECT_TRUE(runningSceneShowsMainMenu());
}

// No time is advanced between the taps, so the second comes before the test lets the scene change
// take effect.
TEST_F(ExitDialogTest, QuitCountsOnceHoweverOftenItIsTapped) {
    RefPtr<ExitDialog> dialog = openExitDialog();
    ASSERT_TRUE(dialog);
    advance(slideInSeconds(dialog.get()) + 0.05f);
    ControlButton* quit = button(dialog.get(), "okayButton");
    tap(quit);
    tap(quit);
    EXPECT_EQ(mainMenu.built, 1);
}

TEST_F(ExitDialogTest, StayClosesTheDialogAndTheMatchGoesOn) {
    RefPtr<ExitDialog> dialog = openExitDialog();
    ASSERT_TRUE(dialog);
    advance(slideInSeconds(dialog.get()) + 0.05f);
    tap(button(dialog.get(), "backButton"));
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(mainMenu.built, 0);
    EXPECT_EQ(GameService::getInstance()->getIsGaming(), 1);
    // The throw button lies under the dialog; a counted press shows that touches reach the game
    // again.
    tap(throwButton);
    EXPECT_EQ(throws, 1);
}

TEST_F(ExitDialogTest, QuitWithNoMainMenuToReturnToStillEndsTheMatch) {
    // With no factory, no menu can be built, yet the match must still be cleared and the dialog
    // closed, or the player would stay behind it.
    MainMenuReturn::setFactory(nullptr);
    RefPtr<ExitDialog> dialog = openExitDialog();
    ASSERT_TRUE(dialog);
    advance(slideInSeconds(dialog.get()) + 0.05f);
    tap(button(dialog.get(), "okayButton"));
    EXPECT_TRUE(log_.contains("no main menu installed"));
    EXPECT_EQ(GameService::getInstance()->getIsGaming(), 0);
    EXPECT_EQ(dialog->getParent(), nullptr) << "the screen beneath answers again";
}

}  // namespace
