#pragma once
// Small readers for JSON values of layout, atlas, particle and armature files
// (engine internals). Each returns false when the value has the wrong shape, so
// callers can report the key.

#include <rapidjson/document.h>

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace frond::json {

using Value = rapidjson::Value;

const Value* member(const Value& object, const char* key);

bool readNumber(const Value& v, float& out);
bool readInt(const Value& v, int& out);
bool readBool(const Value& v, bool& out);
bool readString(const Value& v, std::string& out);
// [x, y]
bool readVec2(const Value& v, Vec2& out);
// [w, h]
bool readSize(const Value& v, Size& out);
// [x, y] or a single number for both
bool readScale(const Value& v, Vec2& out);
// [r, g, b], each 0..255
bool readColor3(const Value& v, Color3B& out);
// 0..255
bool readOpacity(const Value& v, std::uint8_t& out);

// "line L, column C" for a byte offset into `text`.
std::string describeOffset(const std::string& text, std::size_t offset);

}  // namespace frond::json
