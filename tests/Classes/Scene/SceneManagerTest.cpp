// SceneManager: depths of registered kinds, isNodeAlreadyAdded, popScene.

#include <gtest/gtest.h>

#include "Scene/SceneManager.h"
#include "UiBase/UiDialog.h"
#include "UiBase/UiLayer.h"
#include "support/EngineFixture.h"

using namespace frond;

namespace {

// Drives the scene manager with small stub dialogs and layers and reads the outcome from the
// running scene. The kind string handed to addNodeToScene decides a node's depth, while
// isNodeAlreadyAdded goes by C++ type, so the stubs only have to be distinct types. The manager is
// a singleton, so whatever a test sets on it has to be undone before the test ends.
class ResultDialog : public UiDialog {
public:
    FROND_CREATE_FUNC(ResultDialog)
};
class OtherDialog : public UiDialog {
public:
    FROND_CREATE_FUNC(OtherDialog)
};
class Screen : public UiLayer {
public:
    FROND_CREATE_FUNC(Screen)
};

class SceneManagerTest : public testing_support::EngineTest {};

TEST_F(SceneManagerTest, RegisteredKindsGoAtTheirDepths) {
    struct Case {
        const char* kind;
        int depth;
    };
    // The last three rows all expect 0: a name that is not a kind gets the same depth as the
    // ordinary dialogs, not an error.
    for (const Case& c : {Case{"TipsCell", 20}, Case{"GuideDialog", 79}, Case{"TalkDialog", 80},
                          Case{"LoadingLayer", 81}, Case{"PauseDialog", 91}, Case{"CommonDialog", 0},
                          Case{"WinAndLoseDialog", 0}, Case{"NotAKind", 0}}) {
        EXPECT_EQ(SceneManager::getInstance()->getLayerZOrder(c.kind), c.depth) << c.kind;
    }
}

TEST_F(SceneManagerTest, PauseDialogDrawsAboveLaterDialogsOfLowerDepth) {
    SceneManager* manager = SceneManager::getInstance();
    Node* pause = Node::create();
    manager->addNodeToScene("PauseDialog", pause);
    Node* loading = Node::create();
    manager->addNodeToScene("LoadingLayer", loading);
    Node* common1 = Node::create();
    Node* common2 = Node::create();
    manager->addNodeToScene("CommonDialog", common1);
    manager->addNodeToScene("CommonDialog", common2);
    const auto& children = scene()->getChildren();
    ASSERT_EQ(children.size(), 4u);
    // Added in the order 91, 81, 0, 0, the nodes must come back as 0, 0, 81, 91.
    EXPECT_EQ(children[0], common1);
    EXPECT_EQ(children[1], common2);  // the later one on top among equals
    EXPECT_EQ(children[2], loading);
    EXPECT_EQ(children[3], pause);
}

TEST_F(SceneManagerTest, IsNodeAlreadyAddedFindsTheFirstMatch) {
    SceneManager* manager = SceneManager::getInstance();
    EXPECT_EQ(manager->isNodeAlreadyAdded<ResultDialog>(), nullptr);
    ResultDialog* result = ResultDialog::create();
    manager->addNodeToScene("WinAndLoseDialog", result);
    // A dialog of another type and a second ResultDialog follow, so the lookup must skip by type
    // and still return the first one added.
    manager->addNodeToScene("CommonDialog", OtherDialog::create());
    manager->addNodeToScene("WinAndLoseDialog", ResultDialog::create());
    EXPECT_EQ(manager->isNodeAlreadyAdded<ResultDialog>(), result);
    // Asking for the base class matches derived dialogs too; which one is found is left open.
    EXPECT_NE(manager->isNodeAlreadyAdded<UiDialog>(), nullptr);
}

TEST_F(SceneManagerTest, PopOfAScreenThatDoesNotPopGoesToAFreshMainMenu) {
    SceneManager* manager = SceneManager::getInstance();
    Screen* menu = nullptr;
    // The factory writes to the local variable menu by reference, so it must be cleared again at
    // the end of this test.
    manager->setMainMenuFactory([&]() -> Layer* {
        menu = Screen::create();
        return menu;
    });
    Screen* game = Screen::create();
    game->setIsPopScene(0);
    manager->replaceScene(game);
    step(0.016f);
    manager->popScene();
    step(0.016f);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Director::getInstance()->getRunningScene()->getChildren().front(), menu);
    // A depth of one shows that the menu took the game's place and was not stacked on top of it.
    EXPECT_EQ(Director::getInstance()->getSceneStackSize(), 1u);
    manager->setMainMenuFactory(nullptr);
}

}  // namespace
