#pragma once
// The browser program: SDL start-up on the page's canvas, one engine frame per
// animation frame of the browser (emscripten_set_main_loop, no blocking waits),
// touches and keys through the desktop input translation, the canvas following
// the page's size at the device pixel ratio, page hiding and showing to the
// application's background and foreground call-backs, and the stored settings
// kept in the browser (WebStorage).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/ProgramSettings.h"

namespace frond::web {

// What the page asked for in its address (?clock=fast&seed=7): test runs only.
struct WebPageOptions {
    bool fastClock = false;
    std::optional<std::uint32_t> seed;
};

// What the game adds to the browser program.
struct WebAppHooks {
    // Who the program is; set before anything else.
    ProgramSettings program;
    // Runs once launching has finished.
    std::function<void(const WebPageOptions&)> afterLaunch;
    // Where a player would tap next in a match, as "x,y" in design units, or ""
    // (the browser test plays the player's seat with real touches through it).
    std::function<std::string()> nextPlayerTap;
};

// Provided by the game.
WebAppHooks applicationWebHooks();

// Reads "key=value" arguments (the page passes its address's query), starts the
// game and returns; the browser then calls the frame function.
int runWeb(int argc, const char* const* argv, const WebAppHooks& hooks, const char* assetDir);

}  // namespace frond::web
