/*
 * Picks an offered pawn by a weighted lot that can be repeated. choosePawn finds the rearmost
 * offered pawn on the track, weighs each offered pawn, hashes the current seat, the throw and the
 * pawn positions into a ticket, and walks the weights until the ticket falls inside one. The
 * strategy keeps no state between calls, so one shared instance is enough.
 */
#include "Rules/EasyStrategy.h"

#include <array>

namespace rules {

int EasyStrategy::choosePawn(const Match& match, const MoveOffer& offer) const {
    if (offer.count <= 0) return -1;
    const MatchState& s = match.state();
    const int seat = s.current;
    int rearmost = -1;
    for (int i = 0; i < offer.count; ++i) {
        const int c = match.position(seat, offer.pawns[static_cast<std::size_t>(i)].pawn);
        if (c > 0 && (rearmost < 0 || c < rearmost)) rearmost = c;
    }
    // Weights: an ordinary move 10, the rearmost pawn 30, leaving the base 14, a capture 1.
    std::array<int, 4> weights{};
    int total = 0;
    for (int i = 0; i < offer.count; ++i) {
        const int pawn = offer.pawns[static_cast<std::size_t>(i)].pawn;
        const int c = match.position(seat, pawn);
        int w = 10;
        // The capture test comes first, so a capturing pawn weighs 1 even when it is the rearmost.
        if (match.wouldCapture(seat, pawn, s.lastValue)) w = 1;
        else if (c == 0) w = 14;
        else if (c == rearmost) w = 30;
        weights[static_cast<std::size_t>(i)] = w;
        total += w;
    }
    // The lot: a mixing hash of the position and the value.
    std::uint32_t h = 2166136261u;
    auto mix = [&h](int v) {
        h ^= static_cast<std::uint32_t>(v) & 0xFFu;
        h *= 16777619u;
    };
    mix(seat);
    mix(s.lastValue);
    for (const SeatState& other : s.seats) {
        for (int i = 0; i < other.pawnCount; ++i) mix(other.positions[static_cast<std::size_t>(i)]);
    }
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    int ticket = static_cast<int>(h % static_cast<std::uint32_t>(total));
    // With weights 14, 30 and 10 the total is 54; ticket 20 passes the first pawn, becomes 6 and
    // falls on the second.
    for (int i = 0; i < offer.count; ++i) {
        const int w = weights[static_cast<std::size_t>(i)];
        if (ticket < w) return offer.pawns[static_cast<std::size_t>(i)].pawn;
        ticket -= w;
    }
    return offer.pawns[static_cast<std::size_t>(offer.count - 1)].pawn;
}

const MoveStrategy& easyStrategy() {
    static const EasyStrategy strategy;
    return strategy;
}

}  // namespace rules
