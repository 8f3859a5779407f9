// Match: the legal moves of a thrown value, and applying a move with the events
// it makes (hops, captures, the fly, home, climbs and slides, the turn).

#include "Rules/Match.h"

#include <algorithm>

namespace rules {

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
