#pragma once
// How a computer seat picks a pawn when a throw offers several. A strategy sees
// the match and the offer and names one offered pawn; it never changes the match.
// ScoreTableStrategy is the normal level: a fixed priority score, no lookahead,
// no randomness (capture with the most advanced pawn; else bring a pawn out of
// base; else bring one home; else move the pawn farthest from home into the home
// column; else the most advanced pawn). Other levels implement MoveStrategy.

#include "Rules/Match.h"

namespace rules {

class MoveStrategy {
public:
    virtual ~MoveStrategy() = default;
    // One of the offer's pawns, or −1 when the offer is empty.
    virtual int choosePawn(const Match& match, const MoveOffer& offer) const = 0;
};

class ScoreTableStrategy : public MoveStrategy {
public:
    int choosePawn(const Match& match, const MoveOffer& offer) const override;
    // The score of moving `pawn` of the current seat by the last value.
    static int score(const Match& match, int pawn);
};

// The strategy computer seats use today.
const MoveStrategy& normalStrategy();

}  // namespace rules
