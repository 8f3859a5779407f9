#pragma once
// ProgramSettings: who the program is, as the game tells the engine before it
// starts. The name names the per-user data folder ($XDG_DATA_HOME/<name>/), the
// installed asset folder (<prefix>/share/<name>), the environment variables that
// name asset folders (<NAME>_ASSETS, <NAME>_GENERATED_ASSETS), the window icon
// (icons/<name>_256.png) and the desktop program's messages. The engine itself
// names no program: until the game sets one, the name is "frond".

#include <string>

namespace frond {

struct ProgramSettings {
    std::string name;         // lower case, no spaces: "mygame"
    std::string description;  // one line for --help
};

void setProgramSettings(ProgramSettings settings);
const ProgramSettings& programSettings();
// `suffix` after the upper-case name and "_": "ASSETS" → "MYGAME_ASSETS".
std::string programEnvironmentName(const std::string& suffix);

}  // namespace frond
