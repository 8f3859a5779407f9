#pragma once
// TimelineManager: plays the named timelines of one layout file.
//
// A timeline has a duration, keyframes on the properties of nodes of the file
// (position, scale, rotation, opacity, colour, visibility, sprite frame) with
// easing, optional call-backs at given times and an optional chained timeline
// that starts when it ends. Playing a timeline stops the one running. When a
// timeline ends, the delegate hears its name (before any chained timeline
// starts). Time comes from the Director's scheduler (through TimelineStepper); the fast clock jumps
// straight to the next call-back or end. A look whose keys hold from its start
// and whose end nobody hears is shown at once and not stepped; it is still the
// running timeline until its end.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace frond {

class Node;
class TimelineManagerDelegate;
struct TimelineData;  // parsed timelines (engine/layout internals)

class TimelineManager : public Ref {
public:
    static TimelineManager* create();
    ~TimelineManager() override;

    // Starts the timeline `name` from its beginning; unknown names log one line and do nothing.
    // (A view: callers name timelines with literals, which need no string built.)
    void runAnimationsForSequenceNamed(std::string_view name);
    // The same, starting `seconds` into the timeline.
    void runAnimationsForSequenceNamedTweenDuration(std::string_view name, float seconds);
    // A timeline's place in the file, −1 for an unknown name: a view that plays the same few
    // timelines again and again can look each up once and start it by its place.
    int getSequenceIndex(std::string_view name) const;
    // Starts the timeline at `index` from its beginning; other values log one line and do nothing.
    void runAnimationsForSequenceIndex(int index);
    // Stops the running timeline where it is (no completion).
    void stopAnimations();
    // The running timeline's name, or "".
    const std::string& getRunningSequenceName() const;
    bool hasSequenceNamed(const std::string& name) const;
    float getSequenceDuration(const std::string& name) const;
    std::vector<std::string> getSequenceNames() const;
    // The timeline played when the file is loaded, or "".
    std::string getAutoPlaySequenceName() const;

    // Not retained: the delegate is normally the object that owns this manager.
    void setDelegate(TimelineManagerDelegate* delegate);
    TimelineManagerDelegate* getDelegate() const { return delegate_; }
    // Receives the named call-backs of timelines.
    void setCallbackHandler(std::function<void(const std::string& timeline, const std::string& callback)> handler) {
        callbackHandler_ = std::move(handler);
    }

    // Told after the delegate whenever a timeline ends (tools such as UI scripts
    // watch timelines without taking the game's delegate). Returns an id.
    int addCompletionObserver(std::function<void(const std::string& name)> observer);
    void removeCompletionObserver(int id);

    Node* getRootNode() const;

    // Used by the layout reader.
    void setRootNode(Node* root);
    void setTimelines(std::unique_ptr<TimelineData> timelines);
    const TimelineData* getTimelines() const { return timelines_.get(); }

private:
    TimelineManager() = default;
    void start(std::string_view name, double startTime);
    void startAt(int index, double startTime);
    void update(float dt);
    double timeToNextEvent() const;
    void apply(double time);
    void finish();
    friend class TimelineStepper;  // steps the running timelines
    void schedule();
    void unschedule();
    static double clockNow();
    bool heldLookOver() const;
    // A held look started unstepped gains a listener: step it from where it is (or let it
    // be over, when its time has passed).
    void stepHeldLook();

    std::unique_ptr<TimelineData> timelines_;
    // Not owned: the root owns the manager (through UiBase or its user object);
    // weak, because someone else may keep the manager longer than its root.
    WeakRef<Node> rootNode_;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> completionObservers_;
    int nextObserverId_ = 1;
    TimelineManagerDelegate* delegate_ = nullptr;
    std::function<void(const std::string&, const std::string&)> callbackHandler_;
    int runningIndex_ = -1;  // the running timeline (its name is the running name), -1 when idle
    double elapsed_ = 0;
    std::size_t nextCallback_ = 0;
    bool scheduled_ = false;
    bool appliedSinceStart_ = false;  // a step applied the running timeline's keys since it started
    // The clock's time at the start of a held look shown without stepping, −1 otherwise.
    double heldSince_ = -1;
};

}  // namespace frond
