// The UI script runner against a small in-process scene: a layout screen with a
// nested panel (a button, a title of its own and a timeline), driven frame by
// frame on the stepped and the fast clock.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine-additions/ControlButtonAdditions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/nodes/Label.h"
#include "engine/platform/script/NodeLookup.h"
#include "engine/platform/script/UiScriptRunner.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "support/ScriptScreenFixture.h"

using namespace frond;

namespace {

// Runs short UI scripts against the fixture's screen and checks how they end, what they print and
// what they do to the scene. start() parses the text, fills in a print hook that collects lines in
// printed_, and attaches a runner to the Director. runToEnd() then steps frames until the runner
// leaves the Running state or a limit of game time passes. Scripts see a tap through the title,
// which the button's handler rewrites. Timers set on the title before start() change the scene
// while a script waits. The runner is destroyed before the scene is taken down.
class RecordingDelegate : public TimelineManagerDelegate {
public:
    void completedAnimationSequenceNamed(const char* name) override {
        // The name is recorded before the hook runs, so the hook can already see it. An empty
        // std::function throws when called, hence the check.
        completed.push_back(name);
        if (onCompleted) onCompleted();
    }
    std::vector<std::string> completed;
    std::function<void()> onCompleted;
};

class UiScriptRunnerTest : public testing_support::ScriptScreenTest {
protected:
    void SetUp() override {
        ScriptScreenTest::SetUp();
        // Stops after a fatal failure in the base class, since the button used below may then be
        // missing.
        if (HasFatalFailure()) return;
        okButton_->addTargetWithActionForControlEvents(
            okButton_, [this](Ref*, ControlEvent) { title_->setString("Tapped " + std::to_string(++taps_)); },
            ControlEvent::TouchUpInside);
    }
    void TearDown() override {
        // The runner can hold references to nodes, and its callbacks use this fixture, so it goes
        // before the base class takes the scene apart.
        runner_.reset();
        ScriptScreenTest::TearDown();
    }

    // Starts `text` as a script attached to the Director.
    UiScriptRunner& start(const std::string& text, UiScriptSettings settings = {}) {
        ScriptParseResult parsed = parseUiScript(text, "t.txt");
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. The first error is read only when parsing failed, as the list may otherwise be
        // empty.
        EXPECT_TRUE(parsed.ok()) << (parsed.ok() ? "" : parsed.errors.front().message);
        // A test that brings its own print hook keeps it; printed_ then stays empty.
        if (!settings.print) {
            settings.print = [this](log::Level level, const std::string& line) {
                // Debug lines are dropped so that a test can compare the complete output exactly.
                if (level != log::Level::Debug) printed_.push_back(line);
            };
        }
        // Taken before attaching, so elapsed() includes the idle frame that comes before the first
        // command.
        startTime_ = Director::getInstance()->getTotalTime();
        runner_ = std::make_unique<UiScriptRunner>(std::move(parsed.script), std::move(settings));
        // Counts the calls instead of setting a flag, which lets tests notice a runner that
        // reports its end twice.
        runner_->attach([this](const UiScriptRunner&) { ++finishedCalls_; });
        return *runner_;
    }
    // Steps 1/60 s frames until the script ends or `limit` seconds of game time pass.
    UiScriptRunner::Status runToEnd(float limit = 30) {
        const double end = Director::getInstance()->getTotalTime() + limit;
        // The limit keeps a script that never ends from hanging the test. The status returned is
        // then still Running, which matches neither Passed nor Failed.
        while (runner_->getStatus() == UiScriptRunner::Status::Running && Director::getInstance()->getTotalTime() < end) {
            step(1.0f / 60);
        }
        return runner_->getStatus();
    }
    int taps_ = 0;
    std::unique_ptr<UiScriptRunner> runner_;
    std::vector<std::string> printed_;
    int finishedCalls_ = 0;
    double startTime_ = 0;  // game time when the script started (the clock runs on across tests)
    double elapsed() const { return Director::getInstance()->getTotalTime() - startTime_; }
};

TEST_F(UiScriptRunnerTest, TapsAButtonInANestedLayoutAndReadsTexts) {
    // The first three lines tell apart two nodes named "title": the bare name gives the screen's
    // own, the path gives the panel's.
    start("expect-text title \"Main\"\n"
          "expect-text panel/title \"Panel\"\n"
          "expect-text panel/okButton \"OK\"\n"
          "tap panel/okButton\n"
          "expect-text title \"Tapped 1\"\n"
          "tap okButton\n"  // not in the screen's own layout: found inside the panel
          "expect-text title \"Tapped 2\"\n");
    EXPECT_EQ(runToEnd(), UiScriptRunner::Status::Passed) << runner_->getFailure();
    EXPECT_EQ(taps_, 2);
    EXPECT_EQ(runner_->getExitCode(), 0);
    EXPECT_EQ(finishedCalls_, 1);
    // No touch may be left down, or it would carry over into later input.
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getActiveTouchCount(), 0u);
    EXPECT_TRUE(ControlButtonAdditions::isPushDownEnable());  // every press was released
    ASSERT_FALSE(printed_.empty());
    // The count matches the seven script lines above. The rest of the line is left open by
    // searching for this part alone.
    EXPECT_NE(printed_.back().find("script: t.txt: passed (7 commands"), std::string::npos) << printed_.back();
}

