#include "engine-additions/ControlButtonAdditions.h"

#include "engine/ui/ControlButton.h"

namespace frond {

namespace {
bool pushDownEnabled = true;
bool hooksInstalled = false;

// Built on first use, so a hook can be set even during static initialisation.
ControlButtonAdditions::SoundCallback& soundCallback() {
    static ControlButtonAdditions::SoundCallback callback;
    return callback;
}
}  // namespace

void ControlButtonAdditions::setPushDownEnable(bool enable) { pushDownEnabled = enable; }

bool ControlButtonAdditions::isPushDownEnable() { return pushDownEnabled; }

void ControlButtonAdditions::setSoundCallback(SoundCallback callback) { soundCallback() = std::move(callback); }

void ControlButtonAdditions::playPressSound() {
    if (soundCallback()) soundCallback()("yx_Button", false);
}

void ControlButtonAdditions::install() {
    hooksInstalled = true;
    ControlButtonPressHooks hooks;
    hooks.mayPress = [] { return pushDownEnabled; };
    hooks.pressed = [] { pushDownEnabled = false; };
    hooks.pressEnded = [] { pushDownEnabled = true; };
    hooks.playPressSound = [] { playPressSound(); };
    ControlButton::setPressHooks(std::move(hooks));
}

bool ControlButtonAdditions::installed() { return hooksInstalled; }

namespace {
// Every program with the game has its buttons gated from the start (the game library
// is linked whole, so this runs before main).
[[maybe_unused]] const bool kInstalled = (ControlButtonAdditions::install(), true);
}  // namespace

}  // namespace frond
