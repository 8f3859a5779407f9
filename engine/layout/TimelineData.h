#pragma once
// The timelines of one loaded layout file (engine/layout internals): keyframe
// tracks bound to the nodes of that instance.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/math/Easing.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

namespace frond {

enum class TimelineProperty { Position, Scale, Rotation, Opacity, Color, Visible, Frame };

using KeyValue = std::variant<Vec2, float, Color3B, bool, std::string>;

struct Keyframe {
    double time = 0;
    KeyValue value;
    Ease ease = Ease::Linear;  // shapes the way to the next key
};

// How a position key maps to points: the node's unit and corner at load time.
struct PositionMapping {
    bool percent = false;
    bool fromRight = false;
    bool fromTop = false;
    Size parentSize;

    Vec2 toPoints(Vec2 value) const {
        if (percent) value = Vec2(value.x * parentSize.width / 100, value.y * parentSize.height / 100);
        if (fromRight) value.x = parentSize.width - value.x;
        if (fromTop) value.y = parentSize.height - value.y;
        return value;
    }
};

struct TimelineTrack {
    Node* node = nullptr;  // kept alive by TimelineData::nodes, except the file's root
    TimelineProperty property = TimelineProperty::Position;
    std::vector<Keyframe> keys;  // sorted by time
    PositionMapping mapping;
    int lastDiscreteKey = -1;    // visible / frame: the key applied last
};

struct TimelineCallback {
    double time = 0;
    std::string name;
};

struct Timeline {
    std::string name;
    float duration = 0;
    bool autoPlay = false;
    std::string next;
    int nextIndex = -1;  // the place of `next` in the file, −1 when none or unknown
    bool holds = false;  // every track keeps one value throughout: its start is its whole look
    std::vector<TimelineCallback> callbacks;  // sorted by time
    std::vector<TimelineTrack> tracks;
};

struct TimelineData {
    std::vector<Timeline> timelines;
    // The animated nodes other than the root: a node removed from the tree by
    // game code stays valid for the tracks.
    std::vector<RefPtr<Node>> nodes;

    int indexOf(std::string_view name) const {
        for (std::size_t i = 0; i < timelines.size(); ++i) {
            if (timelines[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace frond
