#pragma once
// StartMatch: starting a match straight from the desktop program
// (--start ludo|snake --players N --mode ai|local|online), without going
// through the menus and the setup screens.
//
// It builds the four seats the way the main menu builds them for a match
// against the computer or a local one (names "YOU", "COMPUTER"…, "PLAYER1"…,
// the player's avatar and ball, random balls for the computer) and the way the
// online search builds them (robots from the table, colours in turn from the
// player's, the room of the player count), creates the game screen, hands it to
// the match and makes it the running scene. Leaving the match goes to the main
// menu, like any match (startMatchAndReturnHere instead starts a fresh match
// with the same request). The match ends with the result dialog, which it
// installs, and a log line "match over: ...".

#include <map>
#include <string>
#include <vector>

#include "Service/GameEnums.h"

class GameLayer;
class PlayerData;
class RoomInfo;

struct StartMatchRequest {
    EM_GAME_TYPE type = EM_GAME_TYPE_LUDO;
    int players = 2;
    EM_GAME_MODE mode = EM_GAME_MODE_VS_AI;
    int roomIndex = 1;  // online: the stake level of the room
    // The human seats play themselves by tapping (screenshots, benchmarks, demos).
    bool autoplay = false;
};

// Reads the three option values. Bad values give one line each in `problems`
// and fall back: game → ludo, mode → ai, players → 2; player counts the setup
// screens do not offer (Snakes and Ladders against the computer: 2; online: 2
// or 4) are corrected with a line too.
StartMatchRequest parseStartMatchRequest(const std::string& game, const std::string& players,
                                         const std::string& mode, std::vector<std::string>& problems);

// The four seats (1..4) of the request, autoreleased; empty seats have empty names.
std::map<int, PlayerData*> buildStartSeats(const StartMatchRequest& request);

// Builds the screen and the seats, starts the match and makes the screen the
// running scene (from the next frame). Null after a log line when the screen
// cannot be loaded.
GameLayer* startMatch(const StartMatchRequest& request);

// The player's seats of `screen`'s match play themselves (as --autoplay).
void attachAutoPlayer(GameLayer* screen);

// startMatch, and from now on leaving a match starts a fresh one like it.
GameLayer* startMatchAndReturnHere(const StartMatchRequest& request);

// The desktop program's --start: reads the values (each problem logged with its
// fallback) and starts the match; leaving it returns to the main menu.
void startMatchFromOptions(const std::string& game, const std::string& players, const std::string& mode,
                           bool autoplay = false);
