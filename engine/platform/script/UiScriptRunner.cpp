/*
 * Plays a parsed script from the Director's post-frame hook, one command after another. In each
 * frame onFrame calls run on the current command: Done moves on within the same frame, Waiting
 * resumes in a later frame, and Failed ends the script. A command that spans frames sets started_
 * on its first call and finds it set on the next; onFrame clears that state between commands.
 * Deadlines and drags are measured on the Director's total time, and timeToNextEvent tells the
 * scheduler when a wait or drag needs attention. The runner must be attached to advance, and
 * detaching cancels a touch still held down.
 */
#include "engine/platform/script/UiScriptRunner.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/platform/script/NodeLookup.h"
#include "engine/platform/script/SceneScreenshot.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

namespace frond {

namespace {

// Escapes the same three characters the script parser unescapes, so a text shown in a failure
// message can be pasted back into a script and keeps each message on one line.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// %g drops trailing zeros, so 2.50 prints as "2.5 s".
std::string seconds(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g s", value);
    return buffer;
}

// typeid on the dereferenced node gives its dynamic type. The demangled buffer comes from malloc
// and so must be released with std::free; if demangling fails, the raw type name is used. The 7
// cut off is the length of "frond::", which turns frond::Label into Label.
std::string typeName(const Node* node) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string text = status == 0 && name ? name.get() : typeid(*node).name();
    if (text.rfind("frond::", 0) == 0) text = text.substr(7);
    return text;
}

// The text a node shows, for expect-text.
bool readNodeText(Node* node, std::string& out) {
    if (auto* label = dynamic_cast<Label*>(node)) {
        out = label->getString();
        return true;
    }
    if (auto* atlas = dynamic_cast<LabelAtlas*>(node)) {
        out = atlas->getString();
        return true;
    }
    if (auto* box = dynamic_cast<EditBox*>(node)) {
        out = box->getText();
        return true;
    }
    if (auto* button = dynamic_cast<ControlButton*>(node)) {
        // A button may have no title label, so that is checked before its string is read.
        out = button->getTitleLabel() ? button->getTitleLabel()->getString() : "";
        return true;
    }
    return false;
}

// As a player would: the box takes the keyboard (as a tap on it does), then the
// text arrives the way the platform delivers typing. "\n" is the return key in a
// one-line box.
bool typeIntoEditBox(Node* node, const std::string& text, std::string& error) {
    auto* box = dynamic_cast<EditBox*>(node);
    if (!box) {
        error = "the node is a " + typeName(node) + ", not an edit box";
        return false;
    }
    if (!box->isEnabled()) {
        error = "the edit box is disabled";
        return false;
    }
    RefPtr<EditBox> keep(box);  // its delegate may remove it
    // A box that is already being edited keeps its session, so several type commands in a row
    // don't reopen the keyboard.
    if (!box->isEditing()) box->openKeyboard();
    box->insertText(text);
    return true;
}

// The first node from `node` up whose own visible flag is off, or null.
const Node* firstHiddenInChain(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return node;
    }
    return nullptr;
}

// Names the nearest hidden node on the way up, so a failure shows which flag to look at. For a
// visible button inside a hidden node named panel the result is: hidden (its ancestor "panel" is
// hidden).
std::string describeHidden(const Node* node) {
    const Node* hidden = firstHiddenInChain(node);
    if (!hidden) return "visible";
    if (hidden == node) return "hidden";
    return "hidden (its ancestor " + (hidden->getName().empty() ? typeName(hidden) : quoted(hidden->getName())) +
           " is hidden)";
}

// The centre is taken in the node's own space and then converted, so transforms are included: a
// 100 by 40 node is touched at its local point (50, 20).
Vec2 worldCentreOf(const Node* node) {
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

}  // namespace

// Fills in the hooks the settings left empty, so the run methods can call them without a check.
// The key sender is the exception: runKey chooses its fallback itself.
UiScriptRunner::UiScriptRunner(UiScript script, UiScriptSettings settings)
    : script_(std::move(script)), settings_(std::move(settings)) {
    if (!settings_.timelineManagerOf) {
        settings_.timelineManagerOf = [](Node* node) { return dynamic_cast<TimelineManager*>(node->getUserObject()); };
    }
    if (!settings_.takeScreenshot) settings_.takeScreenshot = saveSceneScreenshot;
    if (!settings_.typeText) settings_.typeText = typeIntoEditBox;
}

// The frame hook, the scheduled update and the timeline observer all capture this, so they must be
// gone before the object is.
UiScriptRunner::~UiScriptRunner() { detach(); }

