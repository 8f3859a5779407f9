// Drawing only what changed, on the stepped clock: a still screen draws no frame;
// an action, a timeline, a label change and a touch each draw until they settle
// and then stop; a delay draws nothing yet tells the loop when to wake; a
// screenshot is still taken on demand.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <unistd.h>

#include "engine/actions/Actions.h"
#include "engine/layout/TimelineManager.h"
#include "engine/nodes/Label.h"
#include "engine/platform/script/SceneScreenshot.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "support/ScriptScreenFixture.h"

using namespace frond;

namespace {

// Measures drawing by giving the Director a renderer that counts frames, then comparing the count
// before and after a stretch of stepped time. SetUp() installs the counter and calls settle(), so
// a test starts from a screen that has gone quiet and whatever is drawn later comes from its own
// change. The parameterized test starts one change from kCauses and bounds the number of frames it
// costs. Other tests ask the Director how long the loop may sleep. The Director is shared between
// tests, so TearDown() detaches the renderer again.
constexpr float kFrame = 1.0f / 60;

// Counts the frames the Director draws; draws nothing.
class CountingRenderer : public Renderer {
public:
    // A frame counts once it begins, whatever is drawn in it.
    void beginFrame() override { ++frames; }
    void endFrame() override {}
    void drawTexture(Texture2D*, const Rect&, const AffineTransform&, const Rect&, const Color4B&, bool, bool, bool,
                     BlendMode) override {}
    void drawTriangles(Texture2D*, const std::vector<Vertex>&, const std::vector<int>&, bool, BlendMode) override {}
    void drawSolidRect(const AffineTransform&, const Rect&, const Color4B&) override {}
    void pushClipRect(const Rect&) override {}
    void popClipRect() override {}
    // Writes nothing, so the file in the screenshot test cannot come from this renderer.
    bool saveScreenshot(const std::string&) override { return false; }
    int frames = 0;
};

class RedrawTest : public testing_support::ScriptScreenTest {
protected:
    void SetUp() override {
        ScriptScreenTest::SetUp();
        // A fatal failure in the base SetUp() returns from that function alone. Without this check
        // the code below would use nodes that may not have been created.
        if (HasFatalFailure()) return;
        okButton_->addTargetWithActionForControlEvents(
            okButton_, [this](Ref*, ControlEvent) { title_->setString("Tapped"); }, ControlEvent::TouchUpInside);
        Director* director = Director::getInstance();
        director->setRenderer(&renderer_);
        director->setDrawEveryFrame(true);
        settle();
    }
    void TearDown() override {
        Director* director = Director::getInstance();
        // The renderer is a member of the fixture and dies with it, so the Director must let go of
        // the pointer first.
        director->setRenderer(nullptr);
        director->setDrawEveryFrame(false);
        ScriptScreenTest::TearDown();
    }
    // Steps frames until one draws nothing (at most 10 s).
    void settle() {
        // 600 steps of 1/60 s make up the 10 s. FAIL() returns from the function, which GoogleTest
        // allows only where the return type is void.
        for (int i = 0; i < 600; ++i) {
            const int before = renderer_.frames;
            step(kFrame);
            if (renderer_.frames == before) return;
        }
        FAIL() << "the screen never stood still";
    }
    // Frames drawn during `seconds` of 1/60 s frames.
    int framesDrawnDuring(float seconds) {
        // Works on the difference, so the counter never needs a reset between measurements.
        const int before = renderer_.frames;
        advance(seconds);
        return renderer_.frames - before;
    }
public:
    // Public because the functions in kCauses stand outside the class and call it.
    void tapOk() { tap(okButton_); }

