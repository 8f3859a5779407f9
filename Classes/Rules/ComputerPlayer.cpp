#include "Rules/ComputerPlayer.h"

namespace rules {

namespace {
// Inlined into the choice's loop: a call per offered pawn costs about as much as the score.
[[gnu::always_inline]] inline int scoreOf(const Match& match, int pawn) {
    const int seat = match.state().current;
    const int p = match.state().lastValue;
    const int c = match.position(seat, pawn);
    const int r = match.pathLength() - c;
    // Every rule's score is worked out and the first rule that holds wins: which one holds
    // changes from pawn to pawn, so a chain of early returns would mispredict.
    int score = r > 5 ? 6000 + c : 5000 + c;
    score = r > 5 && r - p <= 5 ? 7000 + r : score;
    score = r == p ? 8000 + c : score;
    score = p == 6 && c == 0 ? 9000 + c : score;
    return match.wouldCapture(seat, pawn, p) ? 10000 + c : score;
}
}  // namespace

int ScoreTableStrategy::score(const Match& match, int pawn) { return scoreOf(match, pawn); }

int ScoreTableStrategy::choosePawn(const Match& match, const MoveOffer& offer) const {
    int best = -1;
    int bestScore = 0;
    for (int i = 0; i < offer.count; ++i) {
        const int pawn = offer.pawns[static_cast<std::size_t>(i)].pawn;
        const int s = scoreOf(match, pawn);
        // Strictly higher only: on equal scores the pawn offered first keeps the choice. A
        // select, not a branch: which pawn wins changes from throw to throw.
        const bool better = bestScore < s;
        bestScore = better ? s : bestScore;
        best = better ? pawn : best;
    }
    return best;
}

const MoveStrategy& normalStrategy() {
    static const ScoreTableStrategy strategy;
    return strategy;
}

}  // namespace rules
