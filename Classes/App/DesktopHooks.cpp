// What the game adds to the desktop program: its tool options.

#include "engine/platform/desktop/DesktopApp.h"

frond::desktop::DesktopAppHooks frond::desktop::applicationDesktopHooks() {
    DesktopAppHooks hooks;
    return hooks;
}
