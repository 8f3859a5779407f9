#pragma once
// What happens when a move is applied, in the order a screen shows it. The
// events of one move start with Start and end with the turn: ThrowAgain, Pass,
// or nothing once the match is decided and nobody throws any more.

#include <array>
#include <cstddef>
#include <cstdint>

namespace rules {

enum class EventKind : std::uint8_t {
    Start,       // the pawn starts its move: `from` → `position` (the walk's target)
    Home,        // the move ends home; counted when it starts. `seatFinished`: the seat's last pawn
    Hop,         // one square further: the pawn reaches `position` (leaving base is one hop onto position 1)
    Capture,     // `victimSeat`'s pawn `victimPawn` on square `square` goes back to its base
    Fly,         // the shortcut from the own fly square over `square` (the middle) to `position`
    Climb,       // a ladder from the walk's target up to `position`
    Slide,       // a snake from the walk's target down to `position`
    Rest,        // the pawn comes to rest at `position` (square `square`)
    Finish,      // `seat` has brought every pawn home: `place` 1.., `decided` the match has its result
    ThrowAgain,  // the same seat throws again; `afterCapture`: once the captured pawn is back in its base
    Pass,        // the turn passes `steps` seats on to `seat` (0: no seat left to throw)
};

// Where a capture happened.
enum class CaptureSite : std::uint8_t { Landing, FlyMiddle, FlyLanding };

// Small fields: a long simulation makes millions of these.
struct MatchEvent {
    EventKind kind = EventKind::Start;
    CaptureSite site = CaptureSite::Landing;
    bool grantsThrow = false;   // Capture: this pawn's return brings the captor's next throw
    bool seatFinished = false;  // Home
    bool afterCapture = false;  // ThrowAgain
    bool decided = false;       // Finish
    std::int16_t seat = 0;      // the moving seat (Pass: the seat that gets the turn)
    std::int16_t pawn = -1;     // pawn index 0..3 within the seat
    std::int16_t from = 0;      // Start: where the move starts
    std::int16_t position = 0;  // see EventKind
    std::int16_t square = 0;    // board square tag (Capture, Fly, Rest)
    std::int16_t victimSeat = 0;   // Capture
    std::int16_t victimPawn = -1;  // Capture
    std::int16_t place = 0;     // Finish
    std::int16_t steps = 0;     // Pass: seats looked at (each clears the turn marks once)
};

// The Hop of each seat 1..4 and pawn 0..3, at position 0.
inline constexpr std::array<MatchEvent, 16> kHopEvents = [] {
    std::array<MatchEvent, 16> hops{};
    for (int i = 0; i < 16; ++i) {
        MatchEvent& hop = hops[static_cast<std::size_t>(i)];
        hop.kind = EventKind::Hop;
        hop.seat = static_cast<std::int16_t>(i / 4 + 1);
        hop.pawn = static_cast<std::int16_t>(i % 4);
    }
    return hops;
}();

// The events of one move, kept in place: a move makes at most Start, Home, six hops,
// a fly, two captures, a climb or slide, Rest, Finish and the turn (15), and a match
// applies hundreds of moves, so a growing list would only cost.
class MoveEvents {
public:
    static constexpr std::size_t kCapacity = 16;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const MatchEvent& operator[](std::size_t i) const { return events_[i]; }
    const MatchEvent& front() const { return events_[0]; }
    const MatchEvent* begin() const { return events_.data(); }
    const MatchEvent* end() const { return events_.data() + size_; }

    void clear() { size_ = 0; }
    // A fresh event at the end (the last slot is reused should a move ever make more).
    MatchEvent& emplace_back() {
        MatchEvent& event = events_[size_ < kCapacity ? size_++ : kCapacity - 1];
        event = MatchEvent{};
        return event;
    }
    void push_back(const MatchEvent& event) { emplace_back() = event; }
    // One Hop event for each position from + 1 .. to of `seat`'s `pawn` (a walk of up to six).
    void appendHops(int seat, int pawn, int from, int to) {
        const int hops = to - from;
        if (hops < 0 || hops > kMaxWalk || size_ + kMaxWalk > kCapacity || seat < 1 || seat > 4 || pawn < 0 || pawn > 3) {
            for (int p = from + 1; p <= to; ++p) writeHop(emplace_back(), seat, pawn, p);
            return;
        }
        // All six slots are written and only the walk's hops counted: the walk's length
        // changes from move to move, and a loop of that length would mispredict its end.
        // Each slot is a copy of the pawn's hop and its position: two wide stores rather
        // than a cleared event and its fields one by one.
        const MatchEvent& hop = kHopEvents[static_cast<std::size_t>(4 * (seat - 1) + pawn)];
        for (int k = 0; k < kMaxWalk; ++k) {
            MatchEvent& event = events_[size_ + static_cast<std::size_t>(k)];
            event = hop;
            event.position = static_cast<std::int16_t>(from + 1 + k);
        }
        size_ += static_cast<std::size_t>(hops);
    }

private:
    static constexpr int kMaxWalk = 6;

    static void writeHop(MatchEvent& event, int seat, int pawn, int position) {
        event.kind = EventKind::Hop;
        event.seat = static_cast<std::int16_t>(seat);
        event.pawn = static_cast<std::int16_t>(pawn);
        event.position = static_cast<std::int16_t>(position);
    }

    std::array<MatchEvent, kCapacity> events_{};
    std::size_t size_ = 0;
};

}  // namespace rules
