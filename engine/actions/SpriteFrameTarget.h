#pragma once
// SpriteFrameTarget: what Animate needs of its node. A sprite implements it;
// Animate finds it with dynamic_cast.

#include <string>

namespace frond {

class Ref;

class SpriteFrameTarget {
public:
    virtual ~SpriteFrameTarget() = default;
    // Shows `frame` when it is not null, otherwise the sprite frame named `name`
    // (an animation built before the sprite-frame cache knew its frames has
    // only the names).
    virtual void showAnimationFrame(const std::string& name, Ref* frame) = 0;
};

}  // namespace frond
