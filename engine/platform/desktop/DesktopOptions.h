#pragma once
// The desktop program's command line, parsed with CLI11. The game itself has no
// options: these belong to the desktop shell (window size, headless runs, clocks,
// screenshots, scripts), plus the few tool options the game declares
// (DesktopAppHooks). Every option that takes a value refuses an empty one.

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
    std::string defaultText = "";              // shown in --help; empty: no default worth saying
    std::vector<std::string> needsOneOf = {};  // given alone, without any of these, is an error
};

struct DesktopOptions {
    int width = 720;   // the phone screen in pixels
    int height = 1280;
    bool sizeGiven = false;  // --size was on the command line (a remembered window size does not apply)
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
    bool version = false;
    // Values of the game's own options by name ("" for flags).
    std::map<std::string, std::string> appValues;

    bool has(const std::string& appOption) const { return appValues.count(appOption) != 0; }
    std::string value(const std::string& appOption, const std::string& fallback = "") const {
        auto it = appValues.find(appOption);
        return it == appValues.end() ? fallback : it->second;
    }
};

// Exit codes of the desktop program.
namespace exit_code {
constexpr int kOk = 0;
constexpr int kFailed = 1;      // a check, an expectation or a screenshot failed
constexpr int kBadCommand = 2;  // a bad option, value, script or asset folder
}  // namespace exit_code

// Parses argv into `out`; returns an error message ("" on success).
std::string parseOptions(int argc, const char* const* argv, const std::vector<OptionSpec>& appOptions,
                         DesktopOptions& out);
// The full --help text: options with their defaults, keys, files and exit codes.
std::string usage(const std::vector<OptionSpec>& appOptions);
// The program's name and version: "mygame 0.1".
std::string versionText();

}  // namespace frond::desktop