TEST_F(UiScriptRunnerTest, AFailedExpectationSaysWhatItExpectedAndFoundWithTheLine) {
    start("log \"checking\"\n\nexpect-text title \"Mian\"\ntap panel/okButton\n");
    EXPECT_EQ(runToEnd(), UiScriptRunner::Status::Failed);
    EXPECT_EQ(runner_->getFailure(), "script: t.txt:3: expect-text title: expected \"Mian\", found \"Main\"");
    EXPECT_EQ(runner_->getExitCode(), 1);
    EXPECT_EQ(taps_, 0);  // nothing after the failure runs
    EXPECT_EQ(finishedCalls_, 1);
    // Comparing the whole list shows that the failure is printed once and that nothing follows it.
    EXPECT_EQ(printed_, (std::vector<std::string>{"script: t.txt:1: checking", runner_->getFailure()}));
}

// A one-line script that must fail, with the part of the message that explains why.
struct FailingLine {
    const char* script;
    const char* expected;  // part of the failure line
};

class UiScriptRunnerFailures : public UiScriptRunnerTest, public testing::WithParamInterface<FailingLine> {};

TEST_P(UiScriptRunnerFailures, EndTheScriptWithAClearLine) {
    start(GetParam().script);
    EXPECT_EQ(runToEnd(), UiScriptRunner::Status::Failed);
    // The scripts have a single line, so the position is t.txt:1 in each case.
    EXPECT_NE(runner_->getFailure().find("script: t.txt:1: "), std::string::npos) << runner_->getFailure();
    EXPECT_NE(runner_->getFailure().find(GetParam().expected), std::string::npos) << runner_->getFailure();
    // A tap or drag that fails must not leave a finger on the screen.
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getActiveTouchCount(), 0u);
}

// The cases cover missing nodes, hidden nodes, wrong expectations, timeouts and nodes of the wrong
// kind. Their timeouts, at most 1 s, lie far below the 30 s limit of runToEnd(), so the script
// ends by its own failure. Tests are named by index because the script text holds spaces and
// quotes, which a test name may not contain.
INSTANTIATE_TEST_SUITE_P(
    Lines, UiScriptRunnerFailures,
    testing::Values(
        FailingLine{"tap nobody", "tap nobody: no node named \"nobody\" in the running scene"},
        FailingLine{"tap panel/nobody", "no node named \"nobody\" under \"panel\""},
        FailingLine{"tap insideHidden", "cannot tap a node that is hidden (its ancestor \"hiddenBox\" is hidden)"},
        FailingLine{"drag hiddenBox 10 0", "cannot drag a node that is hidden"},
        FailingLine{"expect-visible hiddenBox", "expected visible, found hidden"},
        FailingLine{"expect-visible nobody", "expected visible, found no node named \"nobody\""},
        FailingLine{"expect-hidden title", "expected hidden, found visible"},
        FailingLine{"expect-text panel \"x\"", "the node is a Layer, which shows no text"},
        FailingLine{"wait-visible hiddenBox 1", "timed out after 1 s: expected visible, found hidden"},
        FailingLine{"wait-hidden title 0.5", "timed out after 0.5 s: expected hidden, found visible"},
        FailingLine{"wait-timeline panel TlNope 1",
                    "no layout around the node has a timeline \"TlNope\" (timelines there: TlShow, TlIdle)"},
        FailingLine{"wait-timeline panel TlIdle 1", "timed out after 1 s: timeline \"TlIdle\" never started"},
        FailingLine{"type title \"x\"", "the node is a Label, not an edit box"}),
    [](const testing::TestParamInfo<FailingLine>& param) { return "Case" + std::to_string(param.index); });

TEST_F(UiScriptRunnerTest, WaitsCountGameTime) {
    title_->scheduleOnce([this](float) { title_->setString("Later"); }, 1.0f, "later");
    // The timer is due at 1.0 s. The first check comes at about 0.9 s and still sees "Main"; the
    // second, at about 1.1 s, sees "Later".
    start("wait 0.9\nexpect-text title \"Main\"\nwait 0.2\nexpect-text title \"Later\"\n");
    EXPECT_EQ(runToEnd(), UiScriptRunner::Status::Passed) << runner_->getFailure();
    // The script starts on the first frame after it is attached.
    EXPECT_NEAR(elapsed(), 1.0 / 60 + 1.1, 1.5 / 60);
}

