#pragma once
// MatchResult: how a finished match is handed to the result dialog.
//
// The match decides the outcome; the dialog that shows
// it registers itself here at start-up. Until one does, results are only
// recorded, so tests and the simulation read every outcome the same way.

#include <functional>

class RoomInfo;

struct MatchOutcome {
    bool won = false;          // the human seat won (always true in a local match)
    bool notLocal = false;     // against the computer or online
    RoomInfo* room = nullptr;  // the online room, or null; not owned
    int place = 0;             // 1 or 2; 0 for a loss online
    bool hidden = false;       // opened hidden: the first place of a four-player online match
};

struct ResultDialogHooks {
    // Creates the result dialog for `outcome`, hides it when `outcome.hidden`, and
    // adds it to the running scene.
    std::function<void(const MatchOutcome& outcome)> open;
    // Shows a result dialog already in the scene (the hidden first place); false
    // when there is none.
    std::function<bool()> showOpened;
};
