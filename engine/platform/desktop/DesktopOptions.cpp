/*
 * Turns the command line into a DesktopOptions and builds the help text from the same option
 * tables. A Parser registers the engine's and the game's options with CLI11 and collects their
 * values as text. parseOptions then has applyEngineOptions check and convert the engine's values,
 * copies the game's own as text and checks which options need another. Program name and
 * description come from programSettings(), which must be filled in before a Parser is built.
 */
#include "engine/platform/desktop/DesktopOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <memory>

#include "engine/platform/ProgramSettings.h"

#ifndef FROND_PROGRAM_VERSION
#define FROND_PROGRAM_VERSION "0"
#endif

namespace frond::desktop {

namespace {

// Written by hand, not derived from the key tables: a change to the key handling in DesktopInput
// or DesktopWindow needs a change here too.
constexpr const char* kKeys =
    "Keys:\n"
    "  Escape, Back           close the topmost dialog; in a match open the exit dialog;\n"
    "                         on the main menu ask before quitting\n"
    "  Space, Enter           throw the die when it is the player's turn\n"
    "  1-4                    move the first to fourth of the offered pawns\n"
    "  arrow keys, then Enter move the focus ring among the offered pawns, move the one it marks\n"
    "  F11, Alt+Enter         fullscreen on and off\n";

// The files the program reads and writes, with the program's name where it names them.
std::string filesText() {
    const std::string& name = programSettings().name;
    return "Files:\n"
           "  reads  the assets: --assets, else $" + programEnvironmentName("ASSETS") + ", else <program>/../share/" + name + "\n"
           "         (installed) or <program>/assets (a build tree)\n"
           "  reads  the --script file (at most 1 MiB)\n"
           "  writes settings.sqlite (the player's profile and a saved match), replays/ (the last\n"
           "         matches) and window.conf (the last window size) in --data-dir, default\n"
           "         $XDG_DATA_HOME/" + name + " (~/.local/share/" + name + ")\n"
           "  writes the --screenshot PNG\n";
}

constexpr const char* kExitCodes =
    "Exit codes:\n"
    "  0  the game was closed, or a tool or script finished without a problem\n"
    "  1  an asset problem (--check-assets), a failed script expectation or wait, a failed\n"
    "     screenshot, a simulation error, or the program could not start\n"
    "  2  a bad command line: unknown option, bad or empty value, missing --assets folder,\n"
    "     unreadable or bad --script\n";

// An empty valueName makes the option a flag; an empty defaultText leaves the default out of the
// help.
struct EngineOption {
    const char* name;
    const char* valueName;
    const char* help;
    const char* defaultText;
};

// An entry here is enough for an option to be parsed and listed, but it has no effect until
// applyEngineOptions copies it into DesktopOptions.
constexpr EngineOption kEngineOptions[] = {
    {"size", "WxH", "phone screen in pixels, any aspect ratio; the window keeps its shape", "720x1280"},
    {"headless", "", "run without a window (draws only for --screenshot)", ""},
    {"fast", "", "stepped clock, as fast as possible: each frame jumps to the next timer or action end", ""},
    {"frames", "N", "exit after N frames", "run until closed"},
    {"screenshot", "PATH", "write a PNG of the last frame at the --size resolution", ""},
    {"seed", "N", "seed of the shared random engine (0 to 4294967295); replays a match", "from the clock"},
    {"data-dir", "DIR", "folder of the stored settings", "$XDG_DATA_HOME/<program>"},
    {"assets", "DIR", "folder of the game's assets", "found from the program's place"},
    {"generated-assets", "DIR", "folder of the assets the build makes (2x pictures, atlases)", "beside the assets or the program"},
    {"script", "FILE", "run a UI script (see docs/ui-script.md); exits 1 when an expectation fails", ""},
};

bool parseLong(const std::string& text, long& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    // The whole text must be a number: "12" passes, while "12a" stops before the end and fails, as
    // do an empty text and a number too large for long. After a failure `out` may still have
    // changed, as with "12a", which leaves 12 in it.
    return ec == std::errc() && ptr == end;
}

// Splits at the first "x", so "1080x2340" gives 1080 and 2340, while "720x1280x2" fails because
// "1280x2" is not a whole number. w and h change only on success.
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

std::string describe(const std::string& help, const std::string& defaultText) {
    return defaultText.empty() ? help : help + " (default: " + defaultText + ")";
}

// One parser for both uses (parse and help), so the help always lists what parses.
struct Parser {
    // Declares the options with CLI11 and holds what it finds. add binds CLI11 to strings inside
    // `values`, so those entries must stay in place while `app` is in use; a std::map does not
    // move them when more are added. The pointers in `given` belong to `app`.
    CLI::App app{programSettings().description, programSettings().name};
    std::map<std::string, std::string> values;  // every option's text value by name
    std::map<std::string, CLI::Option*> given;

