#pragma once
// ReplayPlayer: plays a recorded match back. As the match's MatchScript it
// hands every seat the recorded throws and choices in order and checks each
// step against the record: the seat to play, the kind of step, the board the
// throw is made on (its fingerprint) and that a chosen pawn may move. The first
// step that differs stops the match and is named; a board that no longer
// matches is blamed on the last choice before it. At the end the result is
// compared with the recorded one.
//
// runReplayHeadless plays a record on the headless stand-in screen at the fast
// clock; the desktop program's --replay uses it with --headless and puts the
// same player on the real game screen otherwise.

#include <map>
#include <string>

#include "Service/MatchHooks.h"
#include "Service/ReplayRecord.h"

class ReplayPlayer : public MatchScript {
public:
    explicit ReplayPlayer(ReplayRecord record) : record_(std::move(record)) {}

    int nextThrow(int seat, std::uint32_t board) override;
    int nextChoice(int seat) override;

    // Called once the match is decided (or stalled): compares the result and the
    // steps used; false with failure() set when the replay differs.
    bool finish(const ReplayResult& result);

    const ReplayRecord& record() const { return record_; }
    bool failed() const { return !failure_.empty(); }
    // "step 57 (choice of seat 1, pawn 3): ..." — empty while nothing differs.
    const std::string& failure() const { return failure_; }
    std::size_t stepsPlayed() const { return next_; }

private:
    std::string describe(std::size_t index) const;
    int stop(std::string message);

    ReplayRecord record_;
    std::size_t next_ = 0;  // the record's step the match has reached (its journal's length)
    std::string failure_;
};

// Seats 1..4 for GameService::initGameData from the record, autoreleased.
class PlayerData;
std::map<int, PlayerData*> buildReplaySeats(const ReplayRecord& record);

// Exit code of the headless replay of `path` (0 the same result, 1 a differing
// step, 2 a record that cannot be read); prints the result line or the error.
int runReplayHeadless(const std::string& path);
