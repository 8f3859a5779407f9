#pragma once
// KeyShortcuts: the desktop keys of the game. Every key acts as a tap on the
// button or pawn a player would tap (a touch at its place on screen, through the
// press gate, the click locks and the handlers a tap reaches), so no screen
// behaves otherwise because a key was used:
//
// - Escape / Back: the topmost dialog's way out (its back, close or menu button;
//   a dialog without one gets a tap beside its panel, which closes those that
//   close that way); with no dialog, in a match, the quit button (which opens
//   the exit dialog); on the main menu, a dialog that asks before quitting.
// - Space / Enter: the throw button, while the player may throw.
// - 1–4: the first to fourth of the offered pawns (in pawn order); the arrow
//   keys move a focus ring among them and Enter picks the ringed one. The ring
//   shows once the player has used a key, on the offered pawns of a human seat.
//
// One process-wide listener at a fixed priority; installed by the desktop
// program once launching has finished.

#include "engine/events/KeyCode.h"

namespace frond {
class Node;
}

class KeyShortcuts {
public:
    // Registers the key listener and the per-frame ring update (once).
    static void install();

    // What one key press does (tests call it directly).
    static void press(frond::KeyCode key);

    // The node of the focus ring while it shows, else null (for tests).
    static frond::Node* getFocusRing();
};
