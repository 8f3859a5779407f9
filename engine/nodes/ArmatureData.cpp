/*
 * Reads armature definitions from JSON text and samples their key tracks at a given frame.
 * parseArmatureFile goes down through readArmature, readMovement and the key readers, which share
 * one Parse object: the first problem stored there stops the work, and the whole file is refused
 * with one log line. The readers enforce the rules that playback depends on, such as rising key
 * frames, events sorted by frame and parents listed before their children. sampleTrack and
 * sampleDisplay then rely on that order without checking it again.
 */
#include "engine/nodes/ArmatureData.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <set>

#include "engine/base/JsonParse.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace frond {

// The pointer leads into the movements list and stays valid only while that list is unchanged.
// ArmatureAnimation keeps such a pointer for as long as the movement is current.
const MovementData* ArmatureData::findMovement(const std::string& movementName) const {
    for (const MovementData& m : movements) {
        if (m.name == movementName) return &m;
    }
    return nullptr;
}

// Also called while the bones are still being read; it then finds only those read so far, which is
// what the checks for duplicates and parent order need.
const BoneData* ArmatureData::findBone(const std::string& boneName) const {
    for (const BoneData& b : bones) {
        if (b.name == boneName) return &b;
    }
    return nullptr;
}

// Outside the keys the nearest end value holds, and a track without keys gives the fallback, which
// for a bone is its setup pose.
Vec2 sampleTrack(const std::vector<TrackKey>& keys, float frame, Vec2 fallback) {
    if (keys.empty()) return fallback;
    if (frame <= keys.front().frame) return keys.front().value;
    if (frame >= keys.back().frame) return keys.back().value;
    // The last key at or before `frame`; keys are sorted.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](float f, const TrackKey& key) { return f < key.frame; });
    // The two range checks above guarantee a key on both sides, so neither next - 1 nor next can
    // fall outside the list.
    const TrackKey& a = *(next - 1);
    const TrackKey& b = *next;
    const float span = b.frame - a.frame;
    // The earlier key's ease shapes the span that leaves it, so the last key's ease has no effect.
    // Between a key at frame 10 with value 0 and one at 20 with value 100, frame 15 gives a
    // progress of 0.5 before easing, and 50 if the ease leaves that as it is.
    const float t = span > 0 ? applyEase(a.ease, (frame - a.frame) / span) : 1.0f;
    return a.value + (b.value - a.value) * t;
}

// Pictures are not mixed: each key holds until the next. With keys at 5 and 10, frame 3 shows the
// fallback, 7 the first key and 10 the second. The result refers into keys or to fallback, so
// whichever it came from must outlive its use.
const std::string& sampleDisplay(const std::vector<DisplayKey>& keys, float frame, const std::string& fallback) {
    const std::string* shown = &fallback;
    for (const DisplayKey& key : keys) {
        if (key.frame > frame) break;
        shown = &key.display;
    }
    return *shown;
}

namespace {

using Value = rapidjson::Value;

// Parse state: the first problem found, with where it was.
struct Parse {
    std::string error;
    bool failed() const { return !error.empty(); }
    // Later problems are ignored, so a reader may run on after a failure without hiding the cause.
    // An empty error means success, so every message must have text.
    void fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = where + ": " + what;
    }
};

// A lone number fills both parts, so 2 reads as (2, 2). On failure out is left as it was.
bool readVec2(const Value& v, Vec2& out) {
    if (v.IsNumber()) {  // a scale given as one number
        out = Vec2(v.GetFloat(), v.GetFloat());
        return true;
    }
    if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber()) return false;
    out = Vec2(v[0].GetFloat(), v[1].GetFloat());
    return true;
}

// Properties that are absent keep the defaults already in pose. A failure doesn't end the
// function, so the caller must check p before using the result.
void readPose(const Value& bone, BonePose& pose, const std::string& where, Parse& p) {
    if (auto it = bone.FindMember("position"); it != bone.MemberEnd() && !readVec2(it->value, pose.position)) {
        p.fail(where, "\"position\" must be [x, y]");
    }
    if (auto it = bone.FindMember("rotation"); it != bone.MemberEnd()) {
        if (!it->value.IsNumber()) p.fail(where, "\"rotation\" must be a number");
        else pose.rotation = it->value.GetFloat();
    }
    if (auto it = bone.FindMember("scale"); it != bone.MemberEnd() && !readVec2(it->value, pose.scale)) {
        p.fail(where, "\"scale\" must be [sx, sy] or a number");
    }
    if (auto it = bone.FindMember("opacity"); it != bone.MemberEnd()) {
        // The type is tested first because rapidjson's GetFloat may only be called on a number.
        if (!it->value.IsNumber() || it->value.GetFloat() < 0 || it->value.GetFloat() > 255) {
            p.fail(where, "\"opacity\" must be 0 to 255");
        } else {
            pose.opacity = it->value.GetFloat();
        }
    }
}

