#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/scene/Scheduler.h"

namespace frond {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

bool ActionInterval::initWithDuration(float duration) {
    setDuration(duration);
    elapsed_ = 0;
    return true;
}

void ActionInterval::setDuration(float duration) {
    // A zero duration would divide by zero; treat it as the smallest step.
    duration_ = duration > 0 ? duration : std::numeric_limits<float>::epsilon();
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

bool ActionInterval::isDone() const { return elapsed_ + Scheduler::kTimeEpsilon >= duration_; }

// The first step already counts its dt: an action started at the end of one
// frame has run for exactly the next frame's dt when that frame steps it.
void ActionInterval::step(float dt) {
    elapsed_ += dt;
    float t = isDone() ? 1.0f : static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
    update(t);
}

double ActionInterval::timeToNextEvent() const { return std::max(0.0, duration_ - elapsed_); }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    if (done_) return;
    done_ = true;
    update(1);
}

}  // namespace frond
