#pragma once
// Match: the rules of one match of Ludo or Snakes and Ladders as plain C++.
// It owns the match state and answers "what happens if": a throw gives a value
// (the Ludo filter, the biased roll), a shown roll gives the legal moves, and a
// chosen move is applied at once and returns the ordered events a screen plays
// (hops, capture, fly with its middle capture, home, climb or slide, throw
// again, pass, finish). It knows no screen, no engine and no clock.
//
//   Throw --throwDie--> Roll --offerMoves--> Choice | Move | (pass) Throw
//   Choice/Move --move--> Throw (same or next seat) | Nothing (decided)
//
// Resume: state() and restore(); placePawn() sets up a position. Replays: a
// MatchListener sees every throw and every applied move.

#include <array>
#include <string>

#include "Rules/Board.h"
#include "Rules/Die.h"
#include "Rules/MatchEvents.h"
#include "Rules/MatchState.h"
#include "Rules/RandomSource.h"
#include "Rules/SquareOccupancy.h"

namespace rules {

struct MatchSetup {
    EM_GAME_TYPE game = EM_GAME_TYPE_LUDO;
    EM_GAME_MODE mode = EM_GAME_MODE_VS_AI;
    int playerCount = 4;  // 2..4 (clamped)
};

// The pawns a thrown value lets move, in the order they are offered.
struct MoveOffer {
    struct Offered {
        int pawn = -1;
        bool rescale = false;  // offered in the first look (ring pawns and pawns leaving base)
    };
    std::array<Offered, 4> pawns{};
    int count = 0;
    int forcedPawn = -1;  // the move is made without a choice
    bool passed = false;  // no pawn could move: the turn has passed (see `pass`)
    MatchEvent pass;      // the Pass event when `passed`
};

// Sees every throw and every applied move, for replays and records.
class MatchListener {
public:
    virtual ~MatchListener() = default;
    virtual void onThrow(int seat, int value, bool forced) = 0;
    virtual void onMove(int seat, int pawn, const MoveEvents& events) = 0;
};

class Match {
public:
    // The boards must outlive the match; only the one of the setup's game is used.
    Match(const MatchSetup& setup, const LudoBoard& ludo, const SnakeBoard& snake);

    const MatchState& state() const { return state_; }
    // Carries on from a saved state of a match of the same boards; false when it does not fit them.
    bool restore(const MatchState& state);
    // Puts a pawn at rest at `position` (0: its base; the path length: home), as if it had walked
    // there; home counts and finishes follow.
    void placePawn(int seat, int pawn, int position);
    // Makes `seat` the one to throw.
    void giveTurn(int seat);
    void setListener(MatchListener* listener) { listener_ = listener; }

    // ---- Reads ------------------------------------------------------------------------
    EM_GAME_TYPE game() const { return state_.game; }
    int pathLength() const { return state_.game == EM_GAME_TYPE_SNAKE ? kSnakePathLength : kLudoPathLength; }
    bool isComputerSeat(int seat) const {
        return (state_.mode == EM_GAME_MODE_VS_AI || state_.mode == EM_GAME_MODE_ONLINE_MULTI) && seat != 1;
    }
    // The match has its result: in online play when half the players have finished, else at the first finish.
    bool isDecided() const;
    const SeatState& seat(int seat) const { return state_.seats[static_cast<std::size_t>(seat - 1)]; }
    int position(int seat, int pawn) const { return this->seat(seat).positions[static_cast<std::size_t>(pawn)]; }
    // The square tag of `seat`'s path position 1..length, 0 otherwise.
    int squareTag(int seat, int position) const;
    // Every pawn of the seat is in its base or home (false for an empty seat).
    bool isAllInBase(int seat) const;
    // Some pawn of the seat is in its base.
    bool hasPawnInBase(int seat) const;
    // The pawn that can be captured on a square: the lone pawn of the lowest seat with exactly
    // one pawn there; none on a protected square or in Snakes and Ladders.
    PawnRef capturableAt(int tag) const;
    // The pawns resting on a square, by seat.
    int pawnsOn(int tag, int seat) const;
    // The first broken rule of the state (squares, home counts, finishes, the turn), or "" when all hold.
    std::string brokenInvariant() const;
    const LudoBoard& ludoBoard() const { return *ludo_; }
    const SnakeBoard& snakeBoard() const { return *snake_; }

