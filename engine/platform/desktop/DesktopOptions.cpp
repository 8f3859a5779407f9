#include "engine/platform/desktop/DesktopOptions.h"

#include <charconv>
#include <cstdio>

namespace frond::desktop {

namespace {

struct EngineOption {
    const char* name;
    const char* valueName;
    const char* help;
};

constexpr EngineOption kEngineOptions[] = {
    {"size", "WxH", "phone screen in pixels, any aspect ratio (default 720x1280); the window is scaled to fit"},
    {"headless", "", "run without a window (draws only for --screenshot)"},
    {"fast", "", "stepped clock, as fast as possible: each frame jumps to the next timer or action end"},
    {"frames", "N", "exit after N frames"},
    {"screenshot", "PATH", "write a PNG of the last frame"},
    {"seed", "N", "seed of the shared random engine"},
    {"data-dir", "DIR", "folder of the stored settings (default $XDG_DATA_HOME/brackenfold)"},
    {"assets", "DIR", "folder of the game's assets"},
    {"generated-assets", "DIR", "folder of the assets the build makes (2x pictures, atlases); default: the build's"},
    {"script", "FILE", "run a UI script (see docs/ui-script.md); exits non-zero when an expectation fails"},
    {"help", "", "show this help"},
};

bool parseLong(const std::string& text, long& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

bool parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    long lw = 0, lh = 0;
    if (!parseLong(text.substr(0, x), lw) || !parseLong(text.substr(x + 1), lh)) return false;
    if (lw < 16 || lh < 16 || lw > 16384 || lh > 16384) return false;
    w = static_cast<int>(lw);
    h = static_cast<int>(lh);
    return true;
}

}  // namespace

std::string parseOptions(int argc, const char* const* argv, const std::vector<OptionSpec>& appOptions,
                         DesktopOptions& out) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--", 0) != 0) return "unexpected argument: " + arg;
        std::string name = arg.substr(2);
        std::string inlineValue;
        bool hasInlineValue = false;
        if (auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasInlineValue = true;
        }
        const EngineOption* engine = nullptr;
        for (const EngineOption& option : kEngineOptions) {
            if (name == option.name) engine = &option;
        }
        const OptionSpec* app = nullptr;
        for (const OptionSpec& option : appOptions) {
            if (name == option.name) app = &option;
        }
        if (!engine && !app) return "unknown option: --" + name;
        const bool takesValue = engine ? engine->valueName[0] != '\0' : !app->valueName.empty();
        std::string value;
        if (takesValue) {
            if (hasInlineValue) {
                value = inlineValue;
            } else if (i + 1 < argc) {
                value = argv[++i];
            } else {
                return "option --" + name + " needs a value";
            }
        } else if (hasInlineValue) {
            return "option --" + name + " takes no value";
        }
        if (app) {
            out.appValues[name] = value;
            continue;
        }
        if (name == "size") {
            if (!parseSize(value, out.width, out.height)) return "bad --size (want WxH, e.g. 1080x2340): " + value;
        } else if (name == "headless") {
            out.headless = true;
        } else if (name == "fast") {
            out.fast = true;
        } else if (name == "frames") {
            if (!parseLong(value, out.frames) || out.frames < 1) return "bad --frames (want a positive number): " + value;
        } else if (name == "screenshot") {
            out.screenshotPath = value;
        } else if (name == "seed") {
            long seed = 0;
            if (!parseLong(value, seed) || seed < 0 || seed > 0xFFFFFFFFL) return "bad --seed: " + value;
            out.seed = static_cast<std::uint32_t>(seed);
        } else if (name == "data-dir") {
            out.dataDir = value;
        } else if (name == "assets") {
            out.assetDir = value;
        } else if (name == "generated-assets") {
            out.generatedAssetDir = value;
        } else if (name == "script") {
            out.scriptPath = value;
        } else if (name == "help") {
            out.help = true;
        }
    }
    return "";
}

std::string usage(const std::vector<OptionSpec>& appOptions) {
    std::string text = "usage: brackenfold [options]\n\noptions:\n";
    auto line = [&text](const std::string& name, const std::string& valueName, const std::string& help) {
        std::string left = "  --" + name + (valueName.empty() ? "" : " " + valueName);
        if (left.size() < 26) left.resize(26, ' ');
        text += left + " " + help + "\n";
    };
    for (const EngineOption& option : kEngineOptions) line(option.name, option.valueName, option.help);
    for (const OptionSpec& option : appOptions) line(option.name, option.valueName, option.help);
    return text;
}

}  // namespace frond::desktop
