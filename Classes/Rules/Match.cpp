// Match: setting a match up, saving and restoring it, placing pawns by hand, and
// what the rules read of its state (squares, captures, the invariants).

#include "Rules/Match.h"

#include <algorithm>

namespace rules {

namespace {
// Two players sit at the opposite seats 1 and 3; three leave seat 4 empty.
bool seatInPlay(int playerCount, int seat) {
    if (playerCount == 2) return seat == 1 || seat == 3;
    if (playerCount == 3) return seat != 4;
    return true;
}
}  // namespace

// The match keeps pointers to both boards, so they must outlive it. A player count outside 2..4 is
// clamped, and a seat out of play gets no pawns, so loops over its pawns do nothing.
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

// The checks all run before the first assignment, so a rejected state leaves the match as it was.
// The game must be the one this match was built for.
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
    offeredPawns_ = 0;
    // offer_ lies outside state_, so for a match restored between a throw and its move it is
    // worked out again from the current seat and the last value.
    if (state_.awaiting == Awaiting::Choice || state_.awaiting == Awaiting::Move) {
        offeredPawns_ = computeOffer(state_.current, state_.lastValue, offer_);
    }
    rebuildOccupancy();
    return true;
}

// The occupancy index is derived from the positions. It is emptied first, as adding to old entries
// would count pawns twice. Pawns in base stand on no square.
void Match::rebuildOccupancy() {
    occupancy_.clear();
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
    // leave finds the square from the old position, so it must run before p changes.
    if (p > 0) leave(s, p, pawn);
    p = std::clamp(position, 0, pathLength());
    if (p > 0) rest(s, p, pawn);

    // Recounted in full, since a pawn may be placed out of home as well as into it.
    seat.homeCount = 0;
    for (int i = 0; i < seat.pawnCount; ++i) seat.homeCount += seat.positions[static_cast<std::size_t>(i)] == pathLength();
    const bool finished = seat.pawnCount > 0 && seat.homeCount == seat.pawnCount;
    // Without this return, a seat already finished would be listed a second time.
    if (finished == seat.finished) return;
    seat.finished = finished;
    auto begin = state_.finishingOrder.begin();
    auto end = begin + state_.finishedCount;
    if (finished) {
        state_.finishingOrder[static_cast<std::size_t>(state_.finishedCount++)] = s;
    } else {
        // std::remove closes the gap but leaves the tail unspecified: taking 1 out of 3, 1, 2
        // gives 3, 2, and the freed third slot is then set to 0.
        std::remove(begin, end, s);
        --state_.finishedCount;
        state_.finishingOrder[static_cast<std::size_t>(state_.finishedCount)] = 0;
    }
}

// The seat should be in play and not finished; otherwise brokenInvariant reports the turn while
// the match is undecided.
void Match::giveTurn(int s) {
    if (s < 1 || s > kSeatCount) return;
    state_.current = s;
    state_.awaiting = Awaiting::Throw;
    offeredPawns_ = computeOffer(0, 0, offer_);
}

// ---- Reads ------------------------------------------------------------------------------

bool Match::isDecided() const {
    // Online play goes on until half the players, rounded down, have finished: two of four, one of
    // two or three.
    if (state_.mode == EM_GAME_MODE_ONLINE_MULTI) return state_.finishedCount >= state_.playerCount / 2;
    return state_.finishedCount > 0;
}

bool Match::ownsPawn(int s, int pawn) const {
    return s >= 1 && s <= kSeatCount && pawn >= 0 && pawn < seat(s).pawnCount;
}

// Seats share tags but not positions: position 1 is tag 4 for seat 1 and tag 17 for seat 2.
int Match::squareTag(int s, int position) const {
    if (position < 1 || position > pathLength()) return 0;
    if (state_.game == EM_GAME_TYPE_SNAKE) return position;
    return ludo_->tagAt(s, position);
}

// Pawns already home count too: Ludo positions 0, 0, 55, 55 give true, as no pawn is on the track.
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
    // The bound of 100 covers both games; Ludo uses only tags 1..76.
    if (tag < 1 || tag > kSnakeSquareCount || s < 1 || s > kSeatCount) return 0;
    return occupancy_.count(tag, s);
}

PawnRef Match::capturableAt(int tag) const {
    if (state_.game != EM_GAME_TYPE_LUDO || tag < 1 || tag > kLudoSquareCount || ludo_->isProtected(tag)) return {};
    return occupancy_.lone(tag);
}

void Match::rest(int s, int position, int pawn) {
    const int tag = squareTag(s, position);
    if (tag > 0) occupancy_.add(tag, s, pawn);
}

void Match::leave(int s, int position, int pawn) {
    const int tag = squareTag(s, position);
    if (tag > 0) occupancy_.remove(tag, s, pawn);
}

// Recounts from the pawn positions and compares the result with the stored counts, flags and
// occupancy index. Returns the first mismatch found, or an empty string when there is none.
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
    // Checked only in an undecided match, since a decided one may rest on a seat that has
    // finished.
    if (state_.awaiting == Awaiting::Throw && !isDecided() && (!seat(state_.current).inPlay || seat(state_.current).finished)) {
        return "seat " + std::to_string(state_.current) + " has the turn but does not play";
    }
    return "";
}

}  // namespace rules
