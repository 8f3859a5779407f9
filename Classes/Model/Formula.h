#pragma once
// Formula: a formula text with the float value last given to it; no evaluation here.

#include <string>

class Formula {
public:
    Formula() = default;
    explicit Formula(std::string text) : text_(std::move(text)) {}

    const std::string& getStringValue() const { return text_; }
    // `refresh` is accepted for callers that ask for a fresh value; nothing is computed.
    float getValue(bool refresh = false) const { return value_; }
    void setValue(float value) { value_ = value; }

private:
    std::string text_;
    float value_ = 0.0f;
};
