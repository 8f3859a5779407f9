// UI scripts on a game screen: a layout-backed screen keeps its timeline
// manager itself, and the game's script settings let wait-timeline find it.

#include <gtest/gtest.h>

#include <algorithm>

#include "App/GameScriptSettings.h"
#include "Scene/SceneFactory.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLayer.h"
#include "UiBase/UiLoader.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/nodes/Label.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineFixture.h"

using namespace frond;

namespace {

// A screen that is its own member binder and timeline delegate: loading binds the label, and the
// end of a timeline writes the "ready" that the script expects.
class ScriptGameScreen : public UiLayer, public LayoutMemberBinder, public TimelineManagerDelegate {
public:
    FROND_CREATE_FUNC(ScriptGameScreen)
    bool onAssignLayoutMember(Ref* target, const char* memberName, Node* node) override {
        if (target != this) return false;
        UI_BIND_MEMBER("statusLabel", Label*, statusLabel);
        return false;
    }
    // Reacts to whichever timeline ends, without looking at the name, and needs `statusLabel` to
    // be bound by then.
    void completedAnimationSequenceNamed(const char* name) override { statusLabel->setString("ready"); }
    Label* statusLabel = nullptr;
};

class GameScriptTest : public testing_support::EngineTest {
protected:
    const std::string fixtures_ = BRACKENFOLD_TEST_FIXTURES "/script";
    void SetUp() override {
        EngineTest::SetUp();
        // The fixture folder has to be on the search path before the screen is loaded from it
        // below.
        FileUtils::getInstance()->addSearchPath(fixtures_, true);
        auto* screen = dynamic_cast<ScriptGameScreen*>(SceneFactory::getLayer(
            "ScriptGameScreen", {{"ScriptGameScreen", UiLoader<ScriptGameScreen>::loader()}}));
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->getAnimationManager(), nullptr);
        // Without this the end of the timeline would not reach the screen, and the label would
        // never turn to "ready".
        screen->getAnimationManager()->setDelegate(screen);
        scene()->addChild(screen);
    }
    void TearDown() override {
        auto paths = FileUtils::getInstance()->getSearchPaths();
        // Takes out the fixture folder alone and keeps the other search paths in their order.
        paths.erase(std::remove(paths.begin(), paths.end(), fixtures_), paths.end());
        FileUtils::getInstance()->setSearchPaths(paths);
        EngineTest::TearDown();
    }
    UiScriptRunner::Status run(UiScriptSettings settings, std::string& failure) {
        settings.print = [](log::Level, const std::string&) {};
        UiScriptRunner runner(parseUiScript("wait-timeline statusLabel TlIn 2\nexpect-text statusLabel \"ready\"\n", "g.txt").script,
                              std::move(settings));
        runner.attach();
        // At most 300 steps of 1/60 s, that is 5 s of game time. A script that never ends comes
        // back as Running, which fails either test instead of looping forever.
        for (int frame = 0; frame < 300 && runner.getStatus() == UiScriptRunner::Status::Running; ++frame) step(1.0f / 60);
        failure = runner.getFailure();
        return runner.getStatus();
    }
};

TEST_F(GameScriptTest, WaitTimelineFindsTheScreensOwnTimelines) {
    std::string failure;
    EXPECT_EQ(run(gameScriptSettings(), failure), UiScriptRunner::Status::Passed) << failure;
}

// The counterpart of the test above: same screen and script, but default settings, so the
// different result comes from `gameScriptSettings` alone.
TEST_F(GameScriptTest, WithoutTheGamesSettingsTheScreensTimelinesAreNotFound) {
    std::string failure;
    EXPECT_EQ(run(UiScriptSettings{}, failure), UiScriptRunner::Status::Failed);
    EXPECT_NE(failure.find("no layout around the node has a timeline \"TlIn\""), std::string::npos) << failure;
}

}  // namespace