    explicit Parser(const std::vector<OptionSpec>& appOptions) {
        app.set_help_flag("-h,--help", "show this help and exit");
        app.set_version_flag("--version", versionText(), "print the program's name and version and exit");
        app.footer(std::string("\n") + kKeys + "\n" + filesText() + "\n" + kExitCodes);
        app.get_formatter()->column_width(30);
        for (const EngineOption& option : kEngineOptions) {
            std::string defaultText = option.defaultText;
            if (const auto at = defaultText.find("<program>"); at != std::string::npos) {
                // 9 is the length of "<program>". The table is constant while the name is known
                // only at run time, so "$XDG_DATA_HOME/<program>" becomes "$XDG_DATA_HOME/mygame"
                // here for a program called mygame.
                defaultText.replace(at, 9, programSettings().name);
            }
            add(option.name, option.valueName, describe(option.help, defaultText));
        }
        for (const OptionSpec& option : appOptions) {
            add(option.name, option.valueName, describe(option.help, option.defaultText));
        }
    }

    // Flags get no entry in `values`, so reading a flag there with at() would throw; callers use
    // has() for them.
    void add(const std::string& name, const std::string& valueName, const std::string& help) {
        if (valueName.empty()) {
            given[name] = app.add_flag("--" + name, help);
            return;
        }
        CLI::Option* option = app.add_option("--" + name, values[name], help);
        // A repeated option does not fail, the last one wins: `--frames 5 --frames 9` runs 9
        // frames.
        option->type_name(valueName)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        // An empty value is never meant: `--data-dir ""` must not fall back to the player's real folder.
        option->check(CLI::Validator(
            [](std::string& text) { return text.empty() ? std::string("the value must not be empty") : std::string(); },
            "", "not empty"));
        given[name] = option;
    }

    bool has(const std::string& name) const {
        auto it = given.find(name);
        return it != given.end() && it->second->count() > 0;
    }
};

// Returns the first problem as a message, or "" when all is well. Values are stored as they are
// checked, so after an error `out` is partly filled and should not be used.
std::string applyEngineOptions(const Parser& parser, DesktopOptions& out) {
    const auto value = [&parser](const char* name) { return parser.values.at(name); };
    if (parser.has("size")) {
        if (!parseSize(value("size"), out.width, out.height)) {
            return "bad --size (want WxH from 16 to 16384, e.g. 1080x2340): " + value("size");
        }
        // Tells a size typed by the user from the default 720x1280, even when both are the same.
        out.sizeGiven = true;
    }
    out.headless = parser.has("headless");
    out.fast = parser.has("fast");
    if (parser.has("frames")) {
        if (!parseLong(value("frames"), out.frames) || out.frames < 1) {
            return "bad --frames (want a positive number): " + value("frames");
        }
    }
    if (parser.has("screenshot")) out.screenshotPath = value("screenshot");
    // Without --seed, out.seed stays empty, which differs from a given seed of 0.
    if (parser.has("seed")) {
        long seed = 0;
        if (!parseLong(value("seed"), seed) || seed < 0 || seed > 0xFFFFFFFFL) return "bad --seed: " + value("seed");
        out.seed = static_cast<std::uint32_t>(seed);
    }
    if (parser.has("data-dir")) out.dataDir = value("data-dir");
    if (parser.has("assets")) out.assetDir = value("assets");
    if (parser.has("generated-assets")) out.generatedAssetDir = value("generated-assets");
    if (parser.has("script")) out.scriptPath = value("script");
    return "";
}

}  // namespace

std::string versionText() { return programSettings().name + " " + FROND_PROGRAM_VERSION; }

std::string parseOptions(int argc, const char* const* argv, const std::vector<OptionSpec>& appOptions,
                         DesktopOptions& out) {
    // CLI11 reads "--name=" as "--name" and would take the next argument as its value.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Catches only an "=" that is both the first and the last: in "--data-dir=" it stands at
        // index 10 of 11 characters. "--script=a=" passes, since its value is "a=".
        if (arg.size() > 3 && arg.rfind("--", 0) == 0 && arg.back() == '=' && arg.find('=') == arg.size() - 1) {
            return arg.substr(0, arg.size() - 1) + ": the value must not be empty";
        }
    }
    Parser parser(appOptions);
    try {
        parser.app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out.help = true;
        return "";
    } catch (const CLI::CallForVersion&) {
        out.version = true;
        return "";
    } catch (const CLI::ParseError& error) {
        return error.what();
    }
    // Engine values are checked before the game's options are copied, so an error here leaves
    // appValues untouched.
    if (std::string error = applyEngineOptions(parser, out); !error.empty()) return error;
    for (const OptionSpec& option : appOptions) {
        if (!parser.has(option.name)) continue;
        // Only options that were given get an entry, since DesktopOptions::has goes by presence. A
        // flag is stored as "".
        out.appValues[option.name] = option.valueName.empty() ? "" : parser.values.at(option.name);
    }
    // One of the listed options is enough. The inner loop runs to the end even after a hit because
    // it also gathers the names for the message: an option "a" that needs "b" or "c" gives "--a
    // needs --b or --c".
    for (const OptionSpec& option : appOptions) {
        if (!parser.has(option.name) || option.needsOneOf.empty()) continue;
        bool found = false;
        std::string names;
        for (const std::string& other : option.needsOneOf) {
            found = found || parser.has(other);
            names += (names.empty() ? "--" : " or --") + other;
        }
        if (!found) return "--" + option.name + " needs " + names;
    }
    return "";
}

// Builds a Parser without parsing anything, so it works whatever the command line held.
std::string usage(const std::vector<OptionSpec>& appOptions) {
    Parser parser(appOptions);
    return parser.app.help();
}

}  // namespace frond::desktop
