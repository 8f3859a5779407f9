#pragma once
// UiScriptRunner: plays a parsed UI script against the running scene, frame by
// frame, on whatever clock the program uses.
//
// After every frame (the Director's post-frame hook) it runs the script's
// commands in order until one has to wait: a tap holds its touch for one
// frame, a drag moves it over frames, waits last until their time, timeline,
// or visibility comes (or their time-out passes). A failed expectation or a
// time-out ends the script with a line saying what was expected and what was
// found, with the line number. A scheduler entry tells a fast clock when the
// script next needs a frame, so waits cost no idle frames.
//
// It sees nodes and layouts only; what the game adds (where a screen keeps its
// timeline manager, how text is typed into an edit box) comes in the settings.

#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/TimelineManager.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/platform/script/UiScript.h"

namespace frond {

class Node;

struct UiScriptSettings {
    // The timeline manager of the layout `node` is the root of, or null. By
    // default the node's user object (where a nested layout's manager is left).
    std::function<TimelineManager*(Node* node)> timelineManagerOf;
    // Writes a PNG of the running scene. By default saveSceneScreenshot.
    std::function<bool(const std::string& path, std::string& error)> takeScreenshot;
    // Types `text` into the edit box `node`. By default: an EditBox takes the
    // keyboard and gets the text through insertText.
    std::function<bool(Node* node, const std::string& text, std::string& error)> typeText;
    // Presses (`pressed` true) or releases a key named as `key NAME` names it.
    // By default the key goes straight to the event dispatcher; the desktop
    // program sends it through its own input, as a keyboard would.
    std::function<bool(const std::string& key, bool pressed, std::string& error)> sendKey;
    // Where the script's lines go. By default the engine log.
    std::function<void(log::Level level, const std::string& line)> print;
    // Time-out of the waits that give none, in seconds of game time.
    float defaultTimeout = 10;
    // Length of a drag that gives none.
    float defaultDragSeconds = 0.25f;
    // The touch id of taps and drags (0: the mouse or first finger).
    int touchId = 0;
};

class UiScriptRunner {
public:
    enum class Status { Running, Passed, Failed };

    explicit UiScriptRunner(UiScript script, UiScriptSettings settings = {});
    ~UiScriptRunner();
    UiScriptRunner(const UiScriptRunner&) = delete;
    UiScriptRunner& operator=(const UiScriptRunner&) = delete;

    // Runs what is due now; called once per frame, after the frame's updates.
    void onFrame();
    // Makes onFrame the Director's post-frame hook and registers the clock
    // entry. `finished` runs once, when the script passes or fails.
    void attach(std::function<void(const UiScriptRunner&)> finished = nullptr);
    // Removes the hook and the clock entry (a touch still down is cancelled).
    void detach();

    Status getStatus() const { return status_; }
    // 0 while running or passed, 1 after a failure.
    int getExitCode() const { return status_ == Status::Failed ? 1 : 0; }
    // The failure line ("" unless failed).
    const std::string& getFailure() const { return failure_; }
    // Seconds of game time until the script next has to act (infinity when it
    // only reacts to what the game does).
    double timeToNextEvent() const;

private:
    enum class Progress { Done, Waiting, Failed };

    Progress run(const ScriptCommand& command);
    Progress runTap(const ScriptCommand& command);
    Progress runDrag(const ScriptCommand& command);
    Progress runType(const ScriptCommand& command);
    Progress runWait(const ScriptCommand& command);
    Progress runWaitTimeline(const ScriptCommand& command);
    void stopWatchingTimeline();
    Progress runWaitVisibility(const ScriptCommand& command, bool wantVisible);
    Progress runExpectText(const ScriptCommand& command);
    Progress runExpectVisibility(const ScriptCommand& command, bool wantVisible);
    Progress runScreenshot(const ScriptCommand& command);
    Progress runKey(const ScriptCommand& command);

    // Looks the target up in the running scene; null after failing the command.
    Node* findTarget(const ScriptCommand& command);
    Progress fail(const ScriptCommand& command, const std::string& detail);
    void finish(Status status);
    void print(log::Level level, const std::string& line) const;
    double now() const;
    float timeoutOf(const ScriptCommand& command) const;

    UiScript script_;
    UiScriptSettings settings_;
    Status status_ = Status::Running;
    std::string failure_;
    std::size_t index_ = 0;
    bool attached_ = false;
    int postFrameHook_ = 0;  // the Director's id of onFrame
    std::function<void(const UiScriptRunner&)> finished_;

    // The command in progress (valid while started_).
    bool started_ = false;
    double startTime_ = 0;
    double deadline_ = 0;
    bool touchDown_ = false;
    Vec2 touchFrom_, touchTo_;
    // The layout whose timeline is awaited, kept alive while waiting. Its manager
    // is not kept: a manager must not outlive the root it points back at.
    RefPtr<Node> timelineOwner_;
    bool sawTimelineRunning_ = false;
    RefPtr<TimelineManager> watchedManager_;  // of the timeline being waited for
    int observerId_ = 0;
    bool timelineCompleted_ = false;
};

}  // namespace frond