void UiScriptRunner::attach(std::function<void(const UiScriptRunner&)> finished) {
    finished_ = std::move(finished);
    Director* director = Director::getInstance();
    postFrameHook_ = director->addPostFrameHook([this] { onFrame(); });
    // The update itself does nothing. It is registered for its last argument, through which the
    // scheduler learns when the script needs its next frame.
    director->getScheduler()->scheduleUpdate(
        this, 0, false, [](float) {}, [this] { return timeToNextEvent(); });
    attached_ = true;
}

// Does nothing harmful when no timeline is watched. The observer has to be removed while the
// manager is still held, so the reset comes second.
void UiScriptRunner::stopWatchingTimeline() {
    if (watchedManager_) watchedManager_->removeCompletionObserver(observerId_);
    watchedManager_.reset();
    timelineCompleted_ = false;
}

// A second call returns early, since attached_ is already false. After finish the runner is still
// attached, so this call is the one that removes the frame hook.
void UiScriptRunner::detach() {
    stopWatchingTimeline();
    if (!attached_) return;
    attached_ = false;
    Director* director = Director::getInstance();
    director->removePostFrameHook(postFrameHook_);
    director->getScheduler()->unscheduleUpdate(this);
    if (touchDown_) {
        touchDown_ = false;
        // The cancel is sent at the point where the touch began, even in the middle of a drag.
        dispatcher()->handleTouchCancelled(settings_.touchId, touchFrom_);
    }
}

double UiScriptRunner::now() const { return Director::getInstance()->getTotalTime(); }

// Negative means no time-out was given. An explicit 0 is kept and allows a single check: the
// deadline equals the start time, so the command passes or fails in its first frame.
float UiScriptRunner::timeoutOf(const ScriptCommand& command) const {
    return command.seconds >= 0 ? command.seconds : settings_.defaultTimeout;
}

double UiScriptRunner::timeToNextEvent() const {
    // Before a command's first run there is no deadline to report, because deadline_ still belongs
    // to an earlier command.
    if (status_ != Status::Running || index_ >= script_.commands.size() || !started_) return Scheduler::kNoEvent;
    switch (script_.commands[index_].op) {
        case ScriptOp::Drag:
            // Sample the drag every frame interval, even on a fast clock.
            return Director::getInstance()->getAnimationInterval();
        case ScriptOp::Wait:
        case ScriptOp::WaitTimeline:
        case ScriptOp::WaitVisible:
        case ScriptOp::WaitHidden:
            // With a deadline of 5.0 and a time of 4.2 this reports 0.8 s. The clamp covers a
            // deadline that has already passed when the scheduler asks.
            return std::max(0.0, deadline_ - now());
        default:
            return Scheduler::kNoEvent;
    }
}

// A print hook in the settings receives every level and replaces the log. Otherwise the line goes
// through "%s", so a percent sign in a script's text isn't read as a format.
void UiScriptRunner::print(log::Level level, const std::string& line) const {
    if (settings_.print) {
        settings_.print(level, line);
    } else if (level == log::Level::Error) {
        log::error("%s", line.c_str());
    } else if (level == log::Level::Info) {
        log::info("%s", line.c_str());
    } else {
        log::debug("%s", line.c_str());
    }
}

// Commands that finish at once share a frame. For a tap followed by expect-visible, the first
// frame presses, and the second releases and then runs the expectation right after the release was
// dispatched.
void UiScriptRunner::onFrame() {
    while (status_ == Status::Running && index_ < script_.commands.size()) {
        const ScriptCommand& command = script_.commands[index_];
        // started_ is false only on a command's first run, so a command that waits over many
        // frames is announced once.
        if (!started_) {
            print(log::Level::Debug, "script: " + script_.source + ":" + std::to_string(command.line) + ": " +
                                         scriptOpName(command.op) + (command.target.empty() ? "" : " " + command.target));
        }
        const Progress progress = run(command);
        if (progress == Progress::Waiting) return;
        // Per-command state is cleared before the outcome is handled, so neither the next command
        // nor the finish callback meets a leftover observer or flag.
        started_ = false;
        sawTimelineRunning_ = false;
        timelineOwner_.reset();
        stopWatchingTimeline();
        if (progress == Progress::Failed) {
            finish(Status::Failed);
            return;
        }
        ++index_;
    }
    // Reached with the status still Running only when the commands have run out, so an empty
    // script passes in its first frame and a finished one isn't finished again.
    if (status_ == Status::Running) finish(Status::Passed);
}

