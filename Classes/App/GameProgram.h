#pragma once
// Who the game is to the engine: its program name (which names the player's data
// folder, the installed assets and the desktop program's messages) and one line
// that says what it is. The desktop and browser programs hand it over at start.

#include "engine/platform/ProgramSettings.h"

inline frond::ProgramSettings gameProgramSettings() {
    return {"brackenfold", "Brackenfold: Ludo and Snakes and Ladders for phones held in portrait."};
}