// Keys of one number-valued property: [{"frame", "value", "ease"}], frames rising, within the movement.
void readKeys(const Value& keys, bool vector, float duration, const std::string& where, Parse& p,
              std::vector<TrackKey>& out) {
    // An empty list is refused; a property that shouldn't be animated is left out of the track and
    // then keeps its setup value.
    if (!keys.IsArray() || keys.Empty()) {
        p.fail(where, "must be a non-empty list of keys");
        return;
    }
    for (rapidjson::SizeType i = 0; i < keys.Size() && !p.failed(); ++i) {
        const Value& k = keys[i];
        const std::string at = where + " key " + std::to_string(i);
        if (!k.IsObject() || !k.HasMember("frame") || !k["frame"].IsNumber() || !k.HasMember("value")) {
            p.fail(at, "needs \"frame\" and \"value\"");
            return;
        }
        TrackKey key;
        key.frame = k["frame"].GetFloat();
        if (key.frame < 0 || key.frame > duration) p.fail(at, "frame outside the movement");
        // Equal frames are refused too: keys at 0, 10, 10 fail at key 2, counted from 0.
        // sampleTrack needs this order for its binary search and for a span above zero between
        // neighbours.
        if (!out.empty() && key.frame <= out.back().frame) p.fail(at, "frames must rise");
        if (vector) {
            if (!readVec2(k["value"], key.value)) p.fail(at, "\"value\" must be [x, y]");
        } else if (!k["value"].IsNumber()) {
            p.fail(at, "\"value\" must be a number");
        } else {
            // Single values travel in x with y at 0; the animation reads x back for rotation and
            // opacity.
            key.value = Vec2(k["value"].GetFloat(), 0);
        }
        if (auto e = k.FindMember("ease"); e != k.MemberEnd()) {
            if (!e->value.IsString() || !easeFromName(e->value.GetString(), key.ease)) p.fail(at, "unknown \"ease\"");
        }
        // A key that failed a check is still added, which does no harm because a failure discards
        // the whole file.
        out.push_back(key);
    }
}

void readDisplayKeys(const Value& keys, float duration, const std::string& where, Parse& p,
                     std::vector<DisplayKey>& out) {
    if (!keys.IsArray() || keys.Empty()) {
        p.fail(where, "must be a non-empty list of keys");
        return;
    }
    for (rapidjson::SizeType i = 0; i < keys.Size() && !p.failed(); ++i) {
        const Value& k = keys[i];
        const std::string at = where + " key " + std::to_string(i);
        if (!k.IsObject() || !k.HasMember("frame") || !k["frame"].IsNumber() || !k.HasMember("value") ||
            !k["value"].IsString()) {
            p.fail(at, "needs \"frame\" and a picture name as \"value\"");
            return;
        }
        DisplayKey key{k["frame"].GetFloat(), k["value"].GetString()};
        // An empty name is allowed and hides the picture from that frame on.
        if (!key.display.empty() && !FileUtils::isAssetRelativeName(key.display)) {
            return p.fail(at, "the picture name leaves the asset folder");
        }
        if (key.frame < 0 || key.frame > duration) p.fail(at, "frame outside the movement");
        // sampleDisplay stops at the first key past the playhead, so a key out of order would cut
        // off the ones behind it.
        if (!out.empty() && key.frame <= out.back().frame) p.fail(at, "frames must rise");
        out.push_back(key);
    }
}