void UiScriptRunner::finish(Status status) {
    // Set first, because the finish callback reads the outcome through getStatus.
    status_ = status;
    if (status == Status::Passed) {
        print(log::Level::Info, "script: " + script_.source + ": passed (" + std::to_string(script_.commands.size()) +
                                    " commands, " + seconds(now()) + " of game time)");
    }
    // The post-frame hook stays (idle) until detach: this runs inside it.
    if (attached_) Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    if (touchDown_) {
        touchDown_ = false;
        dispatcher()->handleTouchCancelled(settings_.touchId, touchFrom_);
    }
    // Called last, when the status is final and no touch is held.
    if (attached_ && finished_) finished_(*this);
}

UiScriptRunner::Progress UiScriptRunner::fail(const ScriptCommand& command, const std::string& detail) {
    failure_ = "script: " + script_.source + ":" + std::to_string(command.line) + ": " + scriptOpName(command.op) +
               (command.target.empty() ? "" : " " + command.target) + ": " + detail;
    print(log::Level::Error, failure_);
    return Progress::Failed;
}

// On a miss the failure is already recorded and printed here, so callers return Progress::Failed
// directly; calling fail again would overwrite the message.
Node* UiScriptRunner::findTarget(const ScriptCommand& command) {
    NodeLookup lookup = findNodeByPath(Director::getInstance()->getRunningScene(), command.target);
    if (!lookup.node) fail(command, lookup.error);
    return lookup.node;
}

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// an op is added.
UiScriptRunner::Progress UiScriptRunner::run(const ScriptCommand& command) {
    switch (command.op) {
        case ScriptOp::Tap: return runTap(command);
        case ScriptOp::Drag: return runDrag(command);
        case ScriptOp::Type: return runType(command);
        case ScriptOp::Wait: return runWait(command);
        case ScriptOp::WaitTimeline: return runWaitTimeline(command);
        case ScriptOp::WaitVisible: return runWaitVisibility(command, true);
        case ScriptOp::WaitHidden: return runWaitVisibility(command, false);
        case ScriptOp::ExpectText: return runExpectText(command);
        case ScriptOp::ExpectVisible: return runExpectVisibility(command, true);
        case ScriptOp::ExpectHidden: return runExpectVisibility(command, false);
        case ScriptOp::Screenshot: return runScreenshot(command);
        case ScriptOp::Key: return runKey(command);
        case ScriptOp::Log:
            print(log::Level::Info, "script: " + script_.source + ":" + std::to_string(command.line) + ": " + command.text);
            return Progress::Done;
    }
    return Progress::Done;
}

namespace {
// Knows fewer keys than the parser accepts: f11 and alt+enter aren't in the table and end in the
// error below. Both escape and back send KeyCode::Back.
bool sendKeyToDispatcher(const std::string& name, bool pressed, std::string& error) {
    static const std::pair<const char*, KeyCode> kKeys[] = {
        {"escape", KeyCode::Back}, {"back", KeyCode::Back},     {"enter", KeyCode::Enter}, {"space", KeyCode::Space},
        {"1", KeyCode::Digit1},    {"2", KeyCode::Digit2},      {"3", KeyCode::Digit3},    {"4", KeyCode::Digit4},
        {"left", KeyCode::Left},   {"right", KeyCode::Right},   {"up", KeyCode::Up},       {"down", KeyCode::Down},
    };
    for (const auto& [keyName, code] : kKeys) {
        if (name == keyName) {
            Director::getInstance()->getEventDispatcher()->handleKey(code, pressed);
            return true;
        }
    }
    error = "the key \"" + name + "\" belongs to the desktop program's window";
    return false;
}
}  // namespace

// Pressed in this frame, released in the next, like a finger on a key.
UiScriptRunner::Progress UiScriptRunner::runKey(const ScriptCommand& command) {
    // A sender from the settings takes precedence, and the dispatcher is the fallback.
    const auto& send = settings_.sendKey ? settings_.sendKey : sendKeyToDispatcher;
    std::string error;
    // started_ is false on the first call and true on the second, so its negation is the pressed
    // flag. An error on the release fails the command too.
    if (!send(command.text, !started_, error)) return fail(command, error);
    if (started_) return Progress::Done;
    started_ = true;
    return Progress::Waiting;
}

