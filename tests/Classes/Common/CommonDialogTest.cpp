// The short notice: it pops in, blocks the screen beneath, and goes one second
// after its own entry timeline, also when a second notice comes right after it.

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "GameUI/Common/CommonDialog.h"
#include "Scene/SceneManager.h"
#include "engine/base/RefPtr.h"

using namespace frond;

namespace {

class CommonDialogTest : public dialog_test::DialogTest {
protected:
    // Shows a notice the way the room dialog and the theme shop do.
    RefPtr<CommonDialog> showNotice() {
        RefPtr<CommonDialog> notice(CommonDialog::createInstance());
        EXPECT_NE(notice.get(), nullptr);
        if (notice) SceneManager::getInstance()->addNodeToScene("CommonDialog", notice.get());
        return notice;
    }
    static float entrySeconds(CommonDialog* notice) {
        return notice->getAnimationManager()->getSequenceDuration("TlDialogIn");
    }
};

TEST_F(CommonDialogTest, LoadsWithItsEntryTimelinePlaying) {
    RefPtr<CommonDialog> notice = showNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->getAnimationManager()->getRunningSequenceName(), "TlDialogIn");
    EXPECT_NE(notice->getChildByTag(1), nullptr) << "the panel";
    EXPECT_NE(dynamic_cast<LayerColor*>(notice->getChildByTag(2)), nullptr) << "the dimmer";
    EXPECT_TRUE(log_.errors().empty()) << log_.errors().front();
}

TEST_F(CommonDialogTest, TwoNoticesInQuickSuccessionEachGoOneSecondAfterTheirOwnEntry) {
    RefPtr<CommonDialog> first = showNotice();
    advance(0.2f);
    RefPtr<CommonDialog> second = showNotice();
    ASSERT_TRUE(first && second);
    const float entry = entrySeconds(first.get());
    ASSERT_GT(entry, 0.0f);

    // Both are up, the second drawn over the first.
    const std::vector<Node*>& children = scene()->getChildren();
    auto indexOf = [&](Node* node) { return std::find(children.begin(), children.end(), node) - children.begin(); };
    ASSERT_EQ(first->getParent(), scene());
    ASSERT_EQ(second->getParent(), scene());
    EXPECT_LT(indexOf(first.get()), indexOf(second.get()));

    // The first goes at entry + 1 s after it was shown, the second 0.2 s later.
    advance(entry + 1.0f - 0.2f - 0.05f);
    EXPECT_EQ(first->getParent(), scene());
    EXPECT_EQ(second->getParent(), scene());
    advance(0.1f);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), scene());
    advance(0.2f);
    EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(CommonDialogTest, BlocksTheScreenUntilItHasGone) {
    RefPtr<CommonDialog> notice = showNotice();
    ASSERT_TRUE(notice);
    advance(0.5f);
    tapAllOverTheScreen();
    EXPECT_EQ(throws, 0);
    EXPECT_EQ(screenTouches, 0);

    advance(1.0f);
    ASSERT_EQ(notice->getParent(), nullptr);
    tapAllOverTheScreen();
    EXPECT_EQ(throws, 1);
    EXPECT_GT(screenTouches, 0);
}

TEST_F(CommonDialogTest, ANoticeOffTheSceneWaitsForItsEntry) {
    // A notice built but not shown yet does not count its second.
    RefPtr<CommonDialog> notice(CommonDialog::createInstance());
    ASSERT_TRUE(notice);
    advance(3.0f);
    SceneManager::getInstance()->addNodeToScene("CommonDialog", notice.get());
    advance(entrySeconds(notice.get()) + 0.9f);
    EXPECT_EQ(notice->getParent(), scene());
    advance(0.2f);
    EXPECT_EQ(notice->getParent(), nullptr);
}

}  // namespace
