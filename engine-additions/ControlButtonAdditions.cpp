/*
 * Keeps the press gate and the press-sound hook as state shared by the whole process; the gate
 * starts open, and without a hook playing the sound does nothing.
 */
#include "engine-additions/ControlButtonAdditions.h"

namespace frond {

namespace {
bool pushDownEnabled = true;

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

}  // namespace frond
