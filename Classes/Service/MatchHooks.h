#pragma once
// MatchHooks: what the app adds around a running match, installed once at
// launch (MatchPersistence). Tests, benchmarks and the simulation leave them
// empty, so a simulated match never touches the stored settings.
//
// MatchScript: a source of throws and choices that replaces the die and the
// computer player (a replay). While one is set, every seat throws and chooses
// what it says.

#include <cstdint>
#include <functional>

struct MatchHooks {
    // The match is set up and about to post its first throw (the seats' levels are applied here).
    std::function<void()> started;
    // A throw is awaited: the turn boundary at which the match can be saved whole.
    std::function<void()> throwAwaited;
    // Runs `book` (the result dialog books wins, losses and gold) together with
    // whatever must be stored with it, in one transaction.
    std::function<void(const std::function<void()>& book)> bookResult;
    // The match is decided (a finished match is recorded here).
    std::function<void()> finished;
    // clear(): the match is left or over.
    std::function<void()> cleared;
};

class MatchScript {
public:
    virtual ~MatchScript() = default;
    // The value `seat` throws on a board with fingerprint `board`; 0 stops the match here.
    virtual int nextThrow(int seat, std::uint32_t board) = 0;
    // The number of the pawn `seat` moves; 0 stops the match here.
    virtual int nextChoice(int seat) = 0;
};
