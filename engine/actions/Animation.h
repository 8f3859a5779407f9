#pragma once
// Animation: the frames of a sprite-frame animation, the time each is shown,
// and how many times the whole runs. Animate plays it; several Animates may
// share one.
//
// A frame is a sprite-frame name, plus the frame object itself when the caller
// already has it; the sprite resolves names when it shows them. A delay of 0 or
// less counts as the smallest step, a loop count of 0 as 1.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace frond {

struct AnimationFrame {
    std::string name;
    RefPtr<Ref> frame;  // the sprite frame, or null to look it up by name
};

class Animation : public Ref {
public:
    static Animation* create();
    static Animation* create(const std::vector<std::string>& frameNames, float delayPerFrame, unsigned loops = 1);

    void addFrameName(const std::string& name) { frames_.push_back(AnimationFrame{name, nullptr}); }
    void addFrame(const std::string& name, Ref* frame) { frames_.push_back(AnimationFrame{name, frame}); }
    const std::vector<AnimationFrame>& getFrames() const { return frames_; }

    void setDelayPerFrame(float seconds);
    float getDelayPerFrame() const { return delayPerFrame_; }
    void setLoops(unsigned loops) { loops_ = loops > 0 ? loops : 1; }
    unsigned getLoops() const { return loops_; }
    // Frames × delay × loops.
    float getDuration() const;

    // The same frames in reverse order.
    Animation* reversed() const;

protected:
    Animation() = default;
    friend class ActionFactory;

private:
    std::vector<AnimationFrame> frames_;
    float delayPerFrame_ = 1.0f / 30;
    unsigned loops_ = 1;
};

}  // namespace frond
