#pragma once
// Animate: plays an Animation on a sprite, frame after frame.
//
// Frame i of a loop shows from i·delay to (i+1)·delay; the last frame stays
// when the action ends (the dice come to rest on their value this way). The
// node must implement SpriteFrameTarget; on any other node the action logs one
// error when it starts and just takes its time. The frame list is read when
// the action starts; changing the Animation while it plays is not supported.

#include <cstddef>

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace frond {

class SpriteFrameTarget;

class Animate : public ActionInterval {
public:
    // Null (logged) without an animation.
    static Animate* create(Animation* animation);
    // Plays another animation (before the action runs again).
    bool initWithAnimation(Animation* animation);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Animate* clone() const override;
    // Plays the frames backwards.
    Animate* reverse() const override;

    Animation* getAnimation() const { return animation_.get(); }

protected:
    Animate() = default;
    friend class ActionFactory;

private:
    RefPtr<Animation> animation_;
    SpriteFrameTarget* sprite_ = nullptr;  // the target, when it shows sprite frames
    // The node sprite_ was found on: an action started on the same live node again
    // (the die's roll, every throw) reuses the cross-cast instead of repeating it.
    WeakRef<Node> castTarget_;
    std::size_t shownFrame_ = 0;           // index of the frame on show, or kNone
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
};

}  // namespace frond
