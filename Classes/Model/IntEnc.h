#pragma once
// IntEnc: the integer cell of reflected records.

class IntEnc {
public:
    IntEnc() = default;
    IntEnc(int value) : value_(value) {}  // NOLINT: converts like an int

    int getValue() const { return value_; }
    void setValue(int value) { value_ = value; }
    IntEnc& asInt() { return *this; }
    operator int() const { return value_; }  // NOLINT: reads like an int

private:
    int value_ = 0;
};