    // ---- The die ----------------------------------------------------------------------
    // The values the current seat may throw while some pawn is on the track (Ludo filter).
    FilteredValues filteredValues() const;
    // Throws for the current seat: `forced` when not 0, else a random value (the biased roll when
    // no pawn is on the track). 0 when the match is decided, no throw is awaited or `forced` is
    // not 0..6. `filtered`
    // receives what the filter removed (for the log).
    int throwDie(int forced, RandomSource& random, FilteredValues* filtered = nullptr);
    // A random value for the current seat as throwDie draws it, without taking the throw
    // (the seat's miss count still follows a biased roll).
    int drawValue(RandomSource& random, FilteredValues* filtered = nullptr);

    // ---- Moves --------------------------------------------------------------------------
    // What `value` lets `seat` move, without changing anything.
    MoveOffer legalMoves(int seat, int value) const;
    // After the roll has been shown: the offer for the thrown value. When nothing can move, the
    // turn passes at once (offer.passed).
    const MoveOffer& offerMoves();
    const MoveOffer& offer() const { return offer_; }
    // Applies the move of the current seat's `pawn` (offered, or the forced one) and returns what
    // happened; empty when that move is not awaited. Valid until the next call.
    const MoveEvents& move(int pawn);
    // Passes the turn on to the next seat still playing (nothing once decided).
    MatchEvent passTurn();
    // Moving `pawn` of `seat` by `value` would capture (landing square, or a fly's middle or end).
    bool wouldCapture(int seat, int pawn, int value) const;

private:
    SeatState& seatState(int seat) { return state_.seats[static_cast<std::size_t>(seat - 1)]; }
    bool ownsPawn(int seat, int pawn) const;
    void rest(int seat, int position, int pawn);
    void leave(int seat, int position, int pawn);
    void reachHome(int seat);
    bool capture(int tag, int seat, bool grantsThrow, CaptureSite site);
    // Sends `victim`, on square `tag`, back to its base: `seat`'s capture.
    void takePawn(PawnRef victim, int tag, int seat, bool grantsThrow, CaptureSite site);
    MatchEvent& pushEvent(EventKind kind, int seat, int pawn, int position);
    // A walk from `from` to `target`: its start, home when `target` ends the path, its hops.
    void pushWalk(int seat, int pawn, int from, int target, int pathLength);
    // Bit p: a pawn of the Ludo seat on the track (out of base, not home) at position p.
    std::uint64_t trackPositions(int seat) const;
    // The Ludo filter's findings for the current seat, whose pawns on the track are `track`.
    struct FilterMasks {
        std::uint64_t ownUnprotected = 0;  // bit p: an own pawn on the track on an unprotected square at p
        std::uint64_t badFlies = 0;        // bit p: the own fly square at p ends on a lone own pawn
        unsigned removed = 0;              // bit v: the value v is taken out
    };
    // Always inlined, as are endMove and SquareOccupancy::lone: the compiler kept them as
    // calls made on every throw or move, and the calls cost a measurable part of a match.
    [[gnu::always_inline]] FilterMasks filterMasks(std::uint64_t track) const;
    void filterValues(FilteredValues& out) const;
    // Fills `out` in place (seat 0: an empty offer) and returns the offered pawns, bit i for pawn i.
    unsigned computeOffer(int seat, int value, MoveOffer& out) const;
    void moveLudo(int seat, int pawn);
    void moveSnake(int seat, int pawn);
    // The move's end: its pawn rests at its position, on square `tag` (0: none), and the turn goes on.
    [[gnu::always_inline]] void endMove(int seat, int pawn, int tag, bool throwAgain, bool afterCapture);
    // Hands the turn on to the next seat still playing, counting the seats looked at in `pass`.
    void handTurnOn(MatchEvent& pass);
    void rebuildOccupancy();

    const LudoBoard* ludo_;
    const SnakeBoard* snake_;
    MatchState state_;
    MoveOffer offer_;
    unsigned offeredPawns_ = 0;  // bit i: pawn i is one of offer_.pawns (the move's check, without a search)
    MoveEvents events_;
    MatchListener* listener_ = nullptr;
    // The pawns at rest on each square (the capture and filter rules read it).
    SquareOccupancy occupancy_;
};

}  // namespace rules
