#pragma once
// LookaheadStrategy: the hard computer level. For each offered pawn it applies
// the move on a copy of the match and plays the rest of the match out a number
// of times (every seat by the score table, the die as the rules throw it), then
// takes the pawn whose playouts the seat won most often (ties: the score table's
// pick). Every candidate's k-th playout uses the same dice (common random
// numbers), so the comparison sees the move and not the luck. Playouts draw from
// a generator of their own seeded from the position, so the choice is repeatable
// and the match's own random stream is untouched. A time budget caps the work:
// when it runs out, the playouts done so far decide.

#include <chrono>

#include "Rules/ComputerPlayer.h"

namespace rules {

struct LookaheadSettings {
    int playoutsPerCandidate = 48;
    // Hard stop for one choice (the level promises 30 ms; the rest is headroom).
    std::chrono::microseconds budget{20000};
    // A playout that goes on longer than this many throws is scored as not won.
    int maxThrows = 2000;
};

class LookaheadStrategy : public MoveStrategy {
public:
    explicit LookaheadStrategy(LookaheadSettings settings = {}) : settings_(settings) {}
    int choosePawn(const Match& match, const MoveOffer& offer) const override;

private:
    LookaheadSettings settings_;
};

const MoveStrategy& hardStrategy();

}  // namespace rules
