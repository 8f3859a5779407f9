#pragma once
// The game's additions to the control button: process-wide state every button
// of the app relies on.
//
// - The press gate: while closed, no control button accepts a new touch, so at
//   most one button of the whole app is pressed at a time.
// - The press sound hook: run with ("yx_Button", false) on every accepted press
//   of a button whose play-sound flag is set.
// The per-button parts (play-sound flag, scroll-view reference with its 10-point
// cancel rule, swallow switch) live in ControlButton itself. The additions reach
// the buttons through the engine's press hooks (ControlButton::setPressHooks),
// installed when the game starts (installed() is true from then on).

#include <functional>
#include <string>

namespace frond {

class ControlButtonAdditions {
public:
    using SoundCallback = std::function<void(const std::string& name, bool loop)>;

    static void setPushDownEnable(bool enable);
    static bool isPushDownEnable();

    static void setSoundCallback(SoundCallback callback);
    // Runs the hook with ("yx_Button", false) when one is installed.
    static void playPressSound();

    // Installs the gate and the sound hook into every control button (again: replaces
    // whatever hooks were set meanwhile).
    static void install();
    static bool installed();
};

}  // namespace frond
