#pragma once
// A PNG of the running scene drawn now on an off-screen surface of the view's
// size, the way the desktop program takes its --screenshot. Headless runs draw
// only here, so a script's screenshot costs one software-drawn frame.

#include <string>

namespace frond {

// False with `error` set when there is no view or the file cannot be written.
// Missing parent folders of `path` are created.
bool saveSceneScreenshot(const std::string& path, std::string& error);

}  // namespace frond
