#include "Rules/Match.h"

#include <algorithm>
#include <bit>

namespace rules {

namespace {
// A square's pawns of one seat as bits 0..3; the build targets no popcount instruction,
// so the counts come from a table rather than a library call.
constexpr std::array<std::uint8_t, 16> kPawnCount = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

bool seatInPlay(int playerCount, int seat) {
    if (playerCount == 2) return seat == 1 || seat == 3;
    if (playerCount == 3) return seat != 4;
    return true;
}
}  // namespace

Match::Match(const MatchSetup& setup, const LudoBoard& ludo, const SnakeBoard& snake) : ludo_(&ludo), snake_(&snake) {
    state_.game = setup.game;
    state_.mode = setup.mode;
    state_.playerCount = std::clamp(setup.playerCount, 2, 4);
    const int pawns = setup.game == EM_GAME_TYPE_LUDO ? kLudoPawnsPerSeat : 1;
    for (int s = 1; s <= kSeatCount; ++s) {
        SeatState& seat = seatState(s);
        seat.inPlay = seatInPlay(state_.playerCount, s);
        seat.pawnCount = seat.inPlay ? pawns : 0;
    }
    state_.current = 1;
    state_.awaiting = Awaiting::Throw;
}

bool Match::restore(const MatchState& state) {
    if (state.game != state_.game || state.playerCount < 2 || state.playerCount > 4) return false;
    if (state.current < 1 || state.current > kSeatCount) return false;
    const int length = state.game == EM_GAME_TYPE_SNAKE ? kSnakePathLength : kLudoPathLength;
    for (const SeatState& seat : state.seats) {
        if (seat.pawnCount < 0 || seat.pawnCount > 4) return false;
        for (int i = 0; i < seat.pawnCount; ++i) {
            const int p = seat.positions[static_cast<std::size_t>(i)];
            if (p < 0 || p > length) return false;
        }
    }
    state_ = state;
    offer_ = MoveOffer{};
    if (state_.awaiting == Awaiting::Choice || state_.awaiting == Awaiting::Move) {
        computeOffer(state_.current, state_.lastValue, offer_);
    }
    rebuildOccupancy();
    return true;
}

void Match::rebuildOccupancy() {
    for (auto& square : occupancy_) square.fill(0);
    for (int s = 1; s <= kSeatCount; ++s) {
        const SeatState& seat = this->seat(s);
        for (int i = 0; i < seat.pawnCount; ++i) {
            const int p = seat.positions[static_cast<std::size_t>(i)];
            if (p > 0) rest(s, p, i);
        }
    }
}

void Match::placePawn(int s, int pawn, int position) {
    if (!ownsPawn(s, pawn)) return;
    SeatState& seat = seatState(s);
    int& p = seat.positions[static_cast<std::size_t>(pawn)];
    if (p > 0) leave(s, p, pawn);
    p = std::clamp(position, 0, pathLength());
    if (p > 0) rest(s, p, pawn);

    seat.homeCount = 0;
    for (int i = 0; i < seat.pawnCount; ++i) seat.homeCount += seat.positions[static_cast<std::size_t>(i)] == pathLength();
    const bool finished = seat.pawnCount > 0 && seat.homeCount == seat.pawnCount;
    if (finished == seat.finished) return;
    seat.finished = finished;
    auto begin = state_.finishingOrder.begin();
    auto end = begin + state_.finishedCount;
    if (finished) {
        state_.finishingOrder[static_cast<std::size_t>(state_.finishedCount++)] = s;
    } else {
        std::remove(begin, end, s);
        --state_.finishedCount;
        state_.finishingOrder[static_cast<std::size_t>(state_.finishedCount)] = 0;
    }
}

void Match::giveTurn(int s) {
    if (s < 1 || s > kSeatCount) return;
    state_.current = s;
    state_.awaiting = Awaiting::Throw;
    computeOffer(0, 0, offer_);
}

// ---- Reads ------------------------------------------------------------------------------

bool Match::isDecided() const {
    if (state_.mode == EM_GAME_MODE_ONLINE_MULTI) return state_.finishedCount >= state_.playerCount / 2;
    return state_.finishedCount > 0;
}

bool Match::ownsPawn(int s, int pawn) const {
    return s >= 1 && s <= kSeatCount && pawn >= 0 && pawn < seat(s).pawnCount;
}

int Match::squareTag(int s, int position) const {
    if (position < 1 || position > pathLength()) return 0;
    if (state_.game == EM_GAME_TYPE_SNAKE) return position;
    return ludo_->tagAt(s, position);
}

bool Match::isAllInBase(int s) const {
    const SeatState& data = seat(s);
    if (!data.inPlay) return false;
    for (int i = 0; i < data.pawnCount; ++i) {
        const int p = data.positions[static_cast<std::size_t>(i)];
        if (p != 0 && p != pathLength()) return false;
    }
    return true;
}

bool Match::hasPawnInBase(int s) const {
    const SeatState& data = seat(s);
    for (int i = 0; i < data.pawnCount; ++i) {
        if (data.positions[static_cast<std::size_t>(i)] == 0) return true;
    }
    return false;
}

int Match::pawnsOn(int tag, int s) const {
    if (tag < 1 || tag > kSnakeSquareCount || s < 1 || s > kSeatCount) return 0;
    return kPawnCount[occupancy_[static_cast<std::size_t>(tag)][static_cast<std::size_t>(s)] & 0xF];
}

PawnRef Match::capturableAt(int tag) const {
    if (state_.game != EM_GAME_TYPE_LUDO || tag < 1 || tag > kLudoSquareCount || ludo_->isProtected(tag)) return {};
    const auto& square = occupancy_[static_cast<std::size_t>(tag)];
    for (int s = 1; s <= kSeatCount; ++s) {
        const std::uint8_t pawns = square[static_cast<std::size_t>(s)];
        if (pawns != 0 && (pawns & (pawns - 1)) == 0) return {s, std::countr_zero(pawns)};
    }
    return {};
}

void Match::rest(int s, int position, int pawn) {
    const int tag = squareTag(s, position);
    if (tag > 0) occupancy_[static_cast<std::size_t>(tag)][static_cast<std::size_t>(s)] |= static_cast<std::uint8_t>(1u << pawn);
}

void Match::leave(int s, int position, int pawn) {
    const int tag = squareTag(s, position);
    if (tag > 0) occupancy_[static_cast<std::size_t>(tag)][static_cast<std::size_t>(s)] &= static_cast<std::uint8_t>(~(1u << pawn));
}

std::string Match::brokenInvariant() const {
    std::array<std::array<int, kSeatCount + 1>, kSnakeSquareCount + 1> counted{};
    int finished = 0;
    for (int s = 1; s <= kSeatCount; ++s) {
        const SeatState& data = seat(s);
        int home = 0;
        for (int i = 0; i < data.pawnCount; ++i) {
            const int p = data.positions[static_cast<std::size_t>(i)];
            if (p < 0 || p > pathLength()) return "seat " + std::to_string(s) + " pawn " + std::to_string(i) + " is off its path";
            if (p > 0) ++counted[static_cast<std::size_t>(squareTag(s, p))][static_cast<std::size_t>(s)];
            home += p == pathLength();
        }
        if (home != data.homeCount) return "seat " + std::to_string(s) + " counts " + std::to_string(data.homeCount) + " pawns home, not " + std::to_string(home);
        if (data.finished != (data.pawnCount > 0 && home == data.pawnCount)) return "seat " + std::to_string(s) + " is wrongly marked finished";
        finished += data.finished;
    }
    if (finished != state_.finishedCount) return "the finishing order lists " + std::to_string(state_.finishedCount) + " seats, not " + std::to_string(finished);
    for (int tag = 1; tag <= kSnakeSquareCount; ++tag) {
        for (int s = 1; s <= kSeatCount; ++s) {
            if (counted[static_cast<std::size_t>(tag)][static_cast<std::size_t>(s)] != pawnsOn(tag, s)) {
                return "square " + std::to_string(tag) + " lists the wrong pawns of seat " + std::to_string(s);
            }
        }
    }
    if (state_.awaiting == Awaiting::Throw && !isDecided() && (!seat(state_.current).inPlay || seat(state_.current).finished)) {
        return "seat " + std::to_string(state_.current) + " has the turn but does not play";
    }
    return "";
}

// ---- The die ----------------------------------------------------------------------------

FilteredValues Match::filteredValues() const {
    FilteredValues out;
    filterValues(out);
    return out;
}

Match::FilterMasks Match::filterMasks() const {
    FilterMasks masks;
    const int s = state_.current;
    const SeatState& data = seat(s);
    if (state_.game != EM_GAME_TYPE_LUDO) return masks;
    // The positions where an own active pawn stands on an unprotected square. Without
    // branches: which pawns are active changes from throw to throw.
    for (int i = 0; i < data.pawnCount; ++i) {
        const int p = data.positions[static_cast<std::size_t>(i)];
        const unsigned active = static_cast<unsigned>(p - 1) < static_cast<unsigned>(kLudoPathLength - 1);
        masks.positions[static_cast<std::size_t>(masks.active)] = p;
        masks.active += static_cast<int>(active);
        const std::uint64_t open = active & static_cast<unsigned>(!ludo_->isProtectedAt(s, active ? p : 0));
        masks.ownUnprotected |= open << (active ? p : 0);
    }
    // Own fly squares, within a throw of some pawn, whose fly would end on a lone pawn of the own colour.
    std::uint64_t reach = 0;
    for (int i = 0; i < masks.active; ++i) reach |= std::uint64_t{0x7E} << masks.positions[static_cast<std::size_t>(i)];
    for (std::uint64_t flies = ludo_->ownFlyPositions(s) & reach; flies; flies &= flies - 1) {
        const int f = __builtin_ctzll(flies);
        const int landing = ludo_->tagAt(s, f + kFlyLength);
        if (pawnsOn(landing, s) == 1 && !ludo_->isProtectedAt(s, f + kFlyLength) && capturableAt(landing).seat == s) {
            masks.badFlies |= std::uint64_t{1} << f;
        }
    }
    // Bit v: the value v lands some pawn on a bad fly square or on an own pawn.
    const std::uint64_t blocked = masks.badFlies | masks.ownUnprotected;
    for (int i = 0; i < masks.active; ++i) {
        masks.removed |= static_cast<unsigned>((blocked >> masks.positions[static_cast<std::size_t>(i)]) & 0x7E);
    }
    return masks;
}

namespace {
// The values left for each set of removed values (bits 1..6); none left means all six.
struct KeptValues {
    std::array<std::int8_t, 6> values{};
    int count = 0;
};

const std::array<KeptValues, 128>& keptValuesTable() {
    static const std::array<KeptValues, 128> table = [] {
        std::array<KeptValues, 128> t{};
        for (unsigned mask = 0; mask < 128; ++mask) {
            KeptValues& kept = t[mask];
            for (int v = 1; v <= 6; ++v) {
                if (!(mask & (1u << v))) kept.values[static_cast<std::size_t>(kept.count++)] = static_cast<std::int8_t>(v);
            }
            if (kept.count == 0) {
                kept.values = {1, 2, 3, 4, 5, 6};
                kept.count = 6;
            }
        }
        return t;
    }();
    return table;
}
}  // namespace

void Match::filterValues(FilteredValues& out) const {
    const FilterMasks masks = filterMasks();
    const KeptValues& kept = keptValuesTable()[masks.removed & 0x7E];
    out.values = kept.values;
    out.count = kept.count;
    out.removedCount = 0;
    for (int v = 1; v <= 6; ++v) {
        if (!(masks.removed & (1u << v))) continue;
        // The first pawn that hits says why; for one pawn the fly is looked at first.
        for (int i = 0; i < masks.active; ++i) {
            const int p = masks.positions[static_cast<std::size_t>(i)];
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
    if (isAllInBase(s)) {
        return biasedRoll(state_.game == EM_GAME_TYPE_LUDO ? 6 : 1, seatState(s).missCount, random);
    }
    if (filtered) {
        filterValues(*filtered);
        return filtered->values[static_cast<std::size_t>(random.uniformInt(0, filtered->count - 1))];
    }
    // Nobody asks why: the removed values alone pick the candidates.
    const KeptValues& kept = keptValuesTable()[filterMasks().removed & 0x7E];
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

// ---- Legal moves ------------------------------------------------------------------------

MoveOffer Match::legalMoves(int s, int value) const {
    MoveOffer out;
    computeOffer(s, value, out);
    return out;
}

void Match::computeOffer(int s, int value, MoveOffer& out) const {
    out.count = 0;
    out.forcedPawn = -1;
    out.passed = false;
    if (s < 1 || s > kSeatCount) return;
    const SeatState& data = seat(s);
    if (!data.inPlay) return;
    if (state_.game == EM_GAME_TYPE_SNAKE) {
        const int c = data.positions[0];
        if (data.pawnCount > 0 && c + value <= kSnakePathLength && (c > 0 || value == 1)) out.forcedPawn = 0;
        return;
    }
    const int length = kLudoPathLength;
    // First look: pawns on the ring (more than six from home), and with a 6 the pawns in base.
    for (int i = 0; i < data.pawnCount; ++i) {
        const int c = data.positions[static_cast<std::size_t>(i)];
        const bool active = c > 0 && c < length;
        if ((active && length - c > 6) || (value == 6 && c == 0)) {
            out.pawns[static_cast<std::size_t>(out.count++)] = {i, true};
        }
    }
    const int firstLook = out.count;
    // Second look: pawns near home, which may not overshoot it.
    for (int i = 0; i < data.pawnCount; ++i) {
        const int c = data.positions[static_cast<std::size_t>(i)];
        if (c <= 0 || c >= length) continue;
        const int r = length - c;
        if (r > 6) continue;
        if (firstLook == 0 && r == value) {
            out.forcedPawn = i;
            return;
        }
        if (r >= value) out.pawns[static_cast<std::size_t>(out.count++)] = {i, false};
    }
    // One movable pawn moves by itself, unless a 6 could also bring a pawn out of base.
    if (out.count == 1 && (value != 6 || !hasPawnInBase(s))) out.forcedPawn = out.pawns[0].pawn;
}

const MoveOffer& Match::offerMoves() {
    if (state_.awaiting != Awaiting::Roll) {
        computeOffer(0, 0, offer_);
        return offer_;
    }
    computeOffer(state_.current, state_.lastValue, offer_);
    if (offer_.forcedPawn >= 0) {
        state_.awaiting = Awaiting::Move;
    } else if (offer_.count > 0) {
        state_.awaiting = Awaiting::Choice;
    } else {
        offer_.passed = true;
        offer_.pass = passTurn();
    }
    return offer_;
}

bool Match::wouldCapture(int s, int pawn, int value) const {
    if (state_.game != EM_GAME_TYPE_LUDO || !ownsPawn(s, pawn)) return false;
    const int c = position(s, pawn);
    if (c <= 0) return false;
    auto capturable = [this, s](int tag) {
        const PawnRef lone = capturableAt(tag);
        return lone.seat != 0 && lone.seat != s;
    };
    const int landing = ludo_->squareTag(s, c + value - 1);
    if (!landing) return false;
    if (capturable(landing)) return true;
    if (ludo_->flySeat(landing) == s) {
        // Only the opposite seat's pawns can stand on the middle square.
        if (capturableAt(ludo_->flyMiddleTag(s)).seat != 0) return true;
        if (capturable(ludo_->squareTag(s, c + value + kFlyLength - 1))) return true;
    }
    return false;
}

// ---- Applying a move ----------------------------------------------------------------------

MatchEvent Match::passTurn() {
    MatchEvent pass;
    pass.kind = EventKind::Pass;
    offer_.count = 0;
    offer_.forcedPawn = -1;
    if (isDecided()) {
        state_.awaiting = Awaiting::Nothing;
        return pass;
    }
    int s = state_.current;
    for (int tries = 0; tries < kSeatCount; ++tries) {
        ++pass.steps;
        s = s >= kSeatCount ? 1 : s + 1;
        const SeatState& next = seat(s);
        if (!next.inPlay || next.finished) continue;
        state_.current = s;
        state_.awaiting = Awaiting::Throw;
        pass.seat = static_cast<std::int16_t>(s);
        return pass;
    }
    state_.awaiting = Awaiting::Nothing;  // no seat left to play
    return pass;
}

void Match::reachHome(int s) {
    SeatState& data = seatState(s);
    ++data.homeCount;
    if (data.homeCount == data.pawnCount && !data.finished) {
        data.finished = true;
        state_.finishingOrder[static_cast<std::size_t>(state_.finishedCount++)] = s;
    }
}

bool Match::capture(int tag, int s, bool grantsThrow, CaptureSite site) {
    const PawnRef victim = capturableAt(tag);
    if (victim.seat == 0 || victim.seat == s) return false;
    int& p = seatState(victim.seat).positions[static_cast<std::size_t>(victim.pawn)];
    leave(victim.seat, p, victim.pawn);
    p = 0;
    MatchEvent& event = pushEvent(EventKind::Capture, s, -1, 0);
    event.square = static_cast<std::int16_t>(tag);
    event.victimSeat = static_cast<std::int16_t>(victim.seat);
    event.victimPawn = static_cast<std::int16_t>(victim.pawn);
    event.site = site;
    event.grantsThrow = grantsThrow;
    return true;
}

const MoveEvents& Match::move(int pawn) {
    events_.clear();
    const int s = state_.current;
    const bool offered = state_.awaiting == Awaiting::Choice &&
                         std::any_of(offer_.pawns.begin(), offer_.pawns.begin() + offer_.count,
                                     [pawn](const MoveOffer::Offered& o) { return o.pawn == pawn; });
    const bool forced = state_.awaiting == Awaiting::Move && offer_.forcedPawn == pawn;
    if ((!offered && !forced) || !ownsPawn(s, pawn)) return events_;
    computeOffer(0, 0, offer_);
    if (state_.game == EM_GAME_TYPE_SNAKE) {
        moveSnake(s, pawn);
    } else {
        moveLudo(s, pawn);
    }
    if (listener_) listener_->onMove(s, pawn, events_);
    return events_;
}

MatchEvent& Match::pushEvent(EventKind kind, int seat, int pawn, int position) {
    // Built in place: copying a freshly written small-field event stalls on the copy.
    MatchEvent& event = events_.emplace_back();
    event.kind = kind;
    event.seat = static_cast<std::int16_t>(seat);
    event.pawn = static_cast<std::int16_t>(pawn);
    event.position = static_cast<std::int16_t>(position);
    return event;
}

void Match::moveLudo(int s, int pawn) {
    int& p = seatState(s).positions[static_cast<std::size_t>(pawn)];
    const int value = state_.lastValue;
    const int from = p;
    const int target = from == 0 ? 1 : from + value;  // leaving base is one hop onto the start square
    if (from > 0) leave(s, from, pawn);
    pushEvent(EventKind::Start, s, pawn, target).from = static_cast<std::int16_t>(from);
    if (target == kLudoPathLength) {
        reachHome(s);
        pushEvent(EventKind::Home, s, pawn, target).seatFinished = seat(s).finished;
    }
    for (int i = from + 1; i <= target; ++i) pushEvent(EventKind::Hop, s, pawn, i);
    p = target;

    if (capture(squareTag(s, target), s, true, CaptureSite::Landing)) {
        endMove(s, pawn, true, true);
        return;
    }
    const int middle = ludo_->flyMiddleTag(s);
    const int landing = ludo_->squareTag(s, target + kFlyLength - 1);
    if (ludo_->isOwnFlySquare(s, target) && middle && landing) {
        pushEvent(EventKind::Fly, s, pawn, target + kFlyLength).square = static_cast<std::int16_t>(middle);
        const bool middleBeat = capture(middle, s, true, CaptureSite::FlyMiddle);
        p = target + kFlyLength;
        // When the middle capture already brings the next throw, a second captured pawn does not.
        const bool landingBeat = capture(landing, s, !middleBeat, CaptureSite::FlyLanding);
        if (middleBeat || landingBeat) {
            endMove(s, pawn, true, true);
        } else {
            endMove(s, pawn, value == 6 && p != kLudoPathLength, false);
        }
        return;
    }
    endMove(s, pawn, value >= 6 || p == kLudoPathLength, false);
}

void Match::moveSnake(int s, int pawn) {
    int& p = seatState(s).positions[static_cast<std::size_t>(pawn)];
    const int from = p;
    const int target = from == 0 ? 1 : from + state_.lastValue;
    if (from > 0) leave(s, from, pawn);
    pushEvent(EventKind::Start, s, pawn, target).from = static_cast<std::int16_t>(from);
    if (target == kSnakePathLength) {
        reachHome(s);
        pushEvent(EventKind::Home, s, pawn, target).seatFinished = seat(s).finished;
    }
    for (int i = from + 1; i <= target; ++i) pushEvent(EventKind::Hop, s, pawn, i);
    p = target;
    // A climb or slide is never followed by another one.
    const int jump = snake_->jumpTarget(target);
    if (jump >= 1 && jump <= kSnakePathLength) {
        pushEvent(jump > target ? EventKind::Climb : EventKind::Slide, s, pawn, jump);
        p = jump;
    }
    endMove(s, pawn, false, false);
}

void Match::endMove(int s, int pawn, bool throwAgain, bool afterCapture) {
    const int p = position(s, pawn);
    rest(s, p, pawn);
    pushEvent(EventKind::Rest, s, pawn, p).square = static_cast<std::int16_t>(squareTag(s, p));
    if (seat(s).finished) {
        MatchEvent& finish = pushEvent(EventKind::Finish, s, pawn, p);
        finish.place = static_cast<std::int16_t>(
            std::find(state_.finishingOrder.begin(), state_.finishingOrder.end(), s) - state_.finishingOrder.begin() + 1);
        finish.decided = isDecided();
        // The match goes on among the others: the finished seat hands the turn on.
        if (!finish.decided) throwAgain = false;
    }
    if (throwAgain) {
        pushEvent(EventKind::ThrowAgain, s, -1, 0).afterCapture = afterCapture;
        state_.awaiting = Awaiting::Throw;
        return;
    }
    const MatchEvent pass = passTurn();
    if (pass.steps > 0) events_.push_back(pass);
}

}  // namespace rules
