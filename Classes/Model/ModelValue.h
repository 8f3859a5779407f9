#pragma once
// ModelValue: one value of a keyed map handed to ModelBase::getObjectWithMapInfo — an
// integer, a float or a text, read as whichever the member needs.

#include <cstdlib>
#include <map>
#include <string>
#include <variant>

class ModelValue {
public:
    ModelValue() = default;
    ModelValue(int value) : value_(value) {}                 // NOLINT
    ModelValue(float value) : value_(value) {}               // NOLINT
    ModelValue(std::string value) : value_(std::move(value)) {}  // NOLINT
    ModelValue(const char* value) : value_(std::string(value ? value : "")) {}  // NOLINT

    int asInt() const;
    float asFloat() const;
    std::string asString() const;

private:
    std::variant<int, float, std::string> value_ = 0;
};

using ModelValueMap = std::map<std::string, ModelValue>;
