#pragma once
// MatchJournal: what has happened in the running match, in order — every throw
// (seat, value, and a fingerprint of the board it was thrown on) and every
// choice among several movable pawns (seat, pawn number). Owned by the match;
// the dice history panel reads the throws, the replay recorder and the resume
// save copy the whole journal, and a replay compares itself with one.

#include <array>
#include <cstdint>
#include <vector>

struct JournalStep {
    enum class Kind { Throw, Choice };
    Kind kind = Kind::Throw;
    int seat = 0;            // 1..4
    int value = 0;           // the thrown value 1..6, or the chosen pawn's number 1..4
    std::uint32_t board = 0; // throws: fingerprint of the pawns and the seat before the throw
};

class MatchJournal {
public:
    void clear() { steps_.clear(); }
    void addThrow(int seat, int value, std::uint32_t board);
    void addChoice(int seat, int pawnNumber);
    void restore(std::vector<JournalStep> steps) { steps_ = std::move(steps); }

    const std::vector<JournalStep>& steps() const { return steps_; }
    int throwCount() const;
    // The seat's last `count` throws, oldest first.
    std::vector<int> lastThrows(int seat, std::size_t count) const;
    // How often each value 1..6 (index 0..5) was thrown in this match, all seats.
    std::array<int, 6> valueCounts() const;

private:
    std::vector<JournalStep> steps_;
};