// The armature's bones must have been read already, since tracks and events are checked against
// their names.
void readMovement(const Value& m, const ArmatureData& armature, const std::string& where, Parse& p,
                  MovementData& out) {
    if (!m.IsObject()) return p.fail(where, "must be an object");
    if (!m.HasMember("name") || !m["name"].IsString() || m["name"].GetStringLength() == 0) {
        return p.fail(where, "needs a \"name\"");
    }
    out.name = m["name"].GetString();
    const std::string at = where + " \"" + out.name + "\"";
    if (!m.HasMember("duration") || !m["duration"].IsNumber() || m["duration"].GetFloat() <= 0) {
        return p.fail(at, "\"duration\" must be a number of frames above 0");
    }
    // Read before the tracks and events, whose frames must lie between 0 and this value, both
    // included.
    out.duration = m["duration"].GetFloat();
    if (auto it = m.FindMember("loop"); it != m.MemberEnd()) {
        if (!it->value.IsBool()) return p.fail(at, "\"loop\" must be true or false");
        out.loop = it->value.GetBool();
    }
    if (auto it = m.FindMember("durationTo"); it != m.MemberEnd()) {
        if (!it->value.IsNumber() || it->value.GetFloat() < 0) return p.fail(at, "\"durationTo\" must be 0 or more");
        out.durationTo = it->value.GetFloat();
    }
    if (auto it = m.FindMember("tracks"); it != m.MemberEnd()) {
        if (!it->value.IsObject()) return p.fail(at, "\"tracks\" must be an object keyed by bone name");
        for (const auto& track : it->value.GetObject()) {
            const std::string bone = track.name.GetString();
            const std::string trackAt = at + " track \"" + bone + "\"";
            if (!armature.findBone(bone)) return p.fail(trackAt, "no such bone");
            if (!track.value.IsObject()) return p.fail(trackAt, "must be an object of properties");
            // Creates the track on first use. A bone listed twice in the object adds to the same
            // track, and the check for rising frames then runs across both lists. A bone with no
            // properties gets an empty track, which samples to its setup pose.
            BoneTrack& t = out.tracks[bone];
            for (const auto& property : track.value.GetObject()) {
                const std::string name = property.name.GetString();
                const std::string propertyAt = trackAt + " " + name;
                if (name == "position") readKeys(property.value, true, out.duration, propertyAt, p, t.position);
                else if (name == "scale") readKeys(property.value, true, out.duration, propertyAt, p, t.scale);
                else if (name == "rotation") readKeys(property.value, false, out.duration, propertyAt, p, t.rotation);
                else if (name == "opacity") readKeys(property.value, false, out.duration, propertyAt, p, t.opacity);
                else if (name == "display") readDisplayKeys(property.value, out.duration, propertyAt, p, t.display);
                else p.fail(propertyAt, "unknown property");
                // An unknown property stops here as well, so a misspelt name is reported rather
                // than leaving the bone still.
                if (p.failed()) return;
            }
        }
    }
    if (auto it = m.FindMember("events"); it != m.MemberEnd()) {
        if (!it->value.IsArray()) return p.fail(at, "\"events\" must be a list");
        for (rapidjson::SizeType i = 0; i < it->value.Size(); ++i) {
            const Value& e = it->value[i];
            const std::string eventAt = at + " event " + std::to_string(i);
            if (!e.IsObject() || !e.HasMember("frame") || !e["frame"].IsNumber() || !e.HasMember("name") ||
                !e["name"].IsString() || e["name"].GetStringLength() == 0) {
                return p.fail(eventAt, "needs \"frame\" and \"name\"");
            }
            // The bone is optional. Left empty, it makes the animation report the armature's first
            // bone.
            FrameEventData event{e["frame"].GetFloat(), e["name"].GetString(), ""};
            if (event.frame < 0 || event.frame > out.duration) return p.fail(eventAt, "frame outside the movement");
            if (auto b = e.FindMember("bone"); b != e.MemberEnd()) {
                if (!b->value.IsString() || !armature.findBone(b->value.GetString())) {
                    return p.fail(eventAt, "\"bone\" must name a bone");
                }
                event.bone = b->value.GetString();
            }
            out.events.push_back(event);
        }
        // Events may be listed in any order, but the animation walks them with one rising index
        // and stops at the first that isn't due. A stable sort keeps the file's order within a
        // frame: a at 12, b at 4, c at 12 become b, a, c.
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const FrameEventData& a, const FrameEventData& b) { return a.frame < b.frame; });
    }
}

