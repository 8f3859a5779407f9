// What the game adds to the desktop program: its tool options, its keys, and UI
// scripts with what they need to know about the game's screens.

#include <cstdio>

#include "GameUI/BaseLayer/GameLayer.h"

#include "App/AssetCheck.h"
#include "App/GameProgram.h"
#include "App/GameScriptSettings.h"
#include "App/MatchPersistence.h"
#include "App/ReplayOnScreen.h"
#include "App/KeyShortcuts.h"
#include "App/StartMatch.h"
#include "Simulation/MatchRunner.h"
#include "Simulation/ReplayPlayer.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/platform/script/ScriptSession.h"

namespace {
// --resume: the saved match straight away (true), or nothing saved / unreadable (false, logged).
bool resumeSavedMatchAtOnce() {
    // On every path that returns false the save is absent or has just been dropped, by
    // loadSavedMatch if unreadable or by resumeMatch if it could not be rebuilt. The caller can
    // therefore go on as if --resume had not been given.
    std::optional<MatchSnapshot> saved = match_persistence::loadSavedMatch();
    if (!saved) return false;
    return match_persistence::resumeMatch(*saved) != nullptr;
}
}  // namespace

// Describes the options and supplies two callbacks: runTool for work that ends in an exit code,
// and afterLaunch for what happens once the game is up. Neither callback captures anything; both
// read all they need from the parsed options, so the hooks can be returned by value.
frond::desktop::DesktopAppHooks frond::desktop::applicationDesktopHooks() {
    DesktopAppHooks hooks;
    hooks.program = gameProgramSettings();
    // Each entry gives the name, the value's placeholder (empty for a plain switch), the help
    // text, the default as shown to the user, and the options it goes with.
    hooks.options.push_back({"check-assets", "",
                             "check every layout under ui/ccb/ of the assets, print each problem, exit 1 on any"});
    hooks.options.push_back({"simulate", "N", "play N whole matches headless on the fast clock and print a JSON summary"});
    hooks.options.push_back({"rules-only", "", "play the simulated matches on the rules alone, without any view", "", {"simulate"}});
    hooks.options.push_back({"game", "ludo|snake", "the game of the simulated matches", "ludo", {"simulate"}});
    hooks.options.push_back({"players", "2|3|4", "seats in play", "4 with --simulate, 2 with --start", {"start", "simulate"}});
    hooks.options.push_back({"mode", "ai|local|online", "how the seats are played", "ai", {"start", "simulate"}});
    hooks.options.push_back({"start", "ludo|snake", "start a match at once, skipping the menus; --players and --mode apply"});
    hooks.options.push_back({"autoplay", "", "the player's seats play themselves (a match of --start, --resume or one a --script resumes)", "", {"start", "resume", "script"}});
    // ---- Replays and resume ------------------------------------------------------
    hooks.options.push_back({"replay", "FILE", "play a recorded match back on the game screen (--fast: quickly); with "
                                               "--headless print its result line: exit 0 same, 1 differs, 2 unreadable"});
    hooks.options.push_back({"record", "DIR", "write every simulated match's replay record into DIR", "", {"simulate"}});
    hooks.options.push_back({"resume", "", "resume the saved match at once, without asking (else as without it)"});
    // ---------------------------------------------------------------------------------
    hooks.runTool = [](const DesktopOptions& options) -> std::optional<int> {
        if (options.has("check-assets")) return runAssetCheck(stdout);
        if (options.has("replay") && options.headless) return runReplayHeadless(options.value("replay"));
        if (options.has("simulate")) {
            return runSimulateCommand(options.value("simulate"), options.value("game"), options.value("players"),
                                      options.value("mode"), options.seed, options.has("rules-only"),
                                      options.value("record"));
        }
        return std::nullopt;
    };
    hooks.afterLaunch = [](const DesktopOptions& options) {
        KeyShortcuts::install();
        match_persistence::setRecordSeed(options.seed);
        // Must be set before the resume below, since resumeMatch calls the observer before it
        // returns. It stays set, so a match that a script resumes later gets the auto player too.
        if (options.has("autoplay")) match_persistence::setResumeObserver(attachAutoPlayer);
        // A replay takes the screen for itself: --resume, --start and --script are not looked at
        // after it.
        if (options.has("replay")) {
            startReplayOnScreen(options.value("replay"));
            return;
        }
        // The save is loaded only if the option is given. A successful resume skips --start; a
        // failed one falls through to it.
        if (options.has("resume") && resumeSavedMatchAtOnce()) {
            if (!options.scriptPath.empty()) startUiScriptFile(options.scriptPath, gameScriptSettings());
            return;
        }
        if (options.has("start")) {
            // Autoplay is passed along here because the observer set above covers resumed matches
            // only.
            startMatchFromOptions(options.value("start"), options.value("players"), options.value("mode"),
                                  options.has("autoplay"));
        }
        // Comes last, so a match asked for with --start has been set up before the script begins.
        if (!options.scriptPath.empty()) startUiScriptFile(options.scriptPath, gameScriptSettings());
    };
    return hooks;
}
