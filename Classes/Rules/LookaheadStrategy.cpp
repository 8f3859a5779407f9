#include "Rules/LookaheadStrategy.h"

#include <array>
#include <random>

namespace rules {

namespace {

// FNV-1a over the position: the playouts' seed, so one position always gives one choice.
std::uint32_t positionSeed(const MatchState& s) {
    std::uint32_t h = 2166136261u;
    auto mix = [&h](int v) {
        h ^= static_cast<std::uint32_t>(v) & 0xFFu;
        h *= 16777619u;
    };
    mix(s.current);
    mix(s.lastValue);
    for (const SeatState& seat : s.seats) {
        for (int i = 0; i < seat.pawnCount; ++i) mix(seat.positions[static_cast<std::size_t>(i)]);
        mix(seat.missCount);
    }
    return h;
}

// Plays `match` to its end by the score table; true when `seat` finished first.
bool playOut(Match& match, int seat, RandomSource& random, int maxThrows) {
    const MoveStrategy& normal = normalStrategy();
    for (int throws = 0; throws < maxThrows; ++throws) {
        if (match.isDecided() || match.state().awaiting != Awaiting::Throw) break;
        if (match.throwDie(0, random) == 0) break;
        const MoveOffer& offer = match.offerMoves();
        if (offer.passed) continue;
        const int pawn = offer.forcedPawn >= 0 ? offer.forcedPawn : normal.choosePawn(match, offer);
        if (pawn < 0 || match.move(pawn).empty()) break;
    }
    return match.state().finishedCount > 0 && match.state().finishingOrder[0] == seat;
}

}  // namespace

int LookaheadStrategy::choosePawn(const Match& match, const MoveOffer& offer) const {
    const int fallback = normalStrategy().choosePawn(match, offer);
    if (offer.count < 2) return fallback;
    const auto started = std::chrono::steady_clock::now();
    const int seat = match.state().current;
    const std::uint32_t seed = positionSeed(match.state());

    std::array<int, 4> wins{};
    std::array<int, 4> played{};
    for (int k = 0; k < settings_.playoutsPerCandidate; ++k) {
        if (std::chrono::steady_clock::now() - started > settings_.budget) break;
        for (int i = 0; i < offer.count; ++i) {
            Match trial = match;
            trial.setListener(nullptr);
            if (trial.move(offer.pawns[static_cast<std::size_t>(i)].pawn).empty()) continue;
            std::mt19937 engine(seed + static_cast<std::uint32_t>(k) * 2654435761u);
            Mt19937Source random(engine);
            wins[static_cast<std::size_t>(i)] += playOut(trial, seat, random, settings_.maxThrows) ? 1 : 0;
            ++played[static_cast<std::size_t>(i)];
        }
    }
    int best = -1;
    double bestRate = -1;
    for (int i = 0; i < offer.count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (played[index] == 0) continue;
        const double rate = static_cast<double>(wins[index]) / played[index];
        const int pawn = offer.pawns[index].pawn;
        // Strictly better, or as good and the score table's own pick.
        if (rate > bestRate || (rate == bestRate && pawn == fallback)) {
            bestRate = rate;
            best = pawn;
        }
    }
    return best >= 0 ? best : fallback;
}

const MoveStrategy& hardStrategy() {
    static const LookaheadStrategy strategy;
    return strategy;
}

}  // namespace rules
