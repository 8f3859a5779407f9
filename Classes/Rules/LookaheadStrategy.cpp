/*
 * Rates each offered pawn by playing it on a copy of the match and averaging over the throws that
 * may follow. choosePawn makes the move, expected recurses through values and replies, and worth
 * rates the position where the recursion stops. The copies drop the listener, so trial moves are
 * not reported to it. With depth 2 and four pawns to choose from at each throw, one candidate
 * costs up to 24 · 24 = 576 rated positions.
 */
#include "Rules/LookaheadStrategy.h"

#include <algorithm>
#include <climits>

namespace rules {

namespace {
// Replies throw a given value: nothing is drawn.
class NoRandom : public RandomSource {
public:
    std::uint32_t next32() override { return 0; }
    int uniformInt(int low, int) override { return low; }
    float uniformFloat(float low, float) override { return low; }
};
}  // namespace

int LookaheadStrategy::worth(const Match& match, int seat) const {
    const int length = match.pathLength();
    int total = 0;
    for (int s = 1; s <= kSeatCount; ++s) {
        const SeatState& data = match.seat(s);
        if (!data.inPlay) continue;
        int progress = 0;
        for (int i = 0; i < data.pawnCount; ++i) {
            const int p = data.positions[static_cast<std::size_t>(i)];
            if (p == 0) continue;
            // With the default weights a Ludo pawn at home counts 55 + 8 + 14 = 77, and one at
            // position 50, the first of the home column, 50 + 8 + 4 = 62.
            progress += p + weights_.outOfBase;
            if (p == length) {
                progress += weights_.home;
            } else if (match.game() == EM_GAME_TYPE_LUDO &&
                       (p > length - 6 || match.ludoBoard().isProtected(match.squareTag(s, p)))) {
                progress += weights_.safeSquare;
            }
        }
        total += s == seat ? progress : -progress;
    }
    return total;
}

long LookaheadStrategy::expected(const Match& position, int seat, int depth) const {
    if (depth == 0 || position.isDecided() || position.state().awaiting != Awaiting::Throw) {
        return worth(position, seat);
    }
    const int thrower = position.state().current;
    NoRandom noRandom;
    long sum = 0;
    for (int value = 1; value <= 6; ++value) {
        Match next = position;
        next.setListener(nullptr);
        // A throw that returns 0 is counted as the unmoved position, which keeps six terms in the
        // sum.
        if (next.throwDie(value, noRandom) == 0) {
            sum += worth(position, seat);
            continue;
        }
        const MoveOffer offer = next.offerMoves();
        if (offer.passed) {
            sum += expected(next, seat, depth - 1);
        } else if (offer.forcedPawn >= 0 || thrower != seat) {
            // Another seat plays as the computer would: the score table's pick.
            const int pawn = offer.forcedPawn >= 0 ? offer.forcedPawn : normalStrategy().choosePawn(next, offer);
            next.move(pawn);
            sum += expected(next, seat, depth - 1);
        } else {
            long best = LONG_MIN;
            for (int i = 0; i < offer.count; ++i) {
                Match mine = next;
                if (mine.move(offer.pawns[static_cast<std::size_t>(i)].pawn).empty()) continue;
                best = std::max(best, expected(mine, seat, depth - 1));
            }
            // LONG_MIN remains only when none of the offered moves could be played; the position
            // after the throw is rated instead.
            sum += best == LONG_MIN ? worth(next, seat) : best;
        }
    }
    return sum / 6;
}

int LookaheadStrategy::choosePawn(const Match& match, const MoveOffer& offer) const {
    const int fallback = normalStrategy().choosePawn(match, offer);
    if (offer.count < 2) return fallback;
    const int seat = match.state().current;
    int best = fallback;
    long bestValue = LONG_MIN;
    for (int i = 0; i < offer.count; ++i) {
        const int pawn = offer.pawns[static_cast<std::size_t>(i)].pawn;
        Match trial = match;
        trial.setListener(nullptr);
        if (trial.move(pawn).empty()) continue;
        const long value = expected(trial, seat, weights_.depth);
        // On equal values only the score table's pick may replace the leader: if pawns 0 and 1 are
        // both worth 12 and pawn 1 is the fallback, pawn 1 wins. Otherwise the earlier pawn stays.
        if (value > bestValue || (value == bestValue && pawn == fallback)) {
            bestValue = value;
            best = pawn;
        }
    }
    return best;
}

const MoveStrategy& hardStrategy() {
    static const LookaheadStrategy strategy;
    return strategy;
}

}  // namespace rules