// Down in this frame, up in the next, like a finger.
UiScriptRunner::Progress UiScriptRunner::runTap(const ScriptCommand& command) {
    if (started_) {
        // Cleared before the event goes out: if a touch handler detaches the runner, detach must
        // not cancel a touch that is already ending.
        touchDown_ = false;
        dispatcher()->handleTouchEnded(settings_.touchId, touchFrom_);
        return Progress::Done;
    }
    Node* node = findTarget(command);
    if (!node) return Progress::Failed;
    // Checked only at the press. The release goes to the remembered point, even if the node has
    // since moved, been hidden or been removed.
    if (!node->isVisibleInTree()) return fail(command, "cannot tap a node that is " + describeHidden(node));
    started_ = true;
    touchFrom_ = worldCentreOf(node);
    // Set before the event goes out, so a handler that detaches the runner gets the touch
    // cancelled.
    touchDown_ = true;
    dispatcher()->handleTouchBegan(settings_.touchId, touchFrom_);
    return Progress::Waiting;
}

UiScriptRunner::Progress UiScriptRunner::runDrag(const ScriptCommand& command) {
    // A length of 0 is valid and makes the drag jump to its end in the second frame.
    const double length = command.seconds >= 0 ? command.seconds : settings_.defaultDragSeconds;
    if (!started_) {
        Node* node = findTarget(command);
        if (!node) return Progress::Failed;
        if (!node->isVisibleInTree()) return fail(command, "cannot drag a node that is " + describeHidden(node));
        started_ = true;
        startTime_ = now();
        touchFrom_ = worldCentreOf(node);
        touchTo_ = touchFrom_ + Vec2(command.dx, command.dy);
        touchDown_ = true;
        dispatcher()->handleTouchBegan(settings_.touchId, touchFrom_);
        return Progress::Waiting;
    }
    // Progress from 0 to 1 by elapsed time, not by frame count. With a length of 0.5 s, 0.2 s
    // after the start t is 0.4, so a DX of 100 has moved the touch by 40. The test for a length
    // above 0 avoids dividing by zero.
    const double t = length > 0 ? (now() - startTime_) / length : 1.0;
    // The epsilon lets a t that rounding left just under 1 end the drag now instead of one frame
    // later.
    if (t + Scheduler::kTimeEpsilon < 1) {
        dispatcher()->handleTouchMoved(settings_.touchId, touchFrom_ + (touchTo_ - touchFrom_) * static_cast<float>(t));
        return Progress::Waiting;
    }
    // The samples before this one stop short of the end, so the exact end point is sent as a move
    // before the touch is lifted there.
    dispatcher()->handleTouchMoved(settings_.touchId, touchTo_);
    touchDown_ = false;
    dispatcher()->handleTouchEnded(settings_.touchId, touchTo_);
    return Progress::Done;
}

UiScriptRunner::Progress UiScriptRunner::runType(const ScriptCommand& command) {
    Node* node = findTarget(command);
    if (!node) return Progress::Failed;
    // Checked here rather than in typeText, so a hook from the settings is handed only visible
    // nodes.
    if (!node->isVisibleInTree()) return fail(command, "cannot type into a node that is " + describeHidden(node));
    std::string error;
    if (!settings_.typeText(node, command.text, error)) return fail(command, error);
    return Progress::Done;
}

UiScriptRunner::Progress UiScriptRunner::runWait(const ScriptCommand& command) {
    if (!started_) {
        started_ = true;
        // The deadline is fixed once: "wait 1.5" begun at 10.0 ends at 11.5, however long the
        // frames are. The max turns the -1 of a command without seconds into no wait.
        deadline_ = now() + std::max(0.0f, command.seconds);
    }
    return now() + Scheduler::kTimeEpsilon >= deadline_ ? Progress::Done : Progress::Waiting;
}

