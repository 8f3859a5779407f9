#pragma once
// ArmatureData: what an armature file describes (docs/armature.md), and its reader.
//
// Pure data: bones with their setup pose and picture, and named movements of
// keyframed bone tracks and frame events. Times are in frames of the
// armature's frame rate.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Easing.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace frond {

struct BonePose {
    Vec2 position;
    float rotation = 0;  // degrees, clockwise
    Vec2 scale{1, 1};
    float opacity = 255;
};

struct BoneData {
    std::string name;
    std::string parent;   // "" for a bone of the armature itself
    int z = 0;
    Vec2 anchor{0.5f, 0.5f};
    BonePose pose;
    std::string display;  // sprite-frame name; "" shows nothing
};

// One key of a number-valued track (x, y for vectors; y unused for scalars).
struct TrackKey {
    float frame = 0;
    Vec2 value;
    Ease ease = Ease::Linear;  // the way to the next key
};

struct DisplayKey {
    float frame = 0;
    std::string display;  // "" hides the bone's picture
};

struct BoneTrack {
    std::vector<TrackKey> position, rotation, scale, opacity;
    std::vector<DisplayKey> display;
};

struct FrameEventData {
    float frame = 0;
    std::string name;
    std::string bone;  // "" : the armature's first bone
};

struct MovementData {
    std::string name;
    float duration = 0;  // frames; > 0
    bool loop = false;
    float durationTo = 0;  // frames over which the movement cross-fades in from the pose shown before
    std::map<std::string, BoneTrack> tracks;  // by bone name
    std::vector<FrameEventData> events;       // sorted by frame
};

struct ArmatureData {
    std::string name;
    float frameRate = 24;
    Size size;
    std::vector<BoneData> bones;  // parents before children
    std::vector<MovementData> movements;

    const MovementData* findMovement(const std::string& movementName) const;
    const BoneData* findBone(const std::string& boneName) const;
};

// Reads an armature file's text: the armatures it defines. nullopt (one log line
// naming `fileName` and what is wrong) when the file is not a valid armature file.
std::optional<std::vector<ArmatureData>> parseArmatureFile(const std::string& text, const std::string& fileName);

// The value of a track at `frame` (before the first key: the first key's value;
// after the last: the last's); `fallback` when the track is empty.
Vec2 sampleTrack(const std::vector<TrackKey>& keys, float frame, Vec2 fallback);
// The display shown at `frame`; `fallback` before the first key or with none.
const std::string& sampleDisplay(const std::vector<DisplayKey>& keys, float frame, const std::string& fallback);

}  // namespace frond
