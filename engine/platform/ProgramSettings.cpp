/*
 * Holds the program's settings in one function-local static, and builds environment variable names
 * from the program name.
 */
#include "engine/platform/ProgramSettings.h"

#include <cctype>

namespace frond {

namespace {
ProgramSettings& settings() {
    static ProgramSettings current{"frond", ""};
    return current;
}
}  // namespace

void setProgramSettings(ProgramSettings value) {
    if (value.name.empty()) value.name = "frond";
    settings() = std::move(value);
}

const ProgramSettings& programSettings() { return settings(); }

std::string programEnvironmentName(const std::string& suffix) {
    std::string name;
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char c : settings().name) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name + "_" + suffix;
}

}  // namespace frond
