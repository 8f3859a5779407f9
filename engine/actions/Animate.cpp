/*
 * Turns the progress of an interval action into a frame index and shows that frame on the target.
 * The Animation supplies frames, loop count and duration; update() calls the sprite only when the
 * index changes.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionFactory.h"
#include "engine/actions/SpriteFrameTarget.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace frond {

Animate* Animate::create(Animation* animation) {
    return ActionFactory::create<Animate>([&](Animate& a) { return a.initWithAnimation(animation); });
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) {
        log::error("Animate: no animation");
        return false;
    }
    animation_ = animation;
    // The duration is copied here, so a delay changed on the Animation later has no effect until
    // this runs again.
    return initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Forces the first update to show its frame, even if the previous run ended on the same index.
    shownFrame_ = kNone;
    if (!target || castTarget_.get() != target) {
        sprite_ = target ? dynamic_cast<SpriteFrameTarget*>(target) : nullptr;
        castTarget_ = WeakRef<Node>(target);
    }
    if (target && !sprite_) log::error("Animate: node '%s' does not show sprite frames", target->getName().c_str());
}

void Animate::update(float t) {
    if (!sprite_ || !target_) return;
    const auto& frames = animation_->getFrames();
    // Without frames, total - 1 would wrap around and the modulo would divide by zero.
    if (frames.empty()) return;
    const std::size_t perLoop = frames.size();
    const std::size_t total = perLoop * animation_->getLoops();
    // The small allowance keeps a frame boundary reached by summed frame times
    // from landing a rounding step short of it.
    const double position = static_cast<double>(t) * static_cast<double>(total) + 1e-4;
    // With 4 frames and 2 loops, t = 0.5 gives unit 4, frame 0 of the second loop; t = 1 gives
    // unit 7, the last frame, rather than wrapping to frame 0.
    const std::size_t unit = t >= 1 ? total - 1 : std::min(total - 1, static_cast<std::size_t>(position));
    const std::size_t frame = unit % perLoop;
    if (frame == shownFrame_) return;
    shownFrame_ = frame;
    sprite_->showAnimationFrame(frames[frame].name, frames[frame].frame.get());
}

// The copy shares the same Animation object.
Animate* Animate::clone() const { return create(animation_); }

Animate* Animate::reverse() const { return create(animation_->reversed()); }

}  // namespace frond
