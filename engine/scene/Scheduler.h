#pragma once
// Scheduler: timed call-backs and per-frame updates, driven by the Director's clock.
//
// A timer belongs to a target (any object address) and a key; scheduling the
// same key for the same target again replaces the timer. Targets can be paused
// and resumed as a whole. Call-backs may schedule and unschedule anything,
// themselves included, while timers run. Time is kept in double precision so a
// stepped clock lands on due times exactly.

#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace frond {

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    // Seconds until the target's next discrete event (infinity when it has none).
    using NextEventQuery = std::function<double()>;
    static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();
    static constexpr double kNoEvent = std::numeric_limits<double>::infinity();
    // Times within this many seconds of a due time count as due.
    static constexpr double kTimeEpsilon = 1e-6;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls `callback` after `delay`, then every `interval` seconds, `repeat` more
    // times (kRepeatForever: until unscheduled). Interval 0 means every frame.
    void schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay, bool paused,
                  std::string_view key);
    void schedule(Callback callback, const void* target, float interval, bool paused, std::string_view key) {
        schedule(std::move(callback), target, interval, kRepeatForever, 0, paused, key);
    }
    void scheduleOnce(Callback callback, const void* target, float delay, std::string_view key) {
        schedule(std::move(callback), target, 0, 0, delay, false, key);
    }
    void unschedule(std::string_view key, const void* target);
    bool isScheduled(std::string_view key, const void* target) const;

    // A per-frame update; lower priority values run first. `nextEvent` lets fast
    // clocks skip ahead; without one, the update is treated as needing every frame.
    void scheduleUpdate(const void* target, int priority, bool paused, Callback update,
                        NextEventQuery nextEvent = nullptr);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const { return !pausedTargets_.empty() && pausedTargets_.count(target) != 0; }

    // Advances time by dt: updates first (in priority order), then due timers.
    void update(float dt);
    // Seconds until the next timer is due or an update target expects an event;
    // 0 when something is due now, kNoEvent when nothing is pending.
    double timeToNextEvent() const;
    // True when an unpaused update target has no NextEventQuery.
    bool hasContinuousUpdates() const;
    // timeToNextEvent(), but at most `frameInterval` while hasContinuousUpdates(): both in one pass.
    double timeToNextFrame(double frameInterval) const;

    // True while update() runs; the updates run so far, one per frame (it names the running one).
    bool isUpdating() const { return updateDepth_ > 0; }
    std::uint64_t getUpdateCount() const { return updateCount_; }
    // How many times unscheduleAll() has run: a client of one long-lived update can
    // tell from it whether its update is still listed without looking it up.
    std::uint64_t getClearCount() const { return clearCount_; }

    double getTotalTime() const { return totalTime_; }
    void resetTotalTime() { totalTime_ = 0; }

private:
    struct Timer {
        const void* target;
        std::string key;
        Callback callback;
        double interval;
        double delay;
        unsigned repeat;       // further runs after the first
        unsigned timesRun = 0;
        double elapsed = 0;    // since the last run (or since scheduling)
        bool waitingDelay;
        bool removed = false;
        std::uint64_t generation;  // distinguishes a replaced timer
        bool addedDuringUpdate = false;  // waits for the next frame
    };
    struct UpdateEntry {
        const void* target;
        int priority;
        Callback update;
        NextEventQuery nextEvent;
        bool removed = false;
        bool addedDuringUpdate = false;  // waits for the next frame
    };

    Timer* findTimer(std::string_view key, const void* target) const;
    template <typename Entry>
    void markRemoved(Entry& entry) {
        entry.removed = true;
        hasGarbage_ = true;
    }
    void collectGarbage();

    std::list<Timer> timers_;  // stable addresses while call-backs run
    std::list<UpdateEntry> updates_;
    // Entries that ended, call-backs dropped: scheduling splices one back instead of
    // allocating (timelines and one-shot timers come and go many times a second).
    std::list<Timer> spareTimers_;
    std::list<UpdateEntry> spareUpdates_;
    std::unordered_set<const void*> pausedTargets_;
    std::uint64_t nextGeneration_ = 1;
    double totalTime_ = 0;
    std::uint64_t updateCount_ = 0;
    std::uint64_t clearCount_ = 0;
    int updateDepth_ = 0;  // > 0 while update() runs: removals are deferred
    // Whether any entry is marked removed, or was added during the running update:
    // most frames neither end nor start anything, and then the lists are not walked.
    bool hasGarbage_ = false;
    bool addedDuringUpdate_ = false;
};

}  // namespace frond
