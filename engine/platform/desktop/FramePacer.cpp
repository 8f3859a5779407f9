#include "engine/platform/desktop/FramePacer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/scene/Director.h"

namespace frond::desktop {

namespace {
// A stalled frame (a debugger pause, a slow disk) must not make the game jump ahead.
constexpr float kMaxStallSeconds = 0.25f;
// Even with nothing due the loop looks around this often: sounds that end on the
// audio device report it without waking the loop.
constexpr double kLongestIdleWait = 1.0;
}  // namespace

void FramePacer::waitForNextFrame(Clock::time_point frameStart) {
    Director* director = Director::getInstance();
    const double interval = director->getAnimationInterval();
    const double untilNext = director->secondsUntilNextFrame();
    if (untilNext <= interval) {
        plannedWait_ = 0;
        std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(interval));
        return;
    }
    // Nothing changes on screen: sleep until input arrives or something is due.
    plannedWait_ = std::min(untilNext, kLongestIdleWait);
    const double elapsed = std::chrono::duration<double>(Clock::now() - frameStart).count();
    const int timeoutMs = static_cast<int>(std::ceil(std::max(0.0, plannedWait_ - elapsed) * 1000));
    if (timeoutMs > 0) SDL_WaitEventTimeout(nullptr, timeoutMs);
}

float FramePacer::maxFrameDelta() const {
    return std::max(kMaxStallSeconds, static_cast<float>(plannedWait_) + kMaxStallSeconds);
}

}  // namespace frond::desktop
