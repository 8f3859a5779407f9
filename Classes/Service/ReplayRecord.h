#pragma once
// ReplayRecord: one finished match as a small JSON file — the seed it was played
// with (when known), game, mode, seats, every throw and every choice, and the
// result — enough to play it back to the same end (ReplayPlayer). The data
// folder keeps the last 20 ("replays/", ReplayStore).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Service/MatchSnapshot.h"

class GameService;

struct ReplayResult {
    std::vector<int> finishOrder;  // seats in the order they finished
    bool won = false;              // the device's player won (any seat in a local match)
    int place = 0;                 // the player's place online (1, 2; 0 lost), else 1
};

struct ReplayRecord {
    static constexpr int kFormat = 1;

    std::optional<std::uint32_t> seed;
    EM_GAME_TYPE type = EM_GAME_TYPE_LUDO;
    EM_GAME_MODE mode = EM_GAME_MODE_VS_AI;
    int playerCount = 2;
    int snakeMap = 0;   // Snakes and Ladders: the map 1..6
    int roomIndex = 0;  // online stake level, 0 without a room
    std::array<SeatSnapshot, 4> seats;  // who sat where (no progress)
    std::vector<JournalStep> steps;
    ReplayResult result;
};

// The record of the match `game` has just decided.
ReplayRecord recordFinishedMatch(const GameService& game, std::optional<std::uint32_t> seed);
// The result as the match stands now (finish order from the seats, outcome from the dialog's hand-over).
ReplayResult currentResult(const GameService& game);

std::string replayToJson(const ReplayRecord& record);
[[nodiscard]] bool replayFromJson(const std::string& text, ReplayRecord& record, std::string& error);
// "result: ludo ai 2 players, winner seat 3 (COMPUTER), finish order 3, won 0, place 1, 187 throws"
std::string resultLine(const ReplayRecord& record, const ReplayResult& result);
