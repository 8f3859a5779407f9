#pragma once
// Action: something a node does over time (move, fade, a sequence …).
//
// The ActionManager steps running actions once per frame. An interval action
// maps elapsed time to a progress t in [0, 1] and calls update(t); an instant
// action does its work once. Actions are reusable: startWithTarget() restarts
// one from the beginning, and subclasses offer re-initialisation with a new
// duration or destination (the match reuses the same actions all game long).

#include <limits>

#include "engine/base/Ref.h"

namespace frond {

class Node;
class ActionInterval;
class ActionInstant;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    static constexpr double kNoEvent = std::numeric_limits<double>::infinity();

    virtual Action* clone() const = 0;
    // A new action that plays this one backwards, where that makes sense (null otherwise).
    virtual Action* reverse() const { return nullptr; }

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const { return true; }
    // Advances by dt seconds.
    virtual void step(float dt) {}
    // Progress t in [0, 1].
    virtual void update(float t) {}
    // Seconds until this action reaches its next discrete moment (its end, or the
    // end of a part of a sequence); lets a fast clock skip idle time.
    virtual double timeToNextEvent() const { return 0; }

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    // The node the action was started on (a sequence passes its own target down).
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // This action as an interval or an instant, or null: composites ask this of
    // every part they are built from (thousands a match), cheaper than a cast.
    ActionInterval* asInterval();
    ActionInstant* asInstant();

protected:
    enum class Kind : unsigned char { Other, Interval, Instant };
    Action() = default;
    explicit Action(Kind kind) : kind_(kind) {}

    Node* target_ = nullptr;  // not owned
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
    Kind kind_ = Kind::Other;
};

// An action with a duration.
class ActionInterval : public Action {
public:
    // Durations are floats; time is accumulated in double so that stepped clocks
    // reach the end exactly.
    float getDuration() const { return duration_; }
    double getElapsed() const { return elapsed_; }
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    double timeToNextEvent() const override;
    // Sets the duration of a reusable action (before starting it).
    void setDuration(float duration);

protected:
    ActionInterval() : Action(Kind::Interval) {}
    bool initWithDuration(float duration);

    float duration_ = 0;
    double elapsed_ = 0;
};

// An action that happens at once.
class ActionInstant : public Action {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    double timeToNextEvent() const override { return done_ ? kNoEvent : 0; }

protected:
    ActionInstant() : Action(Kind::Instant) {}
    bool done_ = false;
};

inline ActionInterval* Action::asInterval() {
    return kind_ == Kind::Interval ? static_cast<ActionInterval*>(this) : nullptr;
}
inline ActionInstant* Action::asInstant() {
    return kind_ == Kind::Instant ? static_cast<ActionInstant*>(this) : nullptr;
}

}  // namespace frond
