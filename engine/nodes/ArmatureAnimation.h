#pragma once
// ArmatureAnimation: plays one movement of an armature at a time.
//
// Time runs in frames of the definition's frame rate times the speed scale.
// Movement events: Start on the first update after play(), Complete when a
// movement that does not loop reaches its end (it then holds its last pose),
// LoopComplete every time a looping movement wraps. A frame event fires once
// per pass through the movement, when the playhead reaches its frame, before
// the Complete or LoopComplete of that pass. Call-backs may play, stop or
// remove the armature; nothing after that reaches it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/ArmatureData.h"

namespace frond {

class Armature;
class Bone;

enum class MovementEventType { Start, Complete, LoopComplete };

class ArmatureAnimation {
public:
    using MovementEventCallback = std::function<void(Armature*, MovementEventType, const std::string& movementId)>;
    using FrameEventCallback =
        std::function<void(Bone*, const std::string& frameEventName, int originFrame, int currentFrame)>;

    explicit ArmatureAnimation(Armature* armature);
    ~ArmatureAnimation();

    // Plays `movementName` from its first frame. Over its first `durationTo`
    // frames (−1: the movement's "durationTo" in the file) every bone cross-fades
    // from the pose it showed to the new movement's: transforms and opacity are
    // mixed, pictures switch at once. 0, or nothing shown before, switches at
    // once. The blend never moves events or the movement's end. `loop`: −1 as
    // the file says, 0 once, 1 looping. An unknown name logs one line and
    // changes nothing.
    void play(const std::string& movementName, int durationTo = -1, int loop = -1);
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    // Stops where it is (no event).
    void stop();
    void pause();
    void resume();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // True after a movement that does not loop has completed.
    bool isComplete() const { return complete_; }
    const std::string& getCurrentMovementID() const;
    int getMovementCount() const;
    // The playhead in frames within the current pass.
    float getCurrentFrame() const { return static_cast<float>(frame_); }
    // Frames the current movement blends in over (0: none).
    float getBlendFrames() const { return static_cast<float>(blendFrames_); }

    void setSpeedScale(float scale) { speedScale_ = scale > 0 ? scale : 0; }
    float getSpeedScale() const { return speedScale_; }

    void setMovementEventCallFunc(MovementEventCallback callback) { movementCallback_ = std::move(callback); }
    void setFrameEventCallFunc(FrameEventCallback callback) { frameCallback_ = std::move(callback); }

    // Advances by `dt` seconds, applying poses and sending events (Armature::update).
    void update(float dt);
    // Seconds until the next event is due (0: one is due now); infinity when none is pending.
    double timeToNextEvent() const;

private:
    void applyPoses();
    void fireFrameEvents(double upToFrame);
    double framesPerSecond() const;

    Armature* armature_;  // owner
    const MovementData* movement_ = nullptr;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool startPending_ = false;
    double frame_ = 0;              // playhead within the current pass
    std::size_t nextEvent_ = 0;     // first frame event of this pass not yet sent
    float speedScale_ = 1;
    double blendFrames_ = 0;            // the current movement's cross-fade, in frames (first pass only)
    bool blendPassDone_ = false;        // the first pass has ended: no more blending
    std::vector<BonePose> shownPoses_;  // per bone (armature order): the pose last applied
    std::vector<BonePose> blendFrom_;   // per bone: the pose shown when the movement started
    std::uint64_t playGeneration_ = 0;  // changes on every play/stop: call-backs can detect it
    std::shared_ptr<bool> alive_;       // false once the animation is gone
    MovementEventCallback movementCallback_;
    FrameEventCallback frameCallback_;
};

}  // namespace frond
