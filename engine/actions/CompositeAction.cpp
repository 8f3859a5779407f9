#include "engine/actions/CompositeAction.h"

#include <algorithm>

#include "engine/scene/Scheduler.h"

namespace frond {

ActionPart::ActionPart(Action* action)
    : action_(action),
      interval_(action ? action->asInterval() : nullptr),
      instant_(action && action->asInstant() != nullptr) {}

double ActionPart::getDuration() const { return interval_ ? interval_->getDuration() : 0.0; }

double ActionPart::step(double dt) const {
    // Locals only from here on: a call-back may re-initialise the composite that
    // owns this part (and with it this ActionPart).
    const RefPtr<Action> action = action_;
    ActionInterval* interval = interval_;
    const bool instant = instant_;
    action->step(static_cast<float>(dt));
    if (interval) {
        if (!interval->isDone()) return kStillRunning;
        return std::max(0.0, interval->getElapsed() - interval->getDuration());
    }
    // An instant is done once stepped, even when a call-back it ran has already
    // started it again inside another sequence.
    if (instant || action->isDone()) return dt;
    return kStillRunning;
}

void CompositeAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    bumpRunNumber();
    finished_ = false;
    partsActive_ = true;
    startParts();
}

void CompositeAction::stop() {
    bumpRunNumber();
    if (partsActive_) {
        partsActive_ = false;
        stopParts();
    }
    ActionInterval::stop();
}

void CompositeAction::finish(double leftover) {
    finished_ = true;
    partsActive_ = false;
    elapsed_ = duration_ + leftover;
}

void CompositeAction::step(float dt) {
    if (finished_ || !target_) return;
    elapsed_ += dt;
    advance(dt);
}

void CompositeAction::update(float t) {
    if (!target_) return;
    const double progress = std::clamp(static_cast<double>(t), 0.0, 1.0);
    if (finished_ && progress >= 1) return;
    const double to = progress * duration_;
    if (finished_ || to + Scheduler::kTimeEpsilon < elapsed_) startWithTarget(target_);
    double delta = std::max(0.0, to - elapsed_);
    elapsed_ = to;
    // The summed float duration may fall a hair short of the parts' own ends.
    if (progress >= 1) delta += Scheduler::kTimeEpsilon;
    advance(delta);
}

}  // namespace frond