TEST_F(UiScriptRunnerTest, WaitVisibleAndHiddenFollowTheTree) {
    Node* box = screen_->getChildByName("hiddenBox");
    // The script looks at a node inside the box, so showing the box must be enough to make that
    // node count as visible.
    title_->scheduleOnce([box](float) { box->setVisible(true); }, 0.5f, "show");
    title_->scheduleOnce([box](float) { box->removeFromParent(); }, 1.0f, "drop");
    start("expect-hidden insideHidden\n"
          "wait-visible insideHidden 2\n"
          "expect-visible insideHidden\n"
          "wait-hidden hiddenBox 2\n"  // gone from the scene counts as hidden
          "expect-hidden insideHidden\n");
    EXPECT_EQ(runToEnd(), UiScriptRunner::Status::Passed) << runner_->getFailure();
    // The last wait ends with the removal at 1.0 s and not at its own 2 s timeout.
    EXPECT_NEAR(elapsed(), 1.0, 1.5 / 60);
}

TEST_F(UiScriptRunnerTest, WaitTimelineWatchesTheLayoutWithoutTakingItsDelegate) {
    RecordingDelegate delegate;
    TimelineManager* manager = panelTimelines();
    ASSERT_NE(manager, nullptr);
    manager->setDelegate(&delegate);
    // The title changes inside the delegate's callback, so the script's last line passes only if
    // the delegate has been called by the time the wait ends.
    delegate.onCompleted = [this] { title_->setString("Shown"); };
    okButton_->addTargetWithActionForControlEvents(
        okButton_, [manager](Ref*, ControlEvent) { manager->runAnimationsForSequenceNamed("TlShow"); },
        ControlEvent::TouchUpInside);
    start("tap panel/okButton\n"
          "wait-timeline panel/okButton TlShow 2\n"  // the button's layout is the panel's
          "expect-text title \"Shown\"\n");
    EXPECT_EQ(runToEnd(), UiScriptRunner::Status::Passed) << runner_->getFailure();
    // The layout's own delegate hears of the timeline exactly once, although the runner is
    // watching it too.
    EXPECT_EQ(delegate.completed, (std::vector<std::string>{"TlShow"}));
    EXPECT_EQ(manager->getDelegate(), &delegate);
    // The wait has to last as long as the timeline plays instead of ending at the tap.
    EXPECT_GE(elapsed(), 0.5);
}

TEST_F(UiScriptRunnerTest, ALayoutRemovedDuringAWaitForItsTimelineIsStillSafe) {
    panelTimelines()->runAnimationsForSequenceNamed("TlIdle");
    // The panel leaves the scene 0.2 s into a wait of 1 s, so the runner goes on watching a layout
    // that has no parent.
    title_->scheduleOnce([this](float) { panel_->removeFromParent(); }, 0.2f, "drop");
    start("wait-timeline panel/okButton TlIdle 1\n");
    EXPECT_EQ(runToEnd(), UiScriptRunner::Status::Failed);
    // Off the scene the timeline holds where it is.
    EXPECT_NE(runner_->getFailure().find("timed out after 1 s: timeline \"TlIdle\" is still running"), std::string::npos)
        << runner_->getFailure();
    runner_.reset();  // the last reference to the panel goes with the runner
    // One more frame gives a leftover callback the chance to run after the panel has gone.
    step(1.0f / 60);
}

TEST_F(UiScriptRunnerTest, DragMovesTheTouchOverFramesToItsEnd) {
    Node* handle = Node::create();
    handle->setName("handle");
    handle->setContentSize(Size(100, 100));
    // The handle covers 300 to 400 on both axes, so its centre, where the drag takes hold, is
    // (350, 350).
    handle->setPosition(300, 300);
    scene()->addChild(handle);
    std::vector<Vec2> moves;
    Vec2 began, ended;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* touch, Event*) {
        began = touch->getLocation();
        return true;
    };
    listener->onTouchMoved = [&](Touch* touch, Event*) { moves.push_back(touch->getLocation()); };
    listener->onTouchEnded = [&](Touch* touch, Event*) { ended = touch->getLocation(); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, handle);

    start("drag handle 200 -50 0.5\n");
    EXPECT_EQ(runToEnd(), UiScriptRunner::Status::Passed) << runner_->getFailure();
    EXPECT_EQ(began, Vec2(350, 350));
    // The script gives an offset and not a target: (350, 350) plus (200, -50).
    EXPECT_EQ(ended, Vec2(550, 300));
    // Half a second holds about 30 frames, and 25 leaves some slack. As an ASSERT it also protects
    // back() below from an empty list.
    ASSERT_GE(moves.size(), 25u);  // about one a frame for half a second
    // The last move already reaches the end point, so the finger does not jump when it is lifted.
    EXPECT_EQ(moves.back(), ended);
    // The drag goes to the right, so x may stand still between two moves but never go back.
    for (std::size_t i = 1; i < moves.size(); ++i) EXPECT_GE(moves[i].x, moves[i - 1].x);
}

