/*
 * Turns elapsed seconds into a playhead in frames, poses the bones for it and sends the events
 * passed on the way. play sets up the state and poses the bones at once; later calls to update
 * send a pending Start, then frame events, then the end of the pass. timeToNextEvent reads the
 * same playhead and event index to tell the scheduler how far it may jump. Since call-backs can
 * replace the movement or destroy the object, the code checks alive_ and playGeneration_ after
 * them before it goes on.
 */
#include "engine/nodes/ArmatureAnimation.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/nodes/Armature.h"
#include "engine/scene/Scheduler.h"

namespace frond {

namespace {
// Frames within this of an event or of the end count as reached (a fast clock
// lands on them up to rounding).
constexpr double kFrameEpsilon = 1e-4;
// Most passes of a looping movement one update may finish (a huge dt on a tiny loop).
constexpr int kMaxPassesPerUpdate = 10000;
}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature* armature) : armature_(armature), alive_(std::make_shared<bool>(true)) {}

// update and fireFrameEvents hold their own copy of this shared flag, so they can still read it
// after a call-back has destroyed the animation.
ArmatureAnimation::~ArmatureAnimation() { *alive_ = false; }

void ArmatureAnimation::play(const std::string& movementName, int durationTo, int loop) {
    const ArmatureData* data = armature_->getArmatureData();
    const MovementData* movement = data ? data->findMovement(movementName) : nullptr;
    if (!movement) {
        log::error("armature %s: no movement %s", armature_->getArmatureName().c_str(), movementName.c_str());
        return;
    }
    // Blend from what shows now, if anything has been shown.
    const double blend = durationTo >= 0 ? durationTo : movement->durationTo;
    // Without shown poses there is nothing to fade from, so the movement starts unblended.
    blendFrames_ = blend > 0 && !shownPoses_.empty() ? blend : 0;
    blendFrom_ = blendFrames_ > 0 ? shownPoses_ : std::vector<BonePose>();
    blendPassDone_ = false;
    movement_ = movement;
    loop_ = loop < 0 ? movement->loop : loop > 0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    startPending_ = true;
    frame_ = 0;
    nextEvent_ = 0;
    // Raised even when the same movement is played again, so an update under way notices the
    // restart and drops the rest of its time.
    ++playGeneration_;
    applyPoses();
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    const ArmatureData* data = armature_->getArmatureData();
    if (!data || index < 0 || index >= static_cast<int>(data->movements.size())) {
        log::error("armature %s: no movement number %d", armature_->getArmatureName().c_str(), index);
        return;
    }
    play(data->movements[static_cast<std::size_t>(index)].name, durationTo, loop);
}

void ArmatureAnimation::stop() {
    playing_ = false;
    // A Start not sent yet is dropped. The movement and playhead stay, so the last pose and the
    // movement's name remain available.
    startPending_ = false;
    ++playGeneration_;
}

void ArmatureAnimation::pause() { paused_ = true; }
void ArmatureAnimation::resume() { paused_ = false; }

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    static const std::string none;
    return movement_ ? movement_->name : none;
}

int ArmatureAnimation::getMovementCount() const {
    const ArmatureData* data = armature_->getArmatureData();
    return data ? static_cast<int>(data->movements.size()) : 0;
}

double ArmatureAnimation::framesPerSecond() const {
    const ArmatureData* data = armature_->getArmatureData();
    return data ? static_cast<double>(data->frameRate) * speedScale_ : 0.0;
}

double ArmatureAnimation::timeToNextEvent() const {
    if (!playing_ || paused_ || !movement_) return Scheduler::kNoEvent;
    if (startPending_) return 0;
    const double fps = framesPerSecond();
    // A speed scale of 0 gives 0 frames per second. Nothing will come due then, and the division
    // below would have no meaning.
    if (fps <= 0) return Scheduler::kNoEvent;
    // The nearer of the movement's end and the next event counts. At 60 frames per second, with
    // the playhead at 12, an event at 18 and the end at 40, the answer is (18 - 12) / 60 = 0.1
    // seconds.
    double next = movement_->duration;
    if (nextEvent_ < movement_->events.size()) next = std::min<double>(next, movement_->events[nextEvent_].frame);
    return std::max(0.0, (next - frame_) / fps);
}

namespace {
// Rotation is mixed as a plain number, not along the shorter arc: halfway from 350 to 10 is 180.
BonePose mixPoses(const BonePose& from, const BonePose& to, float t) {
    BonePose mixed;
    mixed.position = from.position + (to.position - from.position) * t;
    mixed.rotation = from.rotation + (to.rotation - from.rotation) * t;
    mixed.scale = from.scale + (to.scale - from.scale) * t;
    mixed.opacity = from.opacity + (to.opacity - from.opacity) * t;
    return mixed;
}
}  // namespace

