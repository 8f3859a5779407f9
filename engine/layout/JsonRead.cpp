/*
 * Checks the type and range of a JSON value before copying it out, so malformed input becomes a
 * false return instead of a failed RapidJSON assertion. The compound readers build on the simple
 * ones: scale tries a number and then a pair, while color and opacity go through the integer
 * reader. Use the output only after true.
 */
#include "engine/layout/JsonRead.h"

#include <cmath>

namespace frond::json {

const Value* member(const Value& object, const char* key) {
    if (!object.IsObject()) return nullptr;
    auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

bool readNumber(const Value& v, float& out) {
    if (!v.IsNumber()) return false;
    const double d = v.GetDouble();
    if (!std::isfinite(d)) return false;
    out = static_cast<float>(d);
    return true;
}

// IsInt refuses numbers written with a fraction or exponent, such as 3.0, and integers beyond 32
// bits.
bool readInt(const Value& v, int& out) {
    if (v.IsInt()) {
        out = v.GetInt();
        return true;
    }
    return false;
}

bool readBool(const Value& v, bool& out) {
    if (!v.IsBool()) return false;
    out = v.GetBool();
    return true;
}

bool readString(const Value& v, std::string& out) {
    if (!v.IsString()) return false;
    out.assign(v.GetString(), v.GetStringLength());
    return true;
}

// x is stored before y is checked, so [4, "a"] returns false with out.x already 4.
bool readVec2(const Value& v, Vec2& out) {
    if (!v.IsArray() || v.Size() != 2) return false;
    return readNumber(v[0], out.x) && readNumber(v[1], out.y);
}

bool readSize(const Value& v, Size& out) {
    Vec2 p;
    if (!readVec2(v, p) || p.x < 0 || p.y < 0) return false;
    out = Size(p.x, p.y);
    return true;
}

bool readScale(const Value& v, Vec2& out) {
    float s = 0;
    if (readNumber(v, s)) {
        out = Vec2(s, s);
        return true;
    }
    return readVec2(v, out);
}

bool readColor3(const Value& v, Color3B& out) {
    if (!v.IsArray() || v.Size() != 3) return false;
    int c[3];
    for (unsigned i = 0; i < 3; ++i) {
        if (!readInt(v[i], c[i]) || c[i] < 0 || c[i] > 255) return false;
    }
    out = Color3B{static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]), static_cast<std::uint8_t>(c[2])};
    return true;
}

bool readOpacity(const Value& v, std::uint8_t& out) {
    int o = 0;
    if (!readInt(v, o) || o < 0 || o > 255) return false;
    out = static_cast<std::uint8_t>(o);
    return true;
}

std::string describeOffset(const std::string& text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace frond::json
