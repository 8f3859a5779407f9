// What the game adds to the desktop program: its tool options, its keys, and UI
// scripts with what they need to know about the game's screens.

#include <cstdio>

#include "App/AssetCheck.h"
#include "App/GameScriptSettings.h"
#include "App/KeyShortcuts.h"
#include "App/StartMatch.h"
#include "Simulation/MatchRunner.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/platform/script/ScriptSession.h"

frond::desktop::DesktopAppHooks frond::desktop::applicationDesktopHooks() {
    DesktopAppHooks hooks;
    hooks.options.push_back({"check-assets", "",
                             "check every layout under ui/ccb/ of the assets, print each problem, exit 1 on any"});
    hooks.options.push_back({"simulate", "N", "play N whole matches headless on the fast clock and print a JSON summary"});
    hooks.options.push_back({"game", "ludo|snake", "the game of the simulated matches", "ludo", {"simulate"}});
    hooks.options.push_back({"players", "2|3|4", "seats in play", "4 with --simulate, 2 with --start", {"start", "simulate"}});
    hooks.options.push_back({"mode", "ai|local|online", "how the seats are played", "ai", {"start", "simulate"}});
    hooks.options.push_back({"start", "ludo|snake", "start a match at once, skipping the menus; --players and --mode apply"});
    hooks.options.push_back({"autoplay", "", "the player's seats play themselves", "", {"start"}});
    hooks.runTool = [](const DesktopOptions& options) -> std::optional<int> {
        if (options.has("check-assets")) return runAssetCheck(stdout);
        if (options.has("simulate")) {
            return runSimulateCommand(options.value("simulate"), options.value("game"), options.value("players"),
                                      options.value("mode"), options.seed);
        }
        return std::nullopt;
    };
    hooks.afterLaunch = [](const DesktopOptions& options) {
        KeyShortcuts::install();
        if (options.has("start")) {
            startMatchFromOptions(options.value("start"), options.value("players"), options.value("mode"),
                                  options.has("autoplay"));
        }
        if (!options.scriptPath.empty()) startUiScriptFile(options.scriptPath, gameScriptSettings());
    };
    return hooks;
}
