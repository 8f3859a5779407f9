#pragma once
// What the game asks of the platform layer.

#include <string>

namespace frond {

class View;

namespace platform {

// Creates the drawing view (a window, or an off-screen surface when headless),
// installs it and its renderer in the Director, and returns it.
View* createView(const std::string& name);

}  // namespace platform
}  // namespace frond

namespace frond::platform {

// Ends the program after the current frame with `exitCode` (scripts, tools).
void requestQuit(int exitCode);
// Whether the program runs without a window.
bool isHeadless();

}  // namespace frond::platform