// Fills out step by step, and later steps look up what earlier ones stored: bones need the bones
// before them, movements need them all. After a failure out is only partly filled and must not be
// used.
void readArmature(const Value& a, const std::string& where, Parse& p, ArmatureData& out) {
    if (!a.IsObject()) return p.fail(where, "must be an object");
    if (!a.HasMember("name") || !a["name"].IsString() || a["name"].GetStringLength() == 0) {
        return p.fail(where, "needs a \"name\"");
    }
    out.name = a["name"].GetString();
    const std::string at = "armature \"" + out.name + "\"";
    if (auto it = a.FindMember("frameRate"); it != a.MemberEnd()) {
        if (!it->value.IsNumber() || it->value.GetFloat() <= 0) return p.fail(at, "\"frameRate\" must be above 0");
        out.frameRate = it->value.GetFloat();
    }
    if (auto it = a.FindMember("size"); it != a.MemberEnd()) {
        Vec2 size;
        if (!readVec2(it->value, size) || size.x < 0 || size.y < 0) return p.fail(at, "\"size\" must be [w, h]");
        out.size = Size(size.x, size.y);
    }
    // The list must be there but may be empty, unlike the list of movements.
    if (!a.HasMember("bones") || !a["bones"].IsArray()) return p.fail(at, "needs a list of \"bones\"");
    for (rapidjson::SizeType i = 0; i < a["bones"].Size(); ++i) {
        const Value& b = a["bones"][i];
        const std::string boneAt = at + " bone " + std::to_string(i);
        if (!b.IsObject() || !b.HasMember("name") || !b["name"].IsString() || b["name"].GetStringLength() == 0) {
            return p.fail(boneAt, "needs a \"name\"");
        }
        BoneData bone;
        bone.name = b["name"].GetString();
        if (out.findBone(bone.name)) return p.fail(boneAt, "a second bone named \"" + bone.name + "\"");
        if (auto it = b.FindMember("parent"); it != b.MemberEnd()) {
            if (!it->value.IsString()) return p.fail(boneAt, "\"parent\" must be a bone name");
            bone.parent = it->value.GetString();
            // Armature::init attaches bones in this order and needs the parent to exist by then.
            // The rule also excludes cycles and a bone that is its own parent, since the bone
            // itself isn't in the list yet.
            if (!bone.parent.empty() && !out.findBone(bone.parent)) {
                return p.fail(boneAt, "parent \"" + bone.parent + "\" must be listed before it");
            }
        }
        if (auto it = b.FindMember("z"); it != b.MemberEnd()) {
            if (!it->value.IsInt()) return p.fail(boneAt, "\"z\" must be a whole number");
            bone.z = it->value.GetInt();
        }
        if (auto it = b.FindMember("anchor"); it != b.MemberEnd() && !readVec2(it->value, bone.anchor)) {
            return p.fail(boneAt, "\"anchor\" must be [x, y]");
        }
        if (auto it = b.FindMember("display"); it != b.MemberEnd()) {
            if (!it->value.IsString()) return p.fail(boneAt, "\"display\" must be a picture name");
            bone.display = it->value.GetString();
            if (!bone.display.empty() && !FileUtils::isAssetRelativeName(bone.display)) {
                return p.fail(boneAt, "\"display\" names a picture outside the asset folder");
            }
        }
        readPose(b, bone.pose, boneAt, p);
        // readPose reports only through p, so this check keeps a bone with a bad pose out of the
        // list.
        if (p.failed()) return;
        out.bones.push_back(bone);
    }
    if (!a.HasMember("movements") || !a["movements"].IsArray() || a["movements"].Empty()) {
        return p.fail(at, "needs a non-empty list of \"movements\"");
    }
    std::set<std::string> names;
    for (rapidjson::SizeType i = 0; i < a["movements"].Size() && !p.failed(); ++i) {
        MovementData movement;
        readMovement(a["movements"][i], out, at + " movement " + std::to_string(i), p, movement);
        if (p.failed()) return;
        // insert returns false in second when the name was there already. findMovement returns the
        // first match, so a second movement of the same name could not be reached by name.
        if (!names.insert(movement.name).second) return p.fail(at, "a second movement named \"" + movement.name + "\"");
        out.movements.push_back(std::move(movement));
    }
}

}  // namespace

// All or nothing: one bad armature refuses the whole file, including the good ones before it. The
// caller gets nullopt, and the log has the file name and the place of the first problem.
std::optional<std::vector<ArmatureData>> parseArmatureFile(const std::string& text, const std::string& fileName) {
    auto fail = [&](const std::string& what) -> std::optional<std::vector<ArmatureData>> {
        log::error("armature: %s: %s", fileName.c_str(), what.c_str());
        return std::nullopt;
    };
    if (text.empty()) return fail("empty file");
    rapidjson::Document doc;
    if (const json::ParseError error = json::parseJsonText(doc, text)) {
        return fail("not JSON (" + error.message + " at byte " + std::to_string(error.offset) + ")");
    }
    if (!doc.IsObject()) return fail("the file must hold one JSON object");
    // The version may be left out; if present, it must be the whole number 1.
    if (doc.HasMember("version") && !(doc["version"].IsInt() && doc["version"].GetInt() == 1)) {
        return fail("\"version\" must be 1");
    }
    if (!doc.HasMember("armatures") || !doc["armatures"].IsArray() || doc["armatures"].Empty()) {
        return fail("needs a non-empty list of \"armatures\"");
    }
    std::vector<ArmatureData> armatures;
    Parse p;
    for (rapidjson::SizeType i = 0; i < doc["armatures"].Size(); ++i) {
        ArmatureData armature;
        readArmature(doc["armatures"][i], "armature " + std::to_string(i), p, armature);
        if (p.failed()) return fail(p.error);
        // Names are compared only within this file; the same name in two files is not noticed
        // here.
        for (const ArmatureData& other : armatures) {
            if (other.name == armature.name) return fail("a second armature named \"" + armature.name + "\"");
        }
        armatures.push_back(std::move(armature));
    }
    return armatures;
}

}  // namespace frond
