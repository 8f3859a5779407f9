#pragma once
// Keys the engine reports. Back and Menu are the phone's hardware keys
// (Escape and F1 on desktop).

namespace frond {

enum class KeyCode {
    Unknown,
    Back,
    Menu,
    Enter,
    Space,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Digit1,  // the number row or keypad 1 to 4
    Digit2,
    Digit3,
    Digit4,
};

}  // namespace frond
