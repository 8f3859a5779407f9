// Director: scene changes take effect at the next frame; the frame loop stops and
// restarts; fast mode jumps to the next timer; the view's exact-fit scales.

#include <gtest/gtest.h>

#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace frond;

namespace {

// Drives the shared Director frame by frame and checks the result through a journal that the
// scenes write as they enter, exit and are cleaned up. Replacing, pushing or popping a scene is
// only a request, carried out by the next step, so the tests step before they expect the new scene
// to be running. Two tests put timers on the fixture's own scene instead, to see how a stopped or
// a fast clock treats them. The view cases at the end use no Director: they build a View for a
// given frame size and compare its scales with worked values.
class JournalScene : public Scene {
public:
    FROND_CREATE_FUNC(JournalScene)
    std::vector<std::string>* journal = nullptr;
    void onEnter() override {
        Scene::onEnter();
        journal->push_back("enter " + getName());
    }
    void onExit() override {
        journal->push_back("exit " + getName());
        Scene::onExit();
    }
    void cleanup() override {
        journal->push_back("cleanup " + getName());
        Scene::cleanup();
    }
};

class DirectorTest : public testing_support::EngineTest {
protected:
    // The name and the journal are set before the Director gets the scene, because the hooks write
    // through the journal pointer without a null test and put the name in their lines.
    JournalScene* makeScene(const std::string& name) {
        JournalScene* s = JournalScene::create();
        s->setName(name);
        s->journal = &journal;
        return s;
    }
    std::vector<std::string> journal;
};

TEST_F(DirectorTest, ReplaceTakesEffectAtTheStartOfTheNextFrame) {
    Director* director = Director::getInstance();
    JournalScene* first = makeScene("first");
    director->replaceScene(first);
    EXPECT_NE(director->getRunningScene(), first);
    step(0.016f);
    EXPECT_EQ(director->getRunningScene(), first);
    JournalScene* second = makeScene("second");
    director->replaceScene(second);
    EXPECT_EQ(director->getRunningScene(), first);
    step(0.016f);
    EXPECT_EQ(director->getRunningScene(), second);
    // The old scene's exit and cleanup both come before the new scene's enter. The second scene
    // has no exit line, as it is still running.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter first", "exit first", "cleanup first", "enter second"}));
}

TEST_F(DirectorTest, PushSuspendsAndPopResumes) {
    Director* director = Director::getInstance();
    JournalScene* base = makeScene("base");
    director->replaceScene(base);
    step(0.016f);
    JournalScene* top = makeScene("top");
    director->pushScene(top);
    step(0.016f);
    EXPECT_EQ(director->getRunningScene(), top);
    director->popScene();
    step(0.016f);
    EXPECT_EQ(director->getRunningScene(), base);
    // A push gives the covered scene an exit but no cleanup, since it stays on the stack to run
    // again; the popped scene gets both. That is why the base enters twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter base", "exit base", "enter top", "exit top", "cleanup top",
                                                 "enter base"}));
}

TEST_F(DirectorTest, PopToRootEndsEverySceneAboveTheRoot) {
    Director* director = Director::getInstance();
    director->replaceScene(makeScene("root"));
    step(0.016f);
    director->pushScene(makeScene("a"));
    step(0.016f);
    director->pushScene(makeScene("b"));
    step(0.016f);
    director->popToRootScene();
    step(0.016f);
    EXPECT_EQ(director->getRunningScene()->getName(), "root");
    EXPECT_EQ(director->getSceneStackSize(), 1u);
}

TEST_F(DirectorTest, StoppedFrameLoopRunsNoTimersOrActions) {
    Director* director = Director::getInstance();
    int calls = 0;
    scene()->scheduleOnce([&](float) { ++calls; }, 0.5f, "wait");
    step(0.25f);
    director->stopAnimation();
    // These stopped frames offer 2.5 s, five times the timer's delay, and none of it counts. The
    // timer still stands at 0.25 s, so one step of 0.25 s after the restart brings it to 0.5.
    for (int i = 0; i < 10; ++i) director->mainLoop(0.25f);
    EXPECT_EQ(calls, 0);
    director->startAnimation();
    step(0.25f);
    EXPECT_EQ(calls, 1);
}

TEST_F(DirectorTest, FastClockJumpsStraightToTheNextTimer) {
    Director* director = Director::getInstance();
    director->setClockMode(Director::ClockMode::Fast);
    std::vector<double> firedAt;
    scene()->scheduleOnce([&](float) { firedAt.push_back(director->getTotalTime()); }, 30.0f, "turn");
    scene()->scheduleOnce([&](float) { firedAt.push_back(director->getTotalTime()); }, 2.5f, "ai");
    const double start = director->getTotalTime();
    // The frame time passed is 0 because the fast clock picks its own step: 2.5 s to the nearer
    // timer, then the remaining 27.5 s to the one at 30. The later timer was scheduled first, so
    // the firing order comes from the due times.
    director->mainLoop(0);
    director->mainLoop(0);
    ASSERT_EQ(firedAt.size(), 2u);
    EXPECT_NEAR(firedAt[0] - start, 2.5, 1e-6);
    EXPECT_NEAR(firedAt[1] - start, 30.0, 1e-5);
}

struct ExactFitCase {
    float frameW, frameH, scaleX, scaleY;
};

class ViewExactFit : public testing::TestWithParam<ExactFitCase> {};

TEST_P(ViewExactFit, ScalesDifferPerAxis) {
    const ExactFitCase& c = GetParam();
    View view("Brackenfold", Size(c.frameW, c.frameH));
    view.setDesignResolutionSize(720, 1280, ResolutionPolicy::ExactFit);
    // A scale is the frame size over the design size on its own axis: 1080 / 720 = 1.5 across and
    // 1800 / 1280 = 1.40625 down.
    EXPECT_NEAR(view.getScaleX(), c.scaleX, 1e-4);
    EXPECT_NEAR(view.getScaleY(), c.scaleY, 1e-4);
    EXPECT_EQ(view.getDesignResolutionSize(), Size(720, 1280));
    // The top-left pixel is the design area's top-left corner.
    const Vec2 topLeft = view.pixelToWorld(Vec2(0, 0));
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 1280, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, ViewExactFit,
                         testing::Values(ExactFitCase{720, 1280, 1, 1}, ExactFitCase{1080, 1800, 1.5f, 1.40625f},
                                         ExactFitCase{1080, 2340, 1.5f, 1.828125f}, ExactFitCase{1080, 2000, 1.5f, 1.5625f}));

}  // namespace
