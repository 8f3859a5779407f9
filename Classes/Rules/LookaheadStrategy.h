#pragma once
// LookaheadStrategy: the hard computer level. For each offered pawn it applies
// the move on a copy of the match and looks at what can happen next: every value
// 1..6 the next seat to throw may get and every reply that value allows, played
// on copies too. A position is worth the seat's progress (a pawn out of base, a
// pawn home and the squares walked count) less the other seats' progress; a move
// is worth the position it leads to less what the next seat's best reply would
// take away, averaged over its six values. The best move wins; ties keep the
// score table's pick. It never changes the match and picks only offered pawns.

#include "Rules/ComputerPlayer.h"

namespace rules {

struct LookaheadWeights {
    int outOfBase = 8;   // a pawn on the track
    int home = 14;       // a pawn home, besides its squares
    int safeSquare = 4;  // resting on a protected square or in the home column
    int depth = 2;       // throws looked at after the move
};

class LookaheadStrategy : public MoveStrategy {
public:
    explicit LookaheadStrategy(LookaheadWeights weights = {}) : weights_(weights) {}
    int choosePawn(const Match& match, const MoveOffer& offer) const override;
    // The position's worth for `seat` (its progress less the other seats').
    int worth(const Match& match, int seat) const;

private:
    // The worth `depth` throws on, averaged over each throw's six values: `seat`
    // takes its best move, the other seats the score table's.
    long expected(const Match& position, int seat, int depth) const;
    LookaheadWeights weights_;
};

const MoveStrategy& hardStrategy();

}  // namespace rules
