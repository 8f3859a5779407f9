/*
 * Builds frame lists with their timing and derives the total duration from them. Both factories go
 * through ActionFactory, so the caller gets an autoreleased object.
 */
#include "engine/actions/Animation.h"

#include <limits>

#include "engine/actions/ActionFactory.h"

namespace frond {

Animation* Animation::create() {
    return ActionFactory::create<Animation>([](Animation&) { return true; });
}

Animation* Animation::create(const std::vector<std::string>& frameNames, float delayPerFrame, unsigned loops) {
    return ActionFactory::create<Animation>([&](Animation& a) {
        for (const std::string& name : frameNames) a.addFrameName(name);
        a.setDelayPerFrame(delayPerFrame);
        a.setLoops(loops);
        return true;
    });
}

void Animation::setDelayPerFrame(float seconds) {
    delayPerFrame_ = seconds > 0 ? seconds : std::numeric_limits<float>::epsilon();
}

// 6 frames at 0.05 s with 2 loops last 0.6 s; without frames the result is 0.
float Animation::getDuration() const {
    return static_cast<float>(static_cast<double>(frames_.size()) * delayPerFrame_ * loops_);
}

// Works on a copy because several actions may share this animation; the frame objects themselves
// are shared, not duplicated.
Animation* Animation::reversed() const {
    Animation* copy = create();
    if (!copy) return nullptr;
    copy->frames_.assign(frames_.rbegin(), frames_.rend());
    copy->delayPerFrame_ = delayPerFrame_;
    copy->loops_ = loops_;
    return copy;
}

}  // namespace frond