TEST_F(UiScriptRunnerTest, TypesIntoAnEditBoxAndReturnEndsEditing) {
    EditBox* box = EditBox::create(Size(300, 60), nullptr);
    box->setName("nameBox");
    box->setPosition(360, 800);
    box->setMaxLength(5);
    scene()->addChild(box);
    // Typing adds to what is there: after "Ann" two of the five characters are free, so "ab" fits
    // and the rest is dropped. The doubled backslash passes \n to the script as two characters,
    // which its parser turns into the line break.
    start("type nameBox \"Ann\"\n"
          "expect-text nameBox \"Ann\"\n"
          "type nameBox \"abcdef\\n\"\n"  // cut at five characters; the line break is the return key
          "expect-text nameBox \"Annab\"\n");
    EXPECT_EQ(runToEnd(), UiScriptRunner::Status::Passed) << runner_->getFailure();
    EXPECT_FALSE(box->isEditing());
}

TEST_F(UiScriptRunnerTest, FastClockJumpsStraightToTheEndOfAWait) {
    Director* director = Director::getInstance();
    director->setClockMode(Director::ClockMode::Fast);
    start("wait 30\nlog \"done\"\n");
    int frames = 0;
    // Drives mainLoop() directly, as step() would set the pace itself. The cap of 100 frames ends
    // the loop if the clock fails to jump; at 60 frames a second the wait would need 1800.
    while (runner_->getStatus() == UiScriptRunner::Status::Running && frames < 100) {
        // Zero real time is passed in, so the progress of game time comes from the fast clock
        // alone.
        director->mainLoop(0);
        ++frames;
    }
    EXPECT_EQ(runner_->getStatus(), UiScriptRunner::Status::Passed);
    EXPECT_LE(frames, 3);
    EXPECT_NEAR(elapsed(), 1.0 / 60 + 30, 1e-3);  // one idle frame before the script starts
}

TEST_F(UiScriptRunnerTest, ScreenshotsGoThroughTheProgramsHook) {
    std::vector<std::string> paths;
    UiScriptSettings settings;
    settings.takeScreenshot = [&](const std::string& path, std::string& error) {
        paths.push_back(path);
        error = "disk full";
        // The first call sees one path and succeeds, the second sees two and fails. The error text
        // is set both times, so the script must go by the returned value and not by the text.
        return paths.size() < 2;
    };
    start("screenshot first.png\nscreenshot \"second one.png\"\nlog \"never\"\n", settings);
    EXPECT_EQ(runToEnd(), UiScriptRunner::Status::Failed);
    // The quotes keep "second one.png" together as one path despite the space.
    EXPECT_EQ(paths, (std::vector<std::string>{"first.png", "second one.png"}));
    EXPECT_EQ(runner_->getFailure(), "script: t.txt:2: screenshot: disk full");
}

TEST_F(UiScriptRunnerTest, TheTopmostOfEqualNamesWinsAndPathsTellThemApart) {
    Node* below = Node::create();
    below->setName("closeButton");
    Node* dialog = Node::create();
    dialog->setName("dialog");
    Node* above = Node::create();
    above->setName("closeButton");
    dialog->addChild(above);
    scene()->addChild(below);
    scene()->addChild(dialog);  // added last: drawn over `below`
    // The match inside the dialog wins although it lies one level deeper, because the dialog is
    // drawn over the other node.
    EXPECT_EQ(findNodeByPath(scene(), "closeButton").node, above);
    EXPECT_EQ(findNodeByPath(scene(), "dialog/closeButton").node, above);
    // A z of 5 lifts this node over the dialog, which was added with the default z. The answer
    // must follow the drawing order and not the order of adding.
    below->setLocalZOrder(5);
    EXPECT_EQ(findNodeByPath(scene(), "closeButton").node, below);
    // The screen's own title before the nested panel's, whatever is on top.
    EXPECT_EQ(findNodeByPath(scene(), "title").node, title_);
    EXPECT_EQ(findNodeByPath(scene(), "panel/title").node, panel_->getChildByName("title"));
}

}  // namespace
