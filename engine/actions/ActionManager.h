#pragma once
// ActionManager: runs the actions of every node, once per frame.
//
// It retains each running action, never the node. A node stops its actions in
// cleanup and on destruction, so an action never outlives its target. Actions
// may start or stop other actions (or their own) and remove nodes while the
// manager steps; actions added during a step start with the next frame.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"

namespace frond {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);
    // Seconds until the earliest running action reaches a discrete moment.
    double timeToNextEvent() const;

private:
    struct Entry {
        RefPtr<Action> action;
        Node* target;
        bool removed = false;
        bool pending = false;  // added during update(): starts next frame
    };
    struct TargetState {
        bool paused = false;
    };

    bool isPaused(const Node* target) const;
    void markRemoved(Entry& entry) {
        entry.removed = true;
        hasGarbage_ = true;
    }
    void collectGarbage();

    std::vector<Entry> entries_;
    std::unordered_map<const Node*, TargetState> targets_;
    bool updating_ = false;
    bool hasGarbage_ = false;  // some entry is marked removed
    // The list the last compaction released its actions from, kept for its room: a
    // compaction runs in most frames (a hop or a delay ends) and then allocates nothing.
    std::vector<RefPtr<Action>> spareReleased_;
};

}  // namespace frond
