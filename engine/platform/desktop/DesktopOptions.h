#pragma once
// The desktop program's command line. The game itself has no options: these
// belong to the desktop shell (window size, headless runs, clocks, screenshots,
// scripts), plus the few tool options the game declares (DesktopAppHooks).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace frond::desktop {

struct OptionSpec {
    std::string name;       // without the leading "--"
    std::string valueName;  // empty for a flag
    std::string help;
};

struct DesktopOptions {
    int width = 720;   // the phone screen in pixels
    int height = 1280;
    bool headless = false;
    bool fast = false;
    long frames = -1;  // exit after this many frames; -1: run until closed
    std::string screenshotPath;
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    std::string assetDir;
    std::string generatedAssetDir;
    std::string scriptPath;
    bool help = false;
    // Values of the game's own options by name ("" for flags).
    std::map<std::string, std::string> appValues;

    bool has(const std::string& appOption) const { return appValues.count(appOption) != 0; }
    std::string value(const std::string& appOption, const std::string& fallback = "") const {
        auto it = appValues.find(appOption);
        return it == appValues.end() ? fallback : it->second;
    }
};

// Parses argv into `out`; returns an error message ("" on success).
std::string parseOptions(int argc, const char* const* argv, const std::vector<OptionSpec>& appOptions,
                         DesktopOptions& out);
std::string usage(const std::vector<OptionSpec>& appOptions);

}  // namespace frond::desktop
