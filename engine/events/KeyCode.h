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
};

}  // namespace frond
