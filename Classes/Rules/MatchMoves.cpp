// Match: the legal moves of a thrown value, and applying a move with the events
// it makes (hops, captures, the fly, home, climbs and slides, the turn).

#include "Rules/Match.h"

#include <algorithm>
#include <array>
#include <bit>

namespace rules {

namespace {
// The offered pawns for each pair of sets of pawns (bit i for pawn i) looked at first and
// second, index first + 16 · second: the first set's pawns in order, offered in the first
// look, then the second's. A loop over the sets would end after a number of pawns that
// changes from throw to throw, and mispredict its end.
struct OfferedList {
    std::array<MoveOffer::Offered, 4> pawns{};
    int count = 0;
};

constexpr std::array<OfferedList, 256> kOfferedLists = [] {
    std::array<OfferedList, 256> lists{};
    for (unsigned index = 0; index < 256; ++index) {
        OfferedList& list = lists[index];
        for (unsigned look = 0; look < 2; ++look) {
            const unsigned pawns = (index >> (4 * look)) & 0xFu;
            for (int i = 0; i < 4 && list.count < 4; ++i) {
                if (pawns & (1u << i)) list.pawns[static_cast<std::size_t>(list.count++)] = {i, look == 0};
            }
        }
    }
    return lists;
}();

// Where a pawn at position `c` stands for an offer of `value`: bit 0 on the ring (more than six
// from home), bit 4 in base, bit 8 exactly `value` from home, bit 12 near home with more left.
constexpr unsigned positionLook(int c, int value) {
    const int r = kLudoPathLength - c;
    const bool near = c > 0 && r >= 1 && r <= 6;
    return (c > 0 && r > 6 ? 1u : 0u) | (c == 0 ? 1u << 4 : 0u) | (near && r == value ? 1u << 8 : 0u) |
           (near && r > value ? 1u << 12 : 0u);
}

// positionLook for every position and thrown value 1..6: shifted by a pawn's index, the looks of
// the four pawns add up to the four sets.
constexpr std::array<std::array<std::uint16_t, kLudoPathLength + 1>, 7> kPositionLooks = [] {
    std::array<std::array<std::uint16_t, kLudoPathLength + 1>, 7> looks{};
    for (int value = 1; value <= 6; ++value) {
        for (int c = 0; c <= kLudoPathLength; ++c) {
            looks[static_cast<std::size_t>(value)][static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(positionLook(c, value));
        }
    }
    return looks;
}();

void setOffered(MoveOffer& offer, unsigned firstLook, unsigned secondLook) {
    const OfferedList& list = kOfferedLists[firstLook | secondLook << 4];
    offer.pawns = list.pawns;
    offer.count = list.count;
}
}  // namespace

MoveOffer Match::legalMoves(int s, int value) const {
    MoveOffer out;
    computeOffer(s, value, out);
    return out;
}

unsigned Match::computeOffer(int s, int value, MoveOffer& out) const {
    out.count = 0;
    out.forcedPawn = -1;
    out.passed = false;
    if (s < 1 || s > kSeatCount) return 0;
    const SeatState& data = seat(s);
    if (!data.inPlay) return 0;
    if (state_.game == EM_GAME_TYPE_SNAKE) {
        const int c = data.positions[0];
        if (data.pawnCount > 0 && c + value <= kSnakePathLength && (c > 0 || value == 1)) out.forcedPawn = 0;
        return 0;
    }
    // The seat's pawns as sets, bit i for pawn i: the first look takes the pawns on the ring (more
    // than six from home) and, with a 6, those in base; the second the pawns near home that the
    // value does not take past it. Sets rather than a test per pawn: where the pawns stand changes
    // from throw to throw, so such tests mispredict.
    unsigned ring = 0;
    unsigned base = 0;
    unsigned exact = 0;  // near home by exactly the value
    unsigned room = 0;   // near home with more than the value left
    if (value >= 1 && value <= 6) {
        const auto& looks = kPositionLooks[static_cast<std::size_t>(value)];
        unsigned sets = 0;
        for (int i = 0; i < data.pawnCount; ++i) sets |= looks[static_cast<std::size_t>(data.positions[static_cast<std::size_t>(i)])] << i;
        ring = sets & 0xFu;
        base = (sets >> 4) & 0xFu;
        exact = (sets >> 8) & 0xFu;
        room = (sets >> 12) & 0xFu;
    } else {
        for (int i = 0; i < data.pawnCount; ++i) {
            const unsigned look = positionLook(data.positions[static_cast<std::size_t>(i)], value);
            ring |= (look & 1u) << i;
            base |= ((look >> 4) & 1u) << i;
            exact |= ((look >> 8) & 1u) << i;
            room |= ((look >> 12) & 1u) << i;
        }
    }
    const unsigned firstLook = ring | (value == 6 ? base : 0u);
    if (firstLook == 0 && exact != 0) {
        // Nothing in the first look: the first pawn that reaches home exactly moves by itself,
        // after the pawns before it with room to spare were offered.
        const int forced = std::countr_zero(exact);
        const unsigned before = room & ((1u << forced) - 1);
        setOffered(out, 0, before);
        out.forcedPawn = forced;
        return before;
    }
    setOffered(out, firstLook, exact | room);
    // One movable pawn moves by itself, unless a 6 could also bring a pawn out of base.
    out.forcedPawn = out.count == 1 && (value != 6 || base == 0) ? out.pawns[0].pawn : -1;
    return firstLook | exact | room;
}

const MoveOffer& Match::offerMoves() {
    if (state_.awaiting != Awaiting::Roll) {
        offeredPawns_ = computeOffer(0, 0, offer_);
        return offer_;
    }
    offeredPawns_ = computeOffer(state_.current, state_.lastValue, offer_);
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
    const int target = c + value;
    if (c <= 0 || target < 1 || target > kLudoPathLength) return false;
    // The landing square's facts and its lone pawn are read whatever they hold: whether a
    // capture is on changes from pawn to pawn, so early exits would mispredict.
    const LudoBoard::PositionFacts& landing = ludo_->factsAt(s, target);
    const PawnRef lone = occupancy_.lone(landing.tag);
    const bool beatsOnLanding = !landing.isProtected & (lone.seat != 0) & (lone.seat != s);
    if (beatsOnLanding || !landing.isOwnFly) return beatsOnLanding;
    // Only the opposite seat's pawns can stand on the middle square.
    if (capturableAt(ludo_->flyMiddleTag(s)).seat != 0) return true;
    const PawnRef flyEnd = capturableAt(ludo_->squareTag(s, target + kFlyLength - 1));
    return flyEnd.seat != 0 && flyEnd.seat != s;
}

// ---- Applying a move ----------------------------------------------------------------------

MatchEvent Match::passTurn() {
    MatchEvent pass;
    pass.kind = EventKind::Pass;
    handTurnOn(pass);
    return pass;
}

void Match::handTurnOn(MatchEvent& pass) {
    offer_.count = 0;
    offer_.forcedPawn = -1;
    offeredPawns_ = 0;
    if (isDecided()) {
        state_.awaiting = Awaiting::Nothing;
        return;
    }
    // The seats looked at are counted in a register and written once.
    int s = state_.current;
    for (int steps = 1; steps <= kSeatCount; ++steps) {
        s = s % kSeatCount + 1;
        const SeatState& next = seat(s);
        if (!next.inPlay || next.finished) continue;
        state_.current = s;
        state_.awaiting = Awaiting::Throw;
        pass.seat = static_cast<std::int16_t>(s);
        pass.steps = static_cast<std::int16_t>(pass.steps + steps);
        return;
    }
    pass.steps = static_cast<std::int16_t>(pass.steps + kSeatCount);
    state_.awaiting = Awaiting::Nothing;  // no seat left to play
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
    takePawn(victim, tag, s, grantsThrow, site);
    return true;
}

void Match::takePawn(PawnRef victim, int tag, int s, bool grantsThrow, CaptureSite site) {
    int& p = seatState(victim.seat).positions[static_cast<std::size_t>(victim.pawn)];
    leave(victim.seat, p, victim.pawn);
    p = 0;
    MatchEvent& event = pushEvent(EventKind::Capture, s, -1, 0);
    event.square = static_cast<std::int16_t>(tag);
    event.victimSeat = static_cast<std::int16_t>(victim.seat);
    event.victimPawn = static_cast<std::int16_t>(victim.pawn);
    event.site = site;
    event.grantsThrow = grantsThrow;
}

const MoveEvents& Match::move(int pawn) {
    events_.clear();
    const int s = state_.current;
    bool awaited = false;
    if (state_.awaiting == Awaiting::Move) {
        awaited = offer_.forcedPawn == pawn;
    } else if (state_.awaiting == Awaiting::Choice) {
        awaited = pawn >= 0 && pawn < kLudoPawnsPerSeat && ((offeredPawns_ >> pawn) & 1u);
    }
    if (!awaited || !ownsPawn(s, pawn)) return events_;
    offer_.count = 0;
    offer_.forcedPawn = -1;
    offer_.passed = false;
    offeredPawns_ = 0;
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

inline void Match::pushWalk(int s, int pawn, int from, int target, int pathLength) {
    pushEvent(EventKind::Start, s, pawn, target).from = static_cast<std::int16_t>(from);
    if (target == pathLength) {
        reachHome(s);
        pushEvent(EventKind::Home, s, pawn, target).seatFinished = seat(s).finished;
    }
    events_.appendHops(s, pawn, from, target);
}

void Match::moveLudo(int s, int pawn) {
    int& p = seatState(s).positions[static_cast<std::size_t>(pawn)];
    const int value = state_.lastValue;
    const int from = p;
    const int target = from == 0 ? 1 : from + value;  // leaving base is one hop onto the start square
    // From base too (tag 0, which holds no pawn): whether the pawn leaves its base changes from move to move.
    occupancy_.remove(ludo_->tagAt(s, from), s, pawn);
    pushWalk(s, pawn, from, target, kLudoPathLength);
    p = target;

    // Most landings capture nothing: the square's facts and lone pawn answer that here.
    const LudoBoard::PositionFacts& at = ludo_->factsAt(s, target);
    const PawnRef victim = occupancy_.lone(at.tag);
    int restTag = at.tag;
    bool throwAgain = value >= 6 || target == kLudoPathLength;
    bool afterCapture = false;
    if (!at.isProtected && victim.seat != 0 && victim.seat != s) {
        takePawn(victim, at.tag, s, true, CaptureSite::Landing);
        throwAgain = afterCapture = true;
    } else if (at.isOwnFly) {
        // The fly's squares are looked up only on a fly square: most moves end elsewhere.
        const int middle = ludo_->flyMiddleTag(s);
        const int landing = ludo_->squareTag(s, target + kFlyLength - 1);
        if (middle && landing) {
            pushEvent(EventKind::Fly, s, pawn, target + kFlyLength).square = static_cast<std::int16_t>(middle);
            const bool middleBeat = capture(middle, s, true, CaptureSite::FlyMiddle);
            p = target + kFlyLength;
            restTag = landing;
            // When the middle capture already brings the next throw, a second captured pawn does not.
            const bool landingBeat = capture(landing, s, !middleBeat, CaptureSite::FlyLanding);
            afterCapture = middleBeat || landingBeat;
            throwAgain = afterCapture || (value == 6 && p != kLudoPathLength);
        }
    }
    endMove(s, pawn, restTag, throwAgain, afterCapture);
}

void Match::moveSnake(int s, int pawn) {
    int& p = seatState(s).positions[static_cast<std::size_t>(pawn)];
    const int from = p;
    const int target = from == 0 ? 1 : from + state_.lastValue;
    if (from > 0) leave(s, from, pawn);
    pushWalk(s, pawn, from, target, kSnakePathLength);
    p = target;
    // A climb or slide is never followed by another one.
    const int jump = snake_->jumpTarget(target);
    if (jump >= 1 && jump <= kSnakePathLength) {
        pushEvent(jump > target ? EventKind::Climb : EventKind::Slide, s, pawn, jump);
        p = jump;
    }
    endMove(s, pawn, squareTag(s, p), false, false);
}

inline void Match::endMove(int s, int pawn, int tag, bool throwAgain, bool afterCapture) {
    const int p = position(s, pawn);
    if (tag > 0) occupancy_.add(tag, s, pawn);
    pushEvent(EventKind::Rest, s, pawn, p).square = static_cast<std::int16_t>(tag);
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
    if (isDecided()) {
        passTurn();  // nobody throws any more: no Pass event
        return;
    }
    // Written in place: copying a freshly written small-field event stalls on the copy.
    handTurnOn(pushEvent(EventKind::Pass, 0, -1, 0));
}


}  // namespace rules
