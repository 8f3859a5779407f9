/*
 * Turns the text of a particle file into a ParticleConfig, or into one log line and nullopt. The
 * parser first checks the JSON as a whole (an object, known keys, version), then has a Reader copy
 * the values over the defaults of a fresh config. Reader and parser share one error string: once
 * it is set, later reads change nothing, so the first problem found is the one reported. Rules
 * that a plain range cannot express are checked between the reads or after them.
 */
#include "engine/nodes/ParticleConfig.h"

#include <rapidjson/document.h>

#include <cstring>

#include "engine/base/JsonParse.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace frond {

namespace {

// Copies single members of a JSON object into variables. An absent key leaves the variable as it
// was, which is how defaults survive. It holds references only, so the document and the error
// string must outlive it.
class Reader {
public:
    Reader(const rapidjson::Value& root, std::string& error) : root_(root), error_(error) {}

    // Both limits are inclusive, and the output is written only after the type and range checks
    // pass.
    void number(const char* key, float& out, float minimum, float maximum) {
        auto it = root_.FindMember(key);
        if (it == root_.MemberEnd() || !error_.empty()) return;
        if (!it->value.IsNumber()) {
            error_ = std::string("\"") + key + "\" must be a number";
            return;
        }
        const float v = it->value.GetFloat();
        if (v < minimum || v > maximum) {
            error_ = std::string("\"") + key + "\" is out of range";
            return;
        }
        out = v;
    }
    // Borrows the range check of number() and then refuses fractions: 2.5 for "totalParticles" is
    // in range but fails IsInt. The output may hold a truncated value after such an error, so the
    // caller must drop the result whenever the error is set.
    void integer(const char* key, int& out, int minimum, int maximum) {
        float v = static_cast<float>(out);
        number(key, v, static_cast<float>(minimum), static_cast<float>(maximum));
        if (error_.empty() && root_.HasMember(key) && !root_[key].IsInt()) error_ = std::string("\"") + key + "\" must be a whole number";
        out = static_cast<int>(v);
    }
    void vec2(const char* key, Vec2& out) {
        auto it = root_.FindMember(key);
        if (it == root_.MemberEnd() || !error_.empty()) return;
        const auto& v = it->value;
        if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber()) {
            error_ = std::string("\"") + key + "\" must be [x, y]";
            return;
        }
        out = Vec2(v[0].GetFloat(), v[1].GetFloat());
    }
    // [r, g, b, a], each 0..255.
    void color(const char* key, Color4F& out) {
        auto it = root_.FindMember(key);
        if (it == root_.MemberEnd() || !error_.empty()) return;
        const auto& v = it->value;
        bool ok = v.IsArray() && v.Size() == 4;
        // Stops at the first bad component; the size test comes first, so v[i] stays inside the
        // array.
        for (unsigned i = 0; ok && i < 4; ++i) ok = v[i].IsNumber() && v[i].GetFloat() >= 0 && v[i].GetFloat() <= 255;
        if (!ok) {
            error_ = std::string("\"") + key + "\" must be [r, g, b, a] with values 0 to 255";
            return;
        }
        // Files use 0 to 255, the config 0 to 1: 255 becomes 1 and 51 becomes 0.2.
        out = Color4F{v[0].GetFloat() / 255, v[1].GetFloat() / 255, v[2].GetFloat() / 255, v[3].GetFloat() / 255};
    }
    void text(const char* key, std::string& out) {
        auto it = root_.FindMember(key);
        if (it == root_.MemberEnd() || !error_.empty()) return;
        if (!it->value.IsString()) {
            error_ = std::string("\"") + key + "\" must be text";
            return;
        }
        out = it->value.GetString();
    }
    void boolean(const char* key, bool& out) {
        auto it = root_.FindMember(key);
        if (it == root_.MemberEnd() || !error_.empty()) return;
        if (!it->value.IsBool()) {
            error_ = std::string("\"") + key + "\" must be true or false";
            return;
        }
        out = it->value.GetBool();
    }

private:
    const rapidjson::Value& root_;
    std::string& error_;
};

// Must be kept in step with the reads in parseParticleConfig: a key that is read there but not
// listed here makes every file using it fail as unknown.
constexpr const char* kKeys[] = {
    "version", "totalParticles", "duration", "emissionRate", "life", "lifeVariance", "speed", "speedVariance",
    "angle", "angleVariance", "gravity", "sourcePositionVariance", "startColor", "startColorVariance", "endColor",
    "endColorVariance", "startSize", "startSizeVariance", "endSize", "endSizeVariance", "startSpin",
    "startSpinVariance", "endSpin", "endSpinVariance", "texture", "blend", "positionType", "autoRemoveOnFinish",
    "seed"};

