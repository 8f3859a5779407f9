#pragma once
// TimelineStepper: steps every running timeline from one per-frame update of the
// scheduler. A match starts and ends thousands of short looks on its pawns; each
// then costs a place in a vector rather than a scheduler entry of its own.
// Timelines step in the order they started running, and one started during a
// frame's update waits for the next frame, as scheduler entries do.

#include <cstdint>
#include <vector>

namespace frond {

class Scheduler;
class TimelineManager;

class TimelineStepper {
public:
    static TimelineStepper& get();

    // The manager's update runs every frame from the next one on (this one when
    // no frame is being updated) until it is removed. Adding a listed one is not allowed.
    void add(TimelineManager* manager);
    void remove(TimelineManager* manager);

private:
    TimelineStepper() = default;
    void step(float dt);
    double timeToNextEvent() const;
    void compact();

    struct Entry {
        TimelineManager* manager;    // null once removed (until compacted)
        std::uint64_t addedInUpdate;  // the scheduler's update that was running, 0 for none
    };
    std::vector<Entry> running_;
    bool hasGaps_ = false;  // compacted at the end of the next step
    // The scheduler this stepper's update is listed with, and its clear count then.
    const Scheduler* listedWith_ = nullptr;
    std::uint64_t listedAtClear_ = 0;
};

}  // namespace frond
