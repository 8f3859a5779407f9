#include "engine/nodes/ArmatureData.h"

namespace frond {

const MovementData* ArmatureData::findMovement(const std::string& movementName) const {
    for (const MovementData& m : movements) {
        if (m.name == movementName) return &m;
    }
    return nullptr;
}

const BoneData* ArmatureData::findBone(const std::string& boneName) const {
    for (const BoneData& b : bones) {
        if (b.name == boneName) return &b;
    }
    return nullptr;
}

std::optional<std::vector<ArmatureData>> parseArmatureFile(const std::string&, const std::string&) { return std::nullopt; }
Vec2 sampleTrack(const std::vector<TrackKey>&, float, Vec2 fallback) { return fallback; }
const std::string& sampleDisplay(const std::vector<DisplayKey>&, float, const std::string& fallback) { return fallback; }

}  // namespace frond
