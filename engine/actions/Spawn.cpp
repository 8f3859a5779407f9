/*
 * Runs several actions at once, giving each running part the same full frame time. A flag per part
 * records whether it still runs: startParts() sets it, and the part's end or stopParts() clears
 * it. advance() finishes the spawn in the frame in which no part is left running, and passes on
 * the smallest unused time of the parts that ended in it.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/ActionFactory.h"
#include "engine/base/Log.h"

namespace frond {

Spawn* Spawn::create(const std::vector<Action*>& actions) {
    return ActionFactory::create<Spawn>([&](Spawn& s) { return s.initWithActions(actions); });
}

bool Spawn::initWithActions(const std::vector<Action*>& actions) {
    std::vector<Part> parts;
    parts.reserve(actions.size());
    double longest = 0;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i]) {
            log::error("Spawn: part %zu is null and is left out", i);
            continue;
        }
        parts.push_back(Part{ActionPart(actions[i])});
        longest = std::max(longest, parts.back().action.getDuration());
    }
    parts_ = std::move(parts);
    bumpRunNumber();
    return initWithDuration(static_cast<float>(longest));
}

Spawn* Spawn::clone() const {
    std::vector<Action*> parts;
    for (const Part& part : parts_) parts.push_back(part.action.get()->clone());
    return create(parts);
}

Action* Spawn::reverse() const {
    std::vector<Action*> parts;
    // The order is kept, unlike in a sequence, because the parts start together.
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        Action* reversed = parts_[i].action.get()->reverse();
        if (!reversed) {
            log::error("Spawn: part %zu has no reverse, so neither has the spawn", i);
            return nullptr;
        }
        parts.push_back(reversed);
    }
    return create(parts);
}

void Spawn::startParts() {
    for (Part& part : parts_) {
        part.running = true;
        part.action.get()->startWithTarget(target_);
    }
}

void Spawn::stopParts() {
    for (Part& part : parts_) {
        if (!part.running) continue;
        // Cleared before stop(), so that a stopParts() reached again from inside that call would
        // skip this part.
        part.running = false;
        part.action.get()->stop();
    }
}

void Spawn::advance(double dt) {
    const std::uint64_t run = getRunNumber();
    bool anyRunning = false;
    // Parts of 0.1 s and 0.3 s in a first frame of 0.5 s leave 0.4 and 0.2, and the minimum, 0.2,
    // belongs to the later end. Starting from dt makes an empty spawn hand back the whole frame.
    double leftover = dt;  // of the part that ends last
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (!parts_[i].running) continue;
        const double unused = parts_[i].action.step(dt);
        if (getRunNumber() != run) return;  // a call-back stopped, restarted or freed us
        if (unused < 0) {
            anyRunning = true;
            continue;
        }
        parts_[i].running = false;
        leftover = std::min(leftover, unused);
    }
    if (!anyRunning) finish(leftover);
}

double Spawn::timeToNextEvent() const {
    if (isFinished()) return kNoEvent;
    // With no parts the event is due now, so that the spawn can end.
    double next = parts_.empty() ? 0 : kNoEvent;
    for (const Part& part : parts_) {
        if (part.running) next = std::min(next, part.action.get()->timeToNextEvent());
    }
    return next;
}

}  // namespace frond
