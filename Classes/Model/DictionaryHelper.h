#pragma once
// DictionaryHelper: safe readers of parsed JSON. Every reader gives its default when the
// value is null or not an object (array), lacks the key (index), or holds null or a
// value of another kind there — never an assertion.

#include <string>

#include <rapidjson/document.h>

class DictionaryHelper {
public:
    static DictionaryHelper* getInstance();
    static void destroyInstance();

    int getIntValue_json(const rapidjson::Value& value, const char* key, int defaultValue = 0);
    float getFloatValue_json(const rapidjson::Value& value, const char* key, float defaultValue = 0.0f);
    bool getBooleanValue_json(const rapidjson::Value& value, const char* key, bool defaultValue = false);
    std::string getStringValue_json(const rapidjson::Value& value, const char* key, const char* defaultValue = "");
    // The size of the array under key.
    int getArrayCount_json(const rapidjson::Value& value, const char* key, int defaultValue = 0);
    int getIntValueFromArray_json(const rapidjson::Value& value, const char* key, int index, int defaultValue = 0);
    float getFloatValueFromArray_json(const rapidjson::Value& value, const char* key, int index,
                                      float defaultValue = 0.0f);
    bool getBoolValueFromArray_json(const rapidjson::Value& value, const char* key, int index,
                                    bool defaultValue = false);
    std::string getStringValueFromArray_json(const rapidjson::Value& value, const char* key, int index,
                                             const char* defaultValue = "");
    // The element object itself; a null value when there is none.
    const rapidjson::Value& getDictionaryFromArray_json(const rapidjson::Value& value, const char* key, int index);
    const rapidjson::Value& getSubDictionary_json(const rapidjson::Value& value, const char* key);
    const rapidjson::Value& getSubDictionary_json(const rapidjson::Value& value, const char* key, int index);

    bool checkObjectExist_json(const rapidjson::Value& value);
    bool checkObjectExist_json(const rapidjson::Value& value, const char* key);
    bool checkObjectExist_json(const rapidjson::Value& value, int index);

private:
    DictionaryHelper() = default;
    // The non-null member under key, or null.
    static const rapidjson::Value* member(const rapidjson::Value& value, const char* key);
    // The non-null element `index` of the array under key, or null.
    static const rapidjson::Value* element(const rapidjson::Value& value, const char* key, int index);
};
