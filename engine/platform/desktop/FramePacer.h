#pragma once
// FramePacer: how the desktop loop waits between frames, so that it never spins.
//
// While the screen changes, frames come at the Director's frame interval: the
// pacer sleeps out what is left of it after the frame (a vsync present may
// already have used it up). While nothing changes, it waits for the next input
// event or the next timer or action moment the Director reports, whichever
// comes first. The frame itself (Director::mainLoop) never waits; a browser
// loop calls it at its own pace and needs none of this.

#include <chrono>

namespace frond::desktop {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Called right after a frame that started at `frameStart`.
    void waitForNextFrame(Clock::time_point frameStart);
    // The most game time the next frame may advance by: a long measured gap after
    // an idle wait is real waiting, not a stalled program.
    float maxFrameDelta() const;

private:
    double plannedWait_ = 0;  // seconds the last idle wait was meant to last
};

}  // namespace frond::desktop