bool isKnownKey(const char* key) {
    for (const char* k : kKeys) {
        if (std::strcmp(k, key) == 0) return true;
    }
    return false;
}

}  // namespace

std::optional<ParticleConfig> parseParticleConfig(const std::string& text, const std::string& fileName) {
    // Logs and hands back nullopt in one go, so that each check can end with "return fail(...)".
    auto fail = [&](const std::string& what) -> std::optional<ParticleConfig> {
        log::error("particles: %s: %s", fileName.c_str(), what.c_str());
        return std::nullopt;
    };
    if (text.empty()) return fail("empty or missing file");
    rapidjson::Document doc;
    if (const json::ParseError error = json::parseJsonText(doc, text)) {
        return fail("not JSON (" + error.message + " at byte " + std::to_string(error.offset) + ")");
    }
    if (!doc.IsObject()) return fail("the file must hold one JSON object");
    for (const auto& member : doc.GetObject()) {
        // A misspelt key would silently fall back to a default: refuse it.
        if (!isKnownKey(member.name.GetString())) return fail(std::string("unknown key \"") + member.name.GetString() + "\"");
    }
    // The version may be left out; if present it must be the integer 1, so "1" as text is refused.
    if (doc.HasMember("version") && !(doc["version"].IsInt() && doc["version"].GetInt() == 1)) {
        return fail("\"version\" must be 1");
    }

    ParticleConfig c;
    std::string error;
    Reader r(doc, error);
    // A common bound for magnitudes. Variances start at 0 because they are half-widths: a value is
    // spread by up to that much to either side.
    constexpr float kBig = 1e6f;
    r.integer("totalParticles", c.totalParticles, 1, 10000);
    r.number("duration", c.duration, -1, kBig);
    // The range above lets through everything from -1 up, so the gap between -1 and 0 is closed
    // here: -0.5 is refused, -1 and 0 pass.
    if (error.empty() && c.duration < 0 && c.duration != -1) error = "\"duration\" must be -1 (forever) or at least 0";
    r.number("emissionRate", c.emissionRate, 0, kBig);
    // Kept above zero because the default emission rate and the per-second changes of a particle
    // divide by the life.
    r.number("life", c.life, 0.001f, kBig);
    r.number("lifeVariance", c.lifeVariance, 0, kBig);
    r.number("speed", c.speed, -kBig, kBig);
    r.number("speedVariance", c.speedVariance, 0, kBig);
    r.number("angle", c.angle, -kBig, kBig);
    r.number("angleVariance", c.angleVariance, 0, kBig);
    r.vec2("gravity", c.gravity);
    r.vec2("sourcePositionVariance", c.sourcePositionVariance);
    r.color("startColor", c.startColor);
    r.color("startColorVariance", c.startColorVariance);
    r.color("endColor", c.endColor);
    r.color("endColorVariance", c.endColorVariance);
    r.number("startSize", c.startSize, 0, kBig);
    r.number("startSizeVariance", c.startSizeVariance, 0, kBig);
    // ParticleSystem takes any negative end size as "same as the start size", so -0.5 acts like
    // -1.
    r.number("endSize", c.endSize, -1, kBig);
    r.number("endSizeVariance", c.endSizeVariance, 0, kBig);
    r.number("startSpin", c.startSpin, -kBig, kBig);
    r.number("startSpinVariance", c.startSpinVariance, 0, kBig);
    r.number("endSpin", c.endSpin, -kBig, kBig);
    r.number("endSpinVariance", c.endSpinVariance, 0, kBig);
    r.text("texture", c.texture);
    if (error.empty() && !c.texture.empty() && !FileUtils::isAssetRelativeName(c.texture)) {
        error = "\"texture\" names a picture outside the asset folder";
    }
    // These start with the words for the config's defaults, so a file without the keys passes the
    // word checks below.
    std::string blend = "alpha", positionType = "free";
    r.text("blend", blend);
    r.text("positionType", positionType);
    r.boolean("autoRemoveOnFinish", c.autoRemoveOnFinish);
    // Matches the default seed of ParticleConfig for files that give none.
    int seed = 1;
    r.integer("seed", seed, 0, 2147483647);
    c.seed = static_cast<unsigned>(seed);
    // Errors from all the reads above end up here, which keeps a bad file to one log line. The
    // word checks come after it, since the words count only if they were read without error.
    if (!error.empty()) return fail(error);
    if (blend != "alpha" && blend != "additive") return fail("\"blend\" must be \"alpha\" or \"additive\"");
    if (positionType != "free" && positionType != "grouped") return fail("\"positionType\" must be \"free\" or \"grouped\"");
    c.additive = blend == "additive";
    c.positionType = positionType == "free" ? ParticleConfig::PositionType::Free : ParticleConfig::PositionType::Grouped;
    return c;
}

}  // namespace frond
