#include "engine/layout/TimelineStepper.h"

#include <algorithm>

#include "engine/layout/TimelineManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace frond {

TimelineStepper& TimelineStepper::get() {
    // Never destroyed: managers may outlive every other static.
    static auto* stepper = new TimelineStepper();
    return *stepper;
}

void TimelineStepper::add(TimelineManager* manager) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (scheduler != listedWith_ || scheduler->getClearCount() != listedAtClear_) {
        // Not listed yet, or the scheduler dropped every update since (a reset of the
        // Director), the timelines' with them.
        for (const Entry& entry : running_) {
            if (entry.manager) entry.manager->scheduled_ = false;
        }
        running_.clear();
        hasGaps_ = false;
        scheduler->scheduleUpdate(
            this, 0, false, [this](float dt) { step(dt); }, [this] { return timeToNextEvent(); });
        listedWith_ = scheduler;
        listedAtClear_ = scheduler->getClearCount();
    }
    running_.push_back(Entry{manager, scheduler->isUpdating() ? scheduler->getUpdateCount() : 0});
}

void TimelineStepper::remove(TimelineManager* manager) {
    for (Entry& entry : running_) {
        if (entry.manager == manager) {
            entry.manager = nullptr;
            hasGaps_ = true;
        }
    }
}

void TimelineStepper::step(float dt) {
    const std::uint64_t update = Director::getInstance()->getScheduler()->getUpdateCount();
    // Index-based: an update may start timelines (appended, waiting for the next frame)
    // and stop or free others (their places emptied).
    for (std::size_t i = 0; i < running_.size(); ++i) {
        TimelineManager* manager = running_[i].manager;
        if (manager && running_[i].addedInUpdate != update) manager->update(dt);
    }
    compact();
}

double TimelineStepper::timeToNextEvent() const {
    double next = Scheduler::kNoEvent;
    for (const Entry& entry : running_) {
        if (entry.manager) next = std::min(next, std::max(0.0, entry.manager->timeToNextEvent()));
    }
    return next;
}

void TimelineStepper::compact() {
    if (!hasGaps_) return;
    hasGaps_ = false;
    running_.erase(std::remove_if(running_.begin(), running_.end(), [](const Entry& e) { return !e.manager; }),
                   running_.end());
}

}  // namespace frond
