#pragma once
// MatchState: everything a match is, as plain values — enough to save a match
// and carry on with it later (Match::restore). Seats 1..4 sit at index seat − 1.
// A pawn's position is its 1-based path position: 0 in base, the path length
// (55 in Ludo, 100 in Snakes and Ladders) home.

#include <array>

#include "Rules/GameEnums.h"

namespace rules {

// What the match waits for next.
enum class Awaiting {
    Nothing,  // no match, or decided with no seat left to throw
    Throw,    // the current seat throws
    Roll,     // thrown; the value is used once the roll has been shown (Match::offerMoves)
    Choice,   // several pawns may move: the seat chooses one (Match::move)
    Move,     // exactly one move is forced (MoveOffer::forcedPawn); Match::move plays it
};

struct SeatState {
    bool inPlay = false;              // false: an empty seat (two players use seats 1 and 3, three 1..3)
    int pawnCount = 0;                // 4 in Ludo, 1 in Snakes and Ladders, 0 for an empty seat
    std::array<int, 4> positions{};   // by pawn 0..pawnCount − 1
    int homeCount = 0;                // pawns home
    bool finished = false;            // every pawn home; stays so for the rest of the match
    int missCount = 0;                // consecutive misses of the biased roll's favoured value
};

struct MatchState {
    EM_GAME_TYPE game = EM_GAME_TYPE_LUDO;
    EM_GAME_MODE mode = EM_GAME_MODE_VS_AI;
    int playerCount = 4;              // 2..4
    std::array<SeatState, 4> seats{};
    int current = 1;                  // whose turn it is
    Awaiting awaiting = Awaiting::Nothing;
    int lastValue = 0;                // the last thrown value; 0 when nothing could be thrown
    std::array<int, 4> finishingOrder{};  // seats in the order they finished
    int finishedCount = 0;
};

}  // namespace rules
