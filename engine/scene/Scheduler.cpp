/*
 * Drives keyed timers and per-frame update entries from one update(dt) call. Both live in linked
 * lists, so an entry stays in place while call-backs add or remove others. Removal during a pass
 * only marks an entry; the sweep waits until no update is running, then keeps the emptied list
 * nodes as spares for later scheduling. Pausing is recorded per target, apart from the entries,
 * and the time queries read the same lists to tell how long nothing will be due.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace frond {

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// Skips marked timers, so a replaced one still awaiting the sweep can't be mistaken for its
// successor.
Scheduler::Timer* Scheduler::findTimer(std::string_view key, const void* target) const {
    for (const Timer& timer : timers_) {
        if (!timer.removed && timer.target == target && timer.key == key) return const_cast<Timer*>(&timer);
    }
    return nullptr;
}

// The first run comes after the delay if there is one, else after one interval. Passing false for
// paused does not resume a target that is already paused.
void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, std::string_view key) {
    if (Timer* existing = findTimer(key, target)) markRemoved(*existing);
    if (spareTimers_.empty()) {
        timers_.emplace_back();
    } else {
        timers_.splice(timers_.end(), spareTimers_, spareTimers_.begin());
    }
    // The node may be a spare still holding an old timer's values, so every field has to be set
    // here.
    Timer& timer = timers_.back();
    timer.target = target;
    timer.key = key;
    timer.callback = std::move(callback);
    timer.interval = std::max(0.0, static_cast<double>(interval));
    timer.delay = std::max(0.0, static_cast<double>(delay));
    timer.repeat = repeat;
    timer.timesRun = 0;
    timer.elapsed = 0;
    timer.waitingDelay = delay > 0;
    timer.removed = false;
    timer.generation = nextGeneration_++;
    timer.addedDuringUpdate = updateDepth_ > 0;
    addedDuringUpdate_ = addedDuringUpdate_ || timer.addedDuringUpdate;
    if (paused) pausedTargets_.insert(target);
    if (updateDepth_ == 0) collectGarbage();
}

void Scheduler::unschedule(std::string_view key, const void* target) {
    if (Timer* timer = findTimer(key, target)) {
        markRemoved(*timer);
        if (updateDepth_ == 0) collectGarbage();
    }
}

bool Scheduler::isScheduled(std::string_view key, const void* target) const { return findTimer(key, target) != nullptr; }

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, Callback update, NextEventQuery nextEvent) {
    // Has to precede the search: outside a pass it may sweep the list, which could carry a
    // position found earlier into the spares.
    unscheduleUpdate(target);
    // Lower priorities run first and equals in order of scheduling: among 0, 0, 5 a new 0 lands
    // just before the 5.
    auto position = std::find_if(updates_.begin(), updates_.end(),
                                 [&](const UpdateEntry& e) { return e.priority > priority; });
    if (spareUpdates_.empty()) {
        position = updates_.emplace(position);
    } else {
        updates_.splice(position, spareUpdates_, spareUpdates_.begin());
        // The splice put the node before position, so one step back reaches it.
        --position;
    }
    UpdateEntry& entry = *position;
    entry.target = target;
    entry.priority = priority;
    entry.update = std::move(update);
    entry.nextEvent = std::move(nextEvent);
    entry.removed = false;
    entry.addedDuringUpdate = updateDepth_ > 0;
    addedDuringUpdate_ = addedDuringUpdate_ || entry.addedDuringUpdate;
    if (paused) pausedTargets_.insert(target);
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (UpdateEntry& entry : updates_) {
        if (entry.target == target) markRemoved(entry);
    }
    if (updateDepth_ == 0) collectGarbage();
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    return std::any_of(updates_.begin(), updates_.end(),
                       [target](const UpdateEntry& e) { return !e.removed && e.target == target; });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (Timer& timer : timers_) {
        if (timer.target == target) markRemoved(timer);
    }
    for (UpdateEntry& entry : updates_) {
        if (entry.target == target) markRemoved(entry);
    }
    // Pause marks outlive single timers; dropping this one lets the target start unpaused when
    // next scheduled.
    pausedTargets_.erase(target);
    if (updateDepth_ == 0) collectGarbage();
}

void Scheduler::unscheduleAll() {
    ++clearCount_;
    for (Timer& timer : timers_) markRemoved(timer);
    for (UpdateEntry& entry : updates_) markRemoved(entry);
    pausedTargets_.clear();
    if (updateDepth_ == 0) collectGarbage();
}

void Scheduler::pauseTarget(const void* target) { pausedTargets_.insert(target); }
void Scheduler::resumeTarget(const void* target) { pausedTargets_.erase(target); }

void Scheduler::collectGarbage() {
    if (!hasGarbage_) return;
    // Lowered before any call-back is destroyed, so a removal made by a destructor below isn't
    // forgotten.
    hasGarbage_ = false;
    // Move the removed entries out first and destroy them once the lists are whole:
    // a destroyed call-back may release a node whose destructor unschedules again.
    std::list<Timer> deadTimers;
    for (auto it = timers_.begin(); it != timers_.end();) {
        // Taken before the splice, after which the iterator would walk the dead list instead.
        auto next = std::next(it);
        if (it->removed) deadTimers.splice(deadTimers.end(), timers_, it);
        it = next;
    }
    std::list<UpdateEntry> deadUpdates;
    for (auto it = updates_.begin(); it != updates_.end();) {
        auto next = std::next(it);
        if (it->removed) deadUpdates.splice(deadUpdates.end(), updates_, it);
        it = next;
    }
    // Frees what the call-backs hold now, not when the node is reused.
    for (Timer& timer : deadTimers) timer.callback = nullptr;
    for (UpdateEntry& entry : deadUpdates) {
        entry.update = nullptr;
        entry.nextEvent = nullptr;
    }
    // Handed over last, so scheduling from a destructor above can't pick up a node still being
    // cleared.
    spareTimers_.splice(spareTimers_.end(), deadTimers);
    spareUpdates_.splice(spareUpdates_.end(), deadUpdates);
}

// Updates run before timers. They receive dt as given, while timers count a negative dt as zero.
void Scheduler::update(float dt) {
    const double step = std::max(0.0f, dt);
    totalTime_ += step;
    ++updateCount_;
    ++updateDepth_;

    // Entries added during this pass (anywhere in the lists) wait for the next frame.
    for (auto updateIt = updates_.begin(); updateIt != updates_.end(); ++updateIt) {
        if (updateIt->removed || updateIt->addedDuringUpdate || isTargetPaused(updateIt->target)) continue;
        // An entry replaced or removed while it runs is only marked: it is destroyed
        // (or reused) once no update is running, so calling it in place is safe.
        updateIt->update(dt);
    }

    for (auto timerIt = timers_.begin(); timerIt != timers_.end(); ++timerIt) {
        // New timers join the end of this list; without the skip, a zero-interval timer that
        // reschedules itself in its call-back would keep the pass from ending.
        if (timerIt->addedDuringUpdate) continue;
        Timer& timer = *timerIt;
        if (timer.removed || isTargetPaused(timer.target)) continue;
        timer.elapsed += step;
        // A long frame can make an interval timer due more than once; run it for each.
        while (!timer.removed && !isTargetPaused(timer.target)) {
            // With interval 0.5 and 1.2 elapsed, the loop runs twice and carries 0.2 into the next
            // frame.
            const double due = timer.waitingDelay ? timer.delay : timer.interval;
            if (timer.elapsed + kTimeEpsilon < due) break;
            // A zero-interval timer takes all the time elapsed. Its delay run takes just the
            // delay: with delay 1 and 1.2 elapsed it gets 1, and 0.2 goes to the next run.
            const double ran = timer.interval > 0 || timer.waitingDelay ? due : timer.elapsed;
            timer.elapsed = std::max(0.0, timer.elapsed - ran);
            timer.waitingDelay = false;
            // The repeat count excludes the first run: 0 runs once, 2 runs three times.
            const bool last = timer.repeat != kRepeatForever && timer.timesRun >= timer.repeat;
            ++timer.timesRun;
            const std::uint64_t generation = timer.generation;
            // Marked before the call, so the last call-back finds its key free and can schedule it
            // again.
            if (last) markRemoved(timer);
            timer.callback(static_cast<float>(ran));  // in place: see the updates above
            // A zero interval is always due, so it leaves after one run per frame.
            if (timer.removed || timer.generation != generation || timer.interval <= 0) break;
        }
    }

    --updateDepth_;
    // A nested update leaves the sweep to the outermost one, whose loops still stand on list
    // nodes.
    if (updateDepth_ == 0) {
        if (addedDuringUpdate_) {
            addedDuringUpdate_ = false;
            for (Timer& timer : timers_) timer.addedDuringUpdate = false;
            for (UpdateEntry& entry : updates_) entry.addedDuringUpdate = false;
        }
        collectGarbage();
    }
}

// With kNoEvent as the frame interval, updates that run every frame do not shorten the result.
double Scheduler::timeToNextEvent() const { return timeToNextFrame(kNoEvent); }

// A timer with interval 0.5 and 0.2 elapsed gives 0.3; an update without a nextEvent query caps
// that at frameInterval. With nothing pending the result is kNoEvent.
double Scheduler::timeToNextFrame(double frameInterval) const {
    double next = kNoEvent;
    for (const Timer& timer : timers_) {
        if (timer.removed || isTargetPaused(timer.target)) continue;
        const double due = timer.waitingDelay ? timer.delay : timer.interval;
        next = std::min(next, std::max(0.0, due - timer.elapsed));
    }
    bool continuous = false;
    for (const UpdateEntry& entry : updates_) {
        if (entry.removed || isTargetPaused(entry.target)) continue;
        if (!entry.nextEvent) {
            continuous = true;
            continue;
        }
        next = std::min(next, std::max(0.0, entry.nextEvent()));
    }
    return continuous ? std::min(next, frameInterval) : next;
}

bool Scheduler::hasContinuousUpdates() const {
    return std::any_of(updates_.begin(), updates_.end(), [this](const UpdateEntry& e) {
        return !e.removed && !e.nextEvent && !isTargetPaused(e.target);
    });
}

}  // namespace frond
