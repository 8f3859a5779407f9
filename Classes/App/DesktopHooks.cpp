// What the game adds to the desktop program: its tool options, and what UI
// scripts need to know about the game's screens.

#include <cstdio>

#include "App/AssetCheck.h"
#include "UiBase/UiBase.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/platform/script/ScriptSession.h"

namespace {

// Scripts find a screen's timelines where the screen keeps them.
frond::UiScriptSettings scriptSettings() {
    frond::UiScriptSettings settings;
    settings.timelineManagerOf = [](frond::Node* node) -> frond::TimelineManager* {
        if (auto* screen = dynamic_cast<UiBase*>(node)) return screen->getAnimationManager();
        return dynamic_cast<frond::TimelineManager*>(node->getUserObject());
    };
    return settings;
}

}  // namespace

frond::desktop::DesktopAppHooks frond::desktop::applicationDesktopHooks() {
    DesktopAppHooks hooks;
    hooks.options.push_back({"check-assets", "",
                             "check every layout under ui/ccb/ of the assets, print each problem, exit 1 on any"});
    hooks.runTool = [](const DesktopOptions& options) -> std::optional<int> {
        if (options.has("check-assets")) return runAssetCheck(stdout);
        return std::nullopt;
    };
    hooks.afterLaunch = [](const DesktopOptions& options) {
        if (!options.scriptPath.empty()) startUiScriptFile(options.scriptPath, scriptSettings());
    };
    return hooks;
}