void ArmatureAnimation::applyPoses() {
    if (!movement_) return;
    const float frame = static_cast<float>(frame_);
    const std::vector<Bone*>& bones = armature_->getBones();
    const bool blending =
        blendFrames_ > 0 && !blendPassDone_ && frame_ < blendFrames_ && blendFrom_.size() == bones.size();
    // With a blend of 10 frames and the playhead at 4, the weight is 0.4: 60% of the old pose and
    // 40% of the new. At frame 0 the old pose stays fully in place.
    const float weight = blending ? static_cast<float>(frame_ / blendFrames_) : 1.0f;
    shownPoses_.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Bone* bone = bones[i];
        const BoneData& setup = bone->getBoneData();
        auto track = movement_->tracks.find(setup.name);
        BonePose pose = setup.pose;
        const std::string* display = &setup.display;
        if (track != movement_->tracks.end()) {
            const BoneTrack& t = track->second;
            pose.position = sampleTrack(t.position, frame, setup.pose.position);
            pose.rotation = sampleTrack(t.rotation, frame, Vec2(setup.pose.rotation, 0)).x;
            pose.scale = sampleTrack(t.scale, frame, setup.pose.scale);
            pose.opacity = sampleTrack(t.opacity, frame, Vec2(setup.pose.opacity, 0)).x;
            display = &sampleDisplay(t.display, frame, setup.display);
        }
        // Matched by index, hence the size check above; tracks are matched by bone name instead.
        if (blending) pose = mixPoses(blendFrom_[i], pose, weight);
        shownPoses_[i] = pose;
        bone->applyPose(pose);
        bone->setDisplayFrame(*display);
    }
    if (!blending) blendFrom_.clear();
}

// Sends the events of this pass up to `upToFrame`, stopping early when a
// call-back replaces the movement or destroys the armature.
void ArmatureAnimation::fireFrameEvents(double upToFrame) {
    const std::shared_ptr<bool> alive = alive_;
    const std::uint64_t generation = playGeneration_;
    while (nextEvent_ < movement_->events.size() && movement_->events[nextEvent_].frame <= upToFrame + kFrameEpsilon) {
        // The index moves on before the call-back runs, and also when no call-back is set, so an
        // event is not sent twice in one pass.
        const FrameEventData& event = movement_->events[nextEvent_++];
        if (!frameCallback_) continue;
        Bone* bone = event.bone.empty() ? nullptr : armature_->getBone(event.bone);
        // An event that names no bone reports the first one; the pointer is null only when the
        // armature has no bones.
        if (!bone && !armature_->getBones().empty()) bone = armature_->getBones().front();
        const FrameEventCallback callback = frameCallback_;  // may be replaced while it runs
        // The tolerance is added before rounding down, so a playhead at 11.99995 is reported as 12
        // and not 11.
        callback(bone, event.name, static_cast<int>(event.frame), static_cast<int>(std::floor(upToFrame + kFrameEpsilon)));
        if (!*alive || generation != playGeneration_) return;
    }
}

void ArmatureAnimation::update(float dt) {
    if (!playing_ || paused_ || !movement_) return;
    const std::shared_ptr<bool> alive = alive_;
    const std::uint64_t generation = playGeneration_;
    // alive must be tested first: the other two read members, which are gone once the animation is
    // destroyed.
    auto replaced = [&] { return !*alive || generation != playGeneration_ || !playing_; };
    auto sendMovementEvent = [&](MovementEventType type) {
        if (!movementCallback_) return;
        const MovementEventCallback callback = movementCallback_;
        const std::string id = movement_->name;  // the movement may change inside the call-back
        callback(armature_, type, id);
    };

    if (startPending_) {
        startPending_ = false;
        sendMovementEvent(MovementEventType::Start);
        if (replaced()) return;
    }
    double advance = std::max(0.0, static_cast<double>(dt)) * framesPerSecond();
    const double duration = movement_->duration;
    // Each turn plays one pass. For a looping movement of 20 frames with the playhead at 18 and 25
    // frames to advance, the target is 43, so the pass ends with 23 left; the next leaves 3, and
    // the third stops at frame 3 after two LoopCompletes. Time left when the limit is reached is
    // dropped.
    for (int pass = 0; pass < kMaxPassesPerUpdate; ++pass) {
        const double target = frame_ + advance;
        if (target < duration - kFrameEpsilon) {
            fireFrameEvents(target);
            if (replaced()) return;
            // Moved only after the frame events, so their call-backs still see the previous
            // playhead in getCurrentFrame.
            frame_ = target;
            applyPoses();
            return;
        }
        // This pass ends within the update.
        fireFrameEvents(duration);
        if (replaced()) return;
        // The target may lie just short of the end within the tolerance, which would make the
        // remainder slightly negative.
        advance = std::max(0.0, target - duration);
        if (!loop_) {
            frame_ = duration;
            applyPoses();
            playing_ = false;
            complete_ = true;
            ++playGeneration_;
            // The finished state is set before this call, so a call-back can play the next
            // movement without it being overwritten here.
            sendMovementEvent(MovementEventType::Complete);
            return;
        }
        frame_ = 0;
        nextEvent_ = 0;
        blendPassDone_ = true;  // a loop's later passes start from its own last pose
        applyPoses();
        sendMovementEvent(MovementEventType::LoopComplete);
        if (replaced()) return;
    }
}

}  // namespace frond
