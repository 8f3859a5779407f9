#pragma once
// The desktop program: SDL start-up, the window (or a headless surface), the
// frame loop with its clock, input translation, and a clean end on window close
// or SIGTERM. Minimising and restoring the window reach the application's
// background and foreground call-backs.

#include <functional>
#include <optional>
#include <vector>

#include "engine/platform/ProgramSettings.h"
#include "engine/platform/desktop/DesktopOptions.h"

namespace frond::desktop {

// What the game adds to the desktop program.
struct DesktopAppHooks {
    // Who the program is (its name, its one-line description); set before anything else.
    ProgramSettings program;
    std::vector<OptionSpec> options;
    // Runs before anything starts; an exit code ends the program (tools such as
    // simulations), nullopt goes on into the game.
    std::function<std::optional<int>(const DesktopOptions&)> runTool;
    // Runs once launching has finished (e.g. start a match directly).
    std::function<void(const DesktopOptions&)> afterLaunch;
};

// Provided by the game.
DesktopAppHooks applicationDesktopHooks();

// Parses the command line, finds the assets and runs the game; returns the exit code.
int runDesktop(int argc, const char* const* argv, const DesktopAppHooks& hooks);

// The options the program was started with.
const DesktopOptions& currentOptions();

}  // namespace frond::desktop
