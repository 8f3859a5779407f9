// DictionaryHelper: type checks before every RapidJSON access, since its accessors
// assert on a value of the wrong kind.

#include "Model/DictionaryHelper.h"

#include <cmath>

namespace {

// Reads typed values out of parsed JSON in two steps: member() or element() finds the value, then
// toInt, toFloat, toBool or toString converts it or gives the default. The readers so share one
// notion of a missing value, with null treated like an absent key. A returned reference points
// either into the caller's document, and lasts no longer than it, or at kNull, whose static
// storage keeps the reference valid after the call.
const rapidjson::Value kNull;
DictionaryHelper* gInstance = nullptr;

// Fractions are cut toward zero and numbers beyond the int range are clamped: 3.9 gives 3, and
// 3000000000 gives 2147483647. A bool or a string such as "12" gives the fallback.
int toInt(const rapidjson::Value& v, int fallback) {
    if (v.IsInt()) return v.GetInt();
    if (v.IsNumber()) {
        const double d = v.GetDouble();
        if (!std::isfinite(d)) return fallback;
        // Clamping comes before the cast, because casting a double outside the int range is
        // undefined. A double holds both limits exactly.
        return static_cast<int>(std::fmax(std::fmin(d, 2147483647.0), -2147483648.0));
    }
    return fallback;
}

float toFloat(const rapidjson::Value& v, float fallback) {
    return v.IsNumber() ? static_cast<float>(v.GetDouble()) : fallback;
}

bool toBool(const rapidjson::Value& v, bool fallback) {
    if (v.IsBool()) return v.GetBool();
    // A non-zero number is true, so 0.5 gives true and 0 gives false.
    if (v.IsNumber()) return v.GetDouble() != 0;
    return fallback;
}

std::string toString(const rapidjson::Value& v, const char* fallback) {
    // Passing the length keeps text that follows an embedded zero character.
    if (v.IsString()) return std::string(v.GetString(), v.GetStringLength());
    // A std::string must not be built from a null pointer, so a null fallback becomes an empty
    // string.
    return fallback ? fallback : "";
}

}  // namespace

DictionaryHelper* DictionaryHelper::getInstance() {
    if (!gInstance) gInstance = new DictionaryHelper();
    return gInstance;
}

void DictionaryHelper::destroyInstance() {
    delete gInstance;
    // Clearing the pointer lets a later getInstance() build a new helper; pointers obtained before
    // this call must not be used again.
    gInstance = nullptr;
}

const rapidjson::Value* DictionaryHelper::member(const rapidjson::Value& value, const char* key) {
    if (!key || !value.IsObject()) return nullptr;
    // FindMember reports an absent key as MemberEnd(), which can be tested without an assertion.
    const auto it = value.FindMember(key);
    if (it == value.MemberEnd() || it->value.IsNull()) return nullptr;
    return &it->value;
}

const rapidjson::Value* DictionaryHelper::element(const rapidjson::Value& value, const char* key, int index) {
    const rapidjson::Value* array = member(value, key);
    // IsArray() must come before Size(), which asserts on other kinds.
    if (!array || !array->IsArray() || index < 0 || static_cast<rapidjson::SizeType>(index) >= array->Size()) {
        return nullptr;
    }
    const rapidjson::Value& item = (*array)[static_cast<rapidjson::SizeType>(index)];
    return item.IsNull() ? nullptr : &item;
}

int DictionaryHelper::getIntValue_json(const rapidjson::Value& value, const char* key, int defaultValue) {
    const rapidjson::Value* m = member(value, key);
    return m ? toInt(*m, defaultValue) : defaultValue;
}

float DictionaryHelper::getFloatValue_json(const rapidjson::Value& value, const char* key, float defaultValue) {
    const rapidjson::Value* m = member(value, key);
    return m ? toFloat(*m, defaultValue) : defaultValue;
}

bool DictionaryHelper::getBooleanValue_json(const rapidjson::Value& value, const char* key, bool defaultValue) {
    const rapidjson::Value* m = member(value, key);
    return m ? toBool(*m, defaultValue) : defaultValue;
}

std::string DictionaryHelper::getStringValue_json(const rapidjson::Value& value, const char* key,
                                                  const char* defaultValue) {
    const rapidjson::Value* m = member(value, key);
    // Sending kNull through toString reuses its handling of a null defaultValue.
    return m ? toString(*m, defaultValue) : toString(kNull, defaultValue);
}

// Null elements count too, so a loop up to the result visits each position: [1,null,3] gives 3. An
// empty array gives 0, not the default.
int DictionaryHelper::getArrayCount_json(const rapidjson::Value& value, const char* key, int defaultValue) {
    const rapidjson::Value* m = member(value, key);
    return m && m->IsArray() ? static_cast<int>(m->Size()) : defaultValue;
}

int DictionaryHelper::getIntValueFromArray_json(const rapidjson::Value& value, const char* key, int index,
                                                int defaultValue) {
    const rapidjson::Value* e = element(value, key, index);
    return e ? toInt(*e, defaultValue) : defaultValue;
}

float DictionaryHelper::getFloatValueFromArray_json(const rapidjson::Value& value, const char* key, int index,
                                                    float defaultValue) {
    const rapidjson::Value* e = element(value, key, index);
    return e ? toFloat(*e, defaultValue) : defaultValue;
}

bool DictionaryHelper::getBoolValueFromArray_json(const rapidjson::Value& value, const char* key, int index,
                                                  bool defaultValue) {
    const rapidjson::Value* e = element(value, key, index);
    return e ? toBool(*e, defaultValue) : defaultValue;
}

std::string DictionaryHelper::getStringValueFromArray_json(const rapidjson::Value& value, const char* key, int index,
                                                           const char* defaultValue) {
    const rapidjson::Value* e = element(value, key, index);
    return e ? toString(*e, defaultValue) : toString(kNull, defaultValue);
}

// The element may be of any kind but null, so a caller that needs an object must test IsObject()
// itself.
const rapidjson::Value& DictionaryHelper::getDictionaryFromArray_json(const rapidjson::Value& value, const char* key,
                                                                      int index) {
    const rapidjson::Value* e = element(value, key, index);
    return e ? *e : kNull;
}

const rapidjson::Value& DictionaryHelper::getSubDictionary_json(const rapidjson::Value& value, const char* key) {
    const rapidjson::Value* m = member(value, key);
    return m ? *m : kNull;
}

const rapidjson::Value& DictionaryHelper::getSubDictionary_json(const rapidjson::Value& value, const char* key,
                                                                int index) {
    return getDictionaryFromArray_json(value, key, index);
}

bool DictionaryHelper::checkObjectExist_json(const rapidjson::Value& value) { return !value.IsNull(); }

// A key that holds null exists here, although the readers treat it as missing: for {"a":null} this
// gives true while getIntValue_json gives its default.
bool DictionaryHelper::checkObjectExist_json(const rapidjson::Value& value, const char* key) {
    return !value.IsNull() && key && value.IsObject() && value.HasMember(key);
}

bool DictionaryHelper::checkObjectExist_json(const rapidjson::Value& value, int index) {
    return value.IsArray() && index >= 0 && static_cast<rapidjson::SizeType>(index) < value.Size();
}