    CountingRenderer renderer_;
};

TEST_F(RedrawTest, AStillScreenDrawsNoFrameAndWaitsForInput) {
    EXPECT_EQ(framesDrawnDuring(5), 0);
    EXPECT_FALSE(Director::getInstance()->didLastFrameChange());
    // Nothing is due: only input can wake the game.
    EXPECT_GT(Director::getInstance()->secondsUntilNextFrame(), 1e9);
}

// One way to change the screen. The seconds returned by start set both the length of the
// measurement and the bounds on the frame count.
struct ChangeCase {
    const char* name;
    // Starts the change; returns the seconds it takes to settle.
    std::function<float(RedrawTest&)> start;
};

// GoogleTest finds this overload by argument type and prints the name; otherwise a failure would
// show the struct's raw bytes.
void PrintTo(const ChangeCase& change, std::ostream* out) { *out << change.name; }

class RedrawCauseTest : public RedrawTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(RedrawCauseTest, DrawsUntilItSettlesThenStops) {
    const float seconds = GetParam().start(*this);
    // A change of 0.5 s expects 30 frames. One that takes no time gives 0 and is raised to 1,
    // because its result still has to be drawn once.
    const int expected = std::max(1, static_cast<int>(seconds * 60));
    const int drawn = framesDrawnDuring(seconds + 0.1f);
    // Every frame of a running change draws (a frame more for the end's own change).
    EXPECT_GE(drawn, expected);
    // The measured span runs 0.1 s, about six frames, past the end of the change, so drawing that
    // fails to stop goes over this limit.
    EXPECT_LE(drawn, expected + 2);
    EXPECT_EQ(framesDrawnDuring(2), 0) << "still drawing after the change settled";
}

const ChangeCase kCauses[] = {
    {"Action",
     [](RedrawTest& test) {
         test.title_->runAction(MoveBy::create(0.5f, Vec2(100, 0)));
         return 0.5f;
     }},
    {"Timeline",
     [](RedrawTest& test) {
         // The 0.5 returned below has to agree with the length of TlShow, as the frame bounds are
         // worked out from it.
         test.panelTimelines()->runAnimationsForSequenceNamed("TlShow");
         return 0.5f;
     }},
    {"LabelText",
     [](RedrawTest& test) {
         test.title_->setString("Changed");
         return 0.0f;
     }},
    {"Touch",
     [](RedrawTest& test) {
         test.tapOk();
         return 0.0f;
     }},
    {"NodeRemoved",
     [](RedrawTest& test) {
         test.title_->removeFromParent();
         return 0.0f;
     }},
};

INSTANTIATE_TEST_SUITE_P(Causes, RedrawCauseTest, ::testing::ValuesIn(kCauses),
                         [](const ::testing::TestParamInfo<ChangeCase>& param) { return std::string(param.param.name); });

TEST_F(RedrawTest, TheTouchedButtonAndItsHandlerAreDrawnInTheFrameAfterTheTap) {
    tap(okButton_);
    // The button's new state and the text set by its handler have to share a single frame.
    EXPECT_EQ(framesDrawnDuring(kFrame), 1);
    EXPECT_EQ(title_->getString(), "Tapped");
}

// Each setter is given the value it already holds, so a setter that marks the screen as changed
// without comparing would fail here.
TEST_F(RedrawTest, ASetterThatChangesNothingDrawsNothing) {
    title_->setPosition(title_->getPosition());
    title_->setVisible(true);
    title_->setString(title_->getString());
    title_->setScale(title_->getScale());
    EXPECT_EQ(framesDrawnDuring(kFrame), 0);
}

TEST_F(RedrawTest, ADelayDrawsNothingButTellsTheLoopWhenToWake) {
    bool called = false;
    title_->runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([&] { called = true; })));
    step(kFrame);
    // One frame of the delay has been used, so about 1.983 s remain.
    EXPECT_NEAR(Director::getInstance()->secondsUntilNextFrame(), 2.0 - kFrame, 1e-3);
    EXPECT_EQ(framesDrawnDuring(1.5f), 0);
    EXPECT_FALSE(called);
    // Before this 1/60 + 1.5 s had passed, about 1.52 of the 2 s; now it is about 2.12 and the
    // callback is due.
    advance(0.6f);
    EXPECT_TRUE(called);
}

TEST_F(RedrawTest, ARunningChangeAsksForTheNextFrameAtTheFrameInterval) {
    title_->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    step(kFrame);
    EXPECT_TRUE(Director::getInstance()->didLastFrameChange());
    // While something moves, the wait is one ordinary frame interval, in contrast to the long
    // sleep during a delay.
    EXPECT_FLOAT_EQ(Director::getInstance()->secondsUntilNextFrame(), Director::getInstance()->getAnimationInterval());
}

TEST_F(RedrawTest, AStoppedFrameLoopWaitsForTheAppAndDrawsWhenItComesBack) {
    Director* director = Director::getInstance();
    director->stopAnimation();
    EXPECT_GT(director->secondsUntilNextFrame(), 1e9);
    director->startAnimation();
    EXPECT_EQ(framesDrawnDuring(kFrame), 1);  // the window may have lost its picture
}

TEST_F(RedrawTest, AScreenshotIsTakenOnDemandWhileTheScreenIsStill) {
    View view("screenshot", Size(180, 320));
    // The window is a quarter of the design size on both axes, so ExactFit does not distort the
    // picture.
    view.setDesignResolutionSize(720, 1280, ResolutionPolicy::ExactFit);
    View* previous = Director::getInstance()->getView();
    Director::getInstance()->setView(&view);
    // Lets the screen go quiet under the new view, so that the screenshot is asked for when no
    // frame is due.
    settle();
    // The process id keeps test processes running side by side from sharing one file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("redraw-still-" + std::to_string(::getpid()) + ".png");
    std::string error;
    EXPECT_TRUE(saveSceneScreenshot(path.string(), error)) << error;
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::filesystem::remove(path);
    // The view is a local object, so the Director must have the previous one back before this
    // function returns.
    Director::getInstance()->setView(previous);
}

}  // namespace
