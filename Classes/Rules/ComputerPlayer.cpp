#include "Rules/ComputerPlayer.h"

namespace rules {

int ScoreTableStrategy::score(const Match& match, int pawn) {
    const int seat = match.state().current;
    const int p = match.state().lastValue;
    const int c = match.position(seat, pawn);
    const int r = match.pathLength() - c;
    if (match.wouldCapture(seat, pawn, p)) return 10000 + c;
    if (p == 6 && c == 0) return 9000 + c;
    if (r == p) return 8000 + c;
    if (r > 5 && r - p <= 5) return 7000 + r;
    if (r > 5) return 6000 + c;
    return 5000 + c;
}

int ScoreTableStrategy::choosePawn(const Match& match, const MoveOffer& offer) const {
    int best = -1;
    int bestScore = 0;
    for (int i = 0; i < offer.count; ++i) {
        const int pawn = offer.pawns[static_cast<std::size_t>(i)].pawn;
        const int s = score(match, pawn);
        // Strictly higher only: on equal scores the pawn offered first keeps the choice.
        if (bestScore < s) {
            bestScore = s;
            best = pawn;
        }
    }
    return best;
}

const MoveStrategy& normalStrategy() {
    static const ScoreTableStrategy strategy;
    return strategy;
}

}  // namespace rules