// Done when the timeline ends, as the layout's timeline manager tells its
// completion observers (the game's own delegate is left alone).
UiScriptRunner::Progress UiScriptRunner::runWaitTimeline(const ScriptCommand& command) {
    const std::string& timeline = command.text;
    if (!started_) {
        Node* node = findTarget(command);
        if (!node) return Progress::Failed;
        // The node's own layout, or the nearest layout around it, that has the timeline.
        std::string available;
        // Climbs from the node towards the root and stops at the first layout that has the
        // timeline, so the nearest one wins. The names collected from layouts passed on the way
        // serve only the failure message.
        for (Node* at = node; at && !timelineOwner_; at = at->getParent()) {
            TimelineManager* manager = settings_.timelineManagerOf(at);
            if (!manager) continue;
            if (manager->hasSequenceNamed(timeline)) {
                timelineOwner_ = at;
            } else {
                for (const std::string& name : manager->getSequenceNames()) available += (available.empty() ? "" : ", ") + name;
            }
        }
        if (!timelineOwner_) {
            return fail(command, "no layout around the node has a timeline " + quoted(timeline) +
                                     (available.empty() ? " (no timelines there)" : " (timelines there: " + available + ")"));
        }
        // Watching begins here. A timeline that ended before this point isn't noticed, so start
        // the wait before the timeline finishes.
        started_ = true;
        startTime_ = now();
        deadline_ = startTime_ + timeoutOf(command);
        watchedManager_ = settings_.timelineManagerOf(timelineOwner_.get());
        timelineCompleted_ = false;
        // The manager reports other timelines through the same observer, so the name is compared.
        // The lambda holds its own copy of the name.
        observerId_ = watchedManager_->addCompletionObserver([this, timeline](const std::string& name) {
            if (name == timeline) timelineCompleted_ = true;
        });
    }
    // Tested before the deadline, so a timeline that completes in the very frame the time runs out
    // still passes.
    if (timelineCompleted_) return Progress::Done;
    // Sampled once per frame and used only to word the time-out message.
    if (watchedManager_->getRunningSequenceName() == timeline) sawTimelineRunning_ = true;
    if (now() + Scheduler::kTimeEpsilon >= deadline_) {
        return fail(command, "timed out after " + seconds(deadline_ - startTime_) + ": timeline " + quoted(timeline) +
                                 (sawTimelineRunning_ ? " is still running" : " never started"));
    }
    return Progress::Waiting;
}

UiScriptRunner::Progress UiScriptRunner::runWaitVisibility(const ScriptCommand& command, bool wantVisible) {
    if (!started_) {
        started_ = true;
        startTime_ = now();
        deadline_ = startTime_ + timeoutOf(command);
    }
    // Looked up afresh in each frame instead of being remembered, because the node may be created,
    // replaced or removed during the wait.
    const NodeLookup lookup = findNodeByPath(Director::getInstance()->getRunningScene(), command.target);
    // A node that is not in the scene counts as hidden.
    const bool visible = lookup.node && lookup.node->isVisibleInTree();
    // Comes before the deadline test, so a node already in the wanted state passes in the first
    // frame, even with a time-out of 0.
    if (visible == wantVisible) return Progress::Done;
    if (now() + Scheduler::kTimeEpsilon >= deadline_) {
        return fail(command, "timed out after " + seconds(deadline_ - startTime_) + ": expected " +
                                 (wantVisible ? "visible" : "hidden") + ", found " +
                                 (lookup.node ? describeHidden(lookup.node) : lookup.error));
    }
    return Progress::Waiting;
}

// Compares the whole string exactly. Visibility isn't checked, so the text of a hidden label can
// match too; pair it with expect-visible where that matters.
UiScriptRunner::Progress UiScriptRunner::runExpectText(const ScriptCommand& command) {
    Node* node = findTarget(command);
    if (!node) return Progress::Failed;
    std::string text;
    if (!readNodeText(node, text)) return fail(command, "the node is a " + typeName(node) + ", which shows no text");
    if (text != command.text) return fail(command, "expected " + quoted(command.text) + ", found " + quoted(text));
    return Progress::Done;
}

// Judges the current frame only, without waiting. It doesn't use findTarget, which would fail a
// missing node even when hidden is expected.
UiScriptRunner::Progress UiScriptRunner::runExpectVisibility(const ScriptCommand& command, bool wantVisible) {
    const NodeLookup lookup = findNodeByPath(Director::getInstance()->getRunningScene(), command.target);
    if (wantVisible) {
        if (!lookup.node) return fail(command, "expected visible, found " + lookup.error);
        if (!lookup.node->isVisibleInTree()) return fail(command, "expected visible, found " + describeHidden(lookup.node));
        return Progress::Done;
    }
    // A node that is not in the scene counts as hidden.
    if (lookup.node && lookup.node->isVisibleInTree()) return fail(command, "expected hidden, found visible");
    return Progress::Done;
}

UiScriptRunner::Progress UiScriptRunner::runScreenshot(const ScriptCommand& command) {
    std::string error;
    // The hook runs within this call, so the commands that follow in the same frame can't affect
    // the picture.
    if (!settings_.takeScreenshot(command.text, error)) return fail(command, error);
    print(log::Level::Info, "script: " + script_.source + ":" + std::to_string(command.line) + ": wrote screenshot " +
                                command.text);
    return Progress::Done;
}

}  // namespace frond
