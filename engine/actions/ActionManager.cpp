/*
 * Keeps the running actions of all nodes in one list and steps them in the order they were added.
 * Removal only marks an entry and stops its action; collectGarbage() compacts the list afterwards,
 * at the end of update() if one is running. That keeps indexes valid while call-backs add and
 * remove actions. Pausing is stored per target in a separate map, so it covers all actions of a
 * node, including ones added later.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"

namespace frond {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

// A null action or target is ignored. An action object can be listed only once, so a reused one
// must have finished or been removed before it is added again.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    for (const Entry& entry : entries_) {
        if (!entry.removed && entry.action.get() == action) {
            log::error("ActionManager: action %p is already running", static_cast<void*>(action));
            return;
        }
    }
    entries_.push_back(Entry{action, target, false, updating_});
    // Passing false does not lift an existing pause: a target already paused stays so until
    // resumeTarget() or until its state is erased.
    if (paused) targets_[target].paused = true;
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (Entry& entry : entries_) {
        if (!entry.removed && entry.action.get() == action) {
            // Marked before stop(), so a lookup made from inside stop() no longer finds this
            // entry.
            markRemoved(entry);
            action->stop();
        }
    }
    // During update() the list must not shrink under its index; update() compacts it at the end.
    if (!updating_) collectGarbage();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    for (Entry& entry : entries_) {
        if (!entry.removed && entry.target == target) {
            markRemoved(entry);
            entry.action->stop();
        }
    }
    // The map is keyed by address, so a stale pause would otherwise pass to a later node allocated
    // at the same place.
    targets_.erase(target);
    if (!updating_) collectGarbage();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    for (Entry& entry : entries_) {
        if (!entry.removed && entry.target == target && entry.action->getTag() == tag) {
            markRemoved(entry);
            entry.action->stop();
            // Only the earliest added match goes; removeAllActionsByTag() takes the rest.
            break;
        }
    }
    if (!updating_) collectGarbage();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    for (Entry& entry : entries_) {
        if (!entry.removed && entry.target == target && entry.action->getTag() == tag) {
            markRemoved(entry);
            entry.action->stop();
        }
    }
    if (!updating_) collectGarbage();
}

void ActionManager::removeAllActions() {
    for (Entry& entry : entries_) {
        if (!entry.removed) {
            markRemoved(entry);
            entry.action->stop();
        }
    }
    targets_.clear();
    if (!updating_) collectGarbage();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& entry : entries_) {
        if (!entry.removed && entry.target == target && entry.action->getTag() == tag) return entry.action.get();
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.removed && e.target == target;
    }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

// Creates the state even for a target without actions, so those added later wait too.
void ActionManager::pauseTarget(const Node* target) { targets_[target].paused = true; }

void ActionManager::resumeTarget(const Node* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = false;
}

bool ActionManager::isPaused(const Node* target) const {
    if (targets_.empty()) return false;
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

void ActionManager::collectGarbage() {
    // Most frames end no action: then there is nothing to compact or release.
    if (!hasGarbage_) return;
    // Cleared before anything is released, so that a removal made during the release can set it
    // again and run its own compaction.
    hasGarbage_ = false;
    // Releasing an action can free what it holds (a call-back keeping a node
    // alive), and a freed node stops its actions, which comes back here. So the
    // list is made whole first and the removed actions are released after.
    std::vector<RefPtr<Action>> released;
    released.swap(spareReleased_);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed) {
            released.push_back(std::move(entries_[i].action));
        } else {
            // Keeps the order. With A, removed B, C: C moves to slot 1, kept ends at 2 and the
            // erase drops slot 2.
            if (kept != i) entries_[kept] = std::move(entries_[i]);
            ++kept;
        }
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
    // Released in the order they were listed.
    for (RefPtr<Action>& action : released) action = nullptr;
    released.clear();
    // A nested compaction may have left its own list here; the roomier of the two is kept.
    if (released.capacity() > spareReleased_.capacity()) released.swap(spareReleased_);
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Index-based: call-backs may append entries (which wait for the next frame).
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed || entries_[i].pending || isPaused(entries_[i].target)) continue;
        RefPtr<Action> action = entries_[i].action;  // keeps it alive if a call-back stops it
        action->step(dt);
        // The entry may have been removed (and the vector grown) during step().
        Entry& entry = entries_[i];
        // An entry removed during step() was stopped by that removal, so it is not stopped a
        // second time.
        if (!entry.removed && action->isDone()) {
            markRemoved(entry);
            action->stop();
        }
    }
    for (Entry& entry : entries_) entry.pending = false;
    // Reset before collecting: removals triggered by the releases must compact for themselves, as
    // no later pass in this frame would.
    updating_ = false;
    collectGarbage();
}

// With 0.5 s and 0.2 s left on two actions the result is 0.2; with nothing running, or all paused,
// it is infinity.
double ActionManager::timeToNextEvent() const {
    double next = Action::kNoEvent;
    for (const Entry& entry : entries_) {
        if (entry.removed || isPaused(entry.target)) continue;
        next = std::min(next, entry.action->timeToNextEvent());
    }
    return next;
}

}  // namespace frond
