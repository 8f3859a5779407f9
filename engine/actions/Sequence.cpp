/*
 * Plays a list of actions in order, with current_ marking the one that runs. advance() steps that
 * part and, when it ends, starts the next with the unused frame time, until the time or the parts
 * run out. A part starts only after the one before it has ended, so it sees the node as that part
 * left it.
 */
#include "engine/actions/Sequence.h"

#include "engine/actions/ActionFactory.h"
#include "engine/base/Log.h"

namespace frond {

Sequence* Sequence::create(const std::vector<Action*>& actions) {
    return ActionFactory::create<Sequence>([&](Sequence& s) { return s.initWithActions(actions); });
}

bool Sequence::initWithActions(const std::vector<Action*>& actions) {
    std::vector<ActionPart> parts;
    parts.reserve(actions.size());
    double total = 0;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i]) {
            // The index is the position in the caller's list, which differs from the one in parts_
            // once a null has been left out.
            log::error("Sequence: part %zu is null and is left out", i);
            continue;
        }
        parts.emplace_back(actions[i]);
        total += parts.back().getDuration();
    }
    parts_ = std::move(parts);
    current_ = 0;
    bumpRunNumber();
    return initWithDuration(static_cast<float>(total));
}

Sequence* Sequence::clone() const {
    std::vector<Action*> parts;
    for (const ActionPart& part : parts_) parts.push_back(part.get()->clone());
    return create(parts);
}

Action* Sequence::reverse() const {
    std::vector<Action*> parts;
    // Testing before the decrement lets the unsigned index reach 0 without wrapping: three parts
    // give 2, 1, 0.
    for (std::size_t i = parts_.size(); i-- > 0;) {
        Action* reversed = parts_[i].get()->reverse();
        if (!reversed) {
            log::error("Sequence: part %zu has no reverse, so neither has the sequence", i);
            return nullptr;
        }
        parts.push_back(reversed);
    }
    return create(parts);
}

void Sequence::startParts() {
    current_ = 0;
    if (!parts_.empty()) parts_[0].get()->startWithTarget(target_);
}

void Sequence::stopParts() {
    // Earlier parts have ended and later ones have not started, so the current one alone needs a
    // stop.
    if (current_ < parts_.size()) parts_[current_].get()->stop();
}

void Sequence::advance(double dt) {
    const std::uint64_t run = getRunNumber();
    double remaining = dt;
    while (current_ < parts_.size()) {
        // With parts of 0.25 s and 0.5 s, a first step of 0.4 s leaves 0.15 s, which the second
        // part gets in the same frame.
        const double leftover = parts_[current_].step(remaining);
        if (getRunNumber() != run) return;  // a call-back stopped, restarted or freed us
        if (leftover < 0) return;           // the part goes on next frame
        remaining = leftover;
        if (++current_ < parts_.size()) parts_[current_].get()->startWithTarget(target_);
    }
    finish(remaining);
}

double Sequence::timeToNextEvent() const {
    if (isFinished()) return kNoEvent;
    if (current_ >= parts_.size()) return 0;
    return parts_[current_].get()->timeToNextEvent();
}

}  // namespace frond
