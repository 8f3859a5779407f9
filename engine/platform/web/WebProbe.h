#pragma once
// What the browser test reads from the page, through functions the page's
// script calls (Module.ccall): where a named node is on the page, where the
// player would tap next in a match, and how long the engine's frames took.
// Positions are in CSS pixels of the page, y down, so a test can send real
// touch events there.

#include <string>

namespace frond {
class View;
}

namespace frond::web {

struct WebAppHooks;

// Adds one frame's work time (input, engine frame, storage copy).
void recordFrameCost(double milliseconds);

// Provided by WebApp.
View* currentView();
const WebAppHooks& currentHooks();

}  // namespace frond::web
