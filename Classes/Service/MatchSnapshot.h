#pragma once
// MatchSnapshot: a whole match at a turn boundary (a throw awaited), as plain
// values — the game, mode and room, each seat (who sits there, its miss count,
// finished pawns and every pawn's path position), whose turn it is, the journal
// so far and the shared random engine's state, so the same dice come next.
// Written to the stored settings at every turn boundary and read back to resume
// a match after the app was killed (MatchSnapshotJson).

#include <array>
#include <string>
#include <vector>

#include "Service/GameEnums.h"
#include "Service/MatchJournal.h"

struct SeatSnapshot {
    int playerNum = 0;  // 0: an empty seat
    int colorIndex = 0;
    std::string name;
    std::string head;
    int flagIndex = -1;
    int backgroundIndex = 1;
    int ballIndex = 1;
    int overNum = 0;
    int isOver = 0;
    int goFalseNum = 0;
    std::vector<int> pawns;  // path positions, pawn 1 first: 0 in base, the path length at home
};

struct MatchSnapshot {
    static constexpr int kFormat = 1;

    EM_GAME_TYPE type = EM_GAME_TYPE_LUDO;
    EM_GAME_MODE mode = EM_GAME_MODE_VS_AI;
    int playerCount = 2;
    int snakeMap = 0;  // Snakes and Ladders: the map 1..6
    int curPlayerNum = 1;
    int overPlayerNum = 0;
    std::vector<int> finishingOrder;  // seats that have finished, in order
    // The online room (its player count and stake level) and the fee paid to enter it; 0 without a room.
    int roomPlayerCount = 0;
    int roomIndex = 0;
    int feePaid = 0;
    std::array<SeatSnapshot, 4> seats;
    std::vector<JournalStep> journal;
    std::string randomState;  // the shared engine, as the standard library writes it
};
