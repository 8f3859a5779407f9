// The question before the program closes, over the main menu: locked while it
// slides in, "STAY" closes it and the screen beneath answers again, "QUIT" locks
// both buttons for good (the program ends after the frame).

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "GameUI/Common/QuitDialog.h"
#include "Scene/SceneManager.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Label.h"

using namespace frond;

namespace {

class QuitDialogTest : public dialog_test::DialogTest {
protected:
    // The player pressed Escape on the main menu.
    RefPtr<QuitDialog> openQuitDialog() {
        RefPtr<QuitDialog> dialog(QuitDialog::createInstance());
        EXPECT_NE(dialog.get(), nullptr);
        if (dialog) SceneManager::getInstance()->addNodeToScene("ExitDialog", dialog.get());
        return dialog;
    }
    static ControlButton* button(QuitDialog* dialog, const char* name) {
        return dynamic_cast<ControlButton*>(dialog->findDescendantByName(name));
    }
    static float slideInSeconds(QuitDialog* dialog) {
        return dialog->getAnimationManager()->getSequenceDuration("TlQuitConfirmIn");
    }
};

TEST_F(QuitDialogTest, HasTheTwoButtonsWithOutlinedTitles) {
    RefPtr<QuitDialog> dialog = openQuitDialog();
    ASSERT_TRUE(dialog);
    for (const char* name : {"okayButton", "backButton"}) {
        ControlButton* b = button(dialog.get(), name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->getTitleLabel()->getOutlineWidth(), 2) << name;
    }
    EXPECT_TRUE(log_.errors().empty()) << log_.errors().front();
}

TEST_F(QuitDialogTest, StayDoesNothingWhileTheDialogSlidesInThenClosesIt) {
    RefPtr<QuitDialog> dialog = openQuitDialog();
    ASSERT_TRUE(dialog);
    advance(slideInSeconds(dialog.get()) * 0.6f);
    tap(button(dialog.get(), "backButton"));
    EXPECT_EQ(dialog->getParent(), scene()) << "closed while still sliding in";

    advance(slideInSeconds(dialog.get()) * 0.4f + 0.05f);
    tap(button(dialog.get(), "backButton"));
    EXPECT_EQ(dialog->getParent(), nullptr);
    tap(throwButton);
    EXPECT_EQ(throws, 1) << "the screen beneath answers again";
}

TEST_F(QuitDialogTest, OnceQuitIsTappedStayNoLongerCloses) {
    RefPtr<QuitDialog> dialog = openQuitDialog();
    ASSERT_TRUE(dialog);
    advance(slideInSeconds(dialog.get()) + 0.05f);
    tap(button(dialog.get(), "okayButton"));
    EXPECT_TRUE(dialog->isClick());
    tap(button(dialog.get(), "backButton"));
    EXPECT_EQ(dialog->getParent(), scene());
}

}  // namespace
