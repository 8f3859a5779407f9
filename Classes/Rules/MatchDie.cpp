// Match: the die — the Ludo filter that keeps a seat from stacking a pawn on its
// own colour, and the throw (the biased roll while no pawn is on the track).

#include "Rules/Match.h"

#include <bit>

namespace rules {

FilteredValues Match::filteredValues() const {
    FilteredValues out;
    filterValues(out);
    return out;
}

namespace {
// Bits 1..54 of a Ludo seat's path: a pawn there is on the track (out of its base, not home).
constexpr std::uint64_t kTrackPositions = ((std::uint64_t{1} << kLudoPathLength) - 1) & ~std::uint64_t{1};

// The values left for each set of removed values (bits 1..6); none left means all six.
struct KeptValues {
    std::array<std::int8_t, 6> values{};
    int count = 0;
};

constexpr std::array<KeptValues, 128> kKeptValues = [] {
    std::array<KeptValues, 128> table{};
    for (unsigned mask = 0; mask < 128; ++mask) {
        KeptValues& kept = table[mask];
        for (int v = 1; v <= 6; ++v) {
            if (!(mask & (1u << v))) kept.values[static_cast<std::size_t>(kept.count++)] = static_cast<std::int8_t>(v);
        }
        if (kept.count == 0) {
            kept.values = {1, 2, 3, 4, 5, 6};
            kept.count = 6;
        }
    }
    return table;
}();
}  // namespace

std::uint64_t Match::trackPositions(int s) const {
    const SeatState& data = seat(s);
    std::uint64_t at = 0;
    for (int i = 0; i < data.pawnCount; ++i) at |= std::uint64_t{1} << data.positions[static_cast<std::size_t>(i)];
    return at & kTrackPositions;
}

// Works on whole sets of positions at once: which pawns are on the track, and where,
// changes from throw to throw, so a loop over pawns with a test each mispredicts.
inline Match::FilterMasks Match::filterMasks(std::uint64_t track) const {
    FilterMasks masks;
    const int s = state_.current;
    masks.ownUnprotected = track & ~ludo_->protectedPositions(s);
    // Own fly squares, within a throw of some pawn, whose fly would end on a lone pawn of the own colour.
    std::uint64_t reach = 0;
    for (int v = 1; v <= 6; ++v) reach |= track << v;
    for (std::uint64_t flies = ludo_->ownFlyPositions(s) & reach; flies; flies &= flies - 1) {
        const int f = std::countr_zero(flies);
        const int landing = ludo_->tagAt(s, f + kFlyLength);
        if (occupancy_.count(landing, s) == 1 && !ludo_->isProtectedAt(s, f + kFlyLength) &&
            occupancy_.lone(landing).seat == s) {
            masks.badFlies |= std::uint64_t{1} << f;
        }
    }
    // Bit v: the value v takes some pawn on the track to a bad fly square or onto an own pawn.
    const std::uint64_t blocked = masks.badFlies | masks.ownUnprotected;
    for (int v = 1; v <= 6; ++v) masks.removed |= static_cast<unsigned>(((blocked >> v) & track) != 0) << v;
    return masks;
}

void Match::filterValues(FilteredValues& out) const {
    const bool ludo = state_.game == EM_GAME_TYPE_LUDO;
    const std::uint64_t track = ludo ? trackPositions(state_.current) : 0;
    const FilterMasks masks = ludo ? filterMasks(track) : FilterMasks{};
    const KeptValues& kept = kKeptValues[masks.removed];
    out.values = kept.values;
    out.count = kept.count;
    out.removedCount = 0;
    const SeatState& data = seat(state_.current);
    for (int v = 1; v <= 6; ++v) {
        if (!(masks.removed & (1u << v))) continue;
        // The first pawn on the track that hits says why; for one pawn the fly is looked at first.
        for (int i = 0; i < data.pawnCount; ++i) {
            const int p = data.positions[static_cast<std::size_t>(i)];
            if (!((track >> p) & 1)) continue;
            const bool fly = (masks.badFlies >> p) & (std::uint64_t{1} << v);
            if (!fly && !((masks.ownUnprotected >> p) & (std::uint64_t{1} << v))) continue;
            out.removed[static_cast<std::size_t>(out.removedCount)] = static_cast<std::int8_t>(v);
            out.reasons[static_cast<std::size_t>(out.removedCount++)] =
                fly ? FilterReason::FlyEndHasOwnPawn : FilterReason::MoveEndHasOwnPawn;
            break;
        }
    }
}

int Match::drawValue(RandomSource& random, FilteredValues* filtered) {
    const int s = state_.current;
    const bool ludo = state_.game == EM_GAME_TYPE_LUDO;
    // A Ludo seat has every pawn in its base or home exactly when none is on the track.
    const std::uint64_t track = ludo ? trackPositions(s) : 0;
    if (ludo ? track == 0 && seat(s).inPlay : isAllInBase(s)) {
        return biasedRoll(ludo ? 6 : 1, seatState(s).missCount, random);
    }
    if (filtered) {
        filterValues(*filtered);
        return filtered->values[static_cast<std::size_t>(random.uniformInt(0, filtered->count - 1))];
    }
    // Nobody asks why: the removed values alone pick the candidates.
    const KeptValues& kept = kKeptValues[ludo ? filterMasks(track).removed : 0];
    return kept.values[static_cast<std::size_t>(random.uniformInt(0, kept.count - 1))];
}

int Match::throwDie(int forced, RandomSource& random, FilteredValues* filtered) {
    // No die shows anything but 1..6: such a value is refused, nothing is thrown.
    if (state_.awaiting != Awaiting::Throw || forced < 0 || forced > 6) return 0;
    if (isDecided()) {
        state_.lastValue = 0;
        return 0;
    }
    state_.lastValue = forced != 0 ? forced : drawValue(random, filtered);
    state_.awaiting = Awaiting::Roll;
    if (listener_) listener_->onThrow(state_.current, state_.lastValue, forced != 0);
    return state_.lastValue;
}

}  // namespace rules
