#include "engine/nodes/ArmatureAnimation.h"

#include <limits>

namespace frond {

ArmatureAnimation::ArmatureAnimation(Armature* armature) : armature_(armature), alive_(std::make_shared<bool>(true)) {}
ArmatureAnimation::~ArmatureAnimation() { *alive_ = false; }
void ArmatureAnimation::play(const std::string&, int, int) {}
void ArmatureAnimation::playWithIndex(int, int, int) {}
void ArmatureAnimation::stop() { playing_ = false; }
void ArmatureAnimation::pause() { paused_ = true; }
void ArmatureAnimation::resume() { paused_ = false; }
const std::string& ArmatureAnimation::getCurrentMovementID() const {
    static const std::string none;
    return movement_ ? movement_->name : none;
}
int ArmatureAnimation::getMovementCount() const { return 0; }
void ArmatureAnimation::update(float) {}
double ArmatureAnimation::timeToNextEvent() const { return std::numeric_limits<double>::infinity(); }
void ArmatureAnimation::applyPoses() {}
void ArmatureAnimation::fireFrameEvents(double) {}
double ArmatureAnimation::framesPerSecond() const { return 24; }

}  // namespace frond
