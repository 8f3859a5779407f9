#pragma once
// The two boards as plain values, built once from what the board layouts mark
// and kept for every match played on them.
//
// LudoBoard: each seat's 55-square path (tags 13d−9 .. 52, 1 .. 13d−13, then the
// seat's home column 6d+47 .. 6d+52), the protected squares, and each seat's fly
// squares with the fly's middle square (the third square of the opposite seat's
// home column) and its landing square twelve positions ahead.
// SnakeBoard: squares 1..100 and the map's jump table (the destination of the
// snake or ladder that starts on a square). The drawn curves stay in the views.
//
// Positions are 1-based path positions (0 = in base); indices are 0-based.

#include <array>
#include <cstdint>

namespace rules {

constexpr int kSeatCount = 4;
constexpr int kLudoPathLength = 55;
constexpr int kLudoSquareCount = 76;
constexpr int kLudoPawnsPerSeat = 4;
constexpr int kSnakePathLength = 100;
constexpr int kSnakeSquareCount = 100;
constexpr int kSnakeMapCount = 6;
// The fly lands this many positions ahead of its fly square.
constexpr int kFlyLength = 12;

// Seats 1 ↔ 3 and 2 ↔ 4.
constexpr int oppositeSeat(int seat) { return (seat + 1) % 4 + 1; }

// What the Ludo board's layout marks on its squares, by tag 1..76 (index 0 unused).
struct LudoSquareMarks {
    std::array<bool, kLudoSquareCount + 1> isProtected{};
    // The seat that flies from the square, 0 for none (the first seat 1..4 the layout names).
    std::array<int, kLudoSquareCount + 1> flySeat{};
};

class LudoBoard {
public:
    LudoBoard();  // no protected and no fly squares
    explicit LudoBoard(const LudoSquareMarks& marks);

    // The tag of the square at 0-based `index` of `seat`'s path, or 0 outside it.
    int squareTag(int seat, int index) const {
        if (seat < 1 || seat > kSeatCount || index < 0 || index >= kLudoPathLength) return 0;
        return paths_[static_cast<std::size_t>(seat - 1)][static_cast<std::size_t>(index)];
    }
    const std::array<int, kLudoPathLength>& path(int seat) const { return paths_[static_cast<std::size_t>(seat - 1)]; }
    // The tag at 1-based `position` (0 in base and past home, up to a fly's landing beyond it).
    int tagAt(int seat, int position) const { return factsAt(seat, position).tag; }
    // The square at `position` of `seat`'s path is protected.
    bool isProtectedAt(int seat, int position) const { return factsAt(seat, position).isProtected; }
    bool isProtected(int tag) const { return tag >= 1 && tag <= kLudoSquareCount && marks_.isProtected[static_cast<std::size_t>(tag)]; }
    int flySeat(int tag) const { return tag >= 1 && tag <= kLudoSquareCount ? marks_.flySeat[static_cast<std::size_t>(tag)] : 0; }
    // The square at 1-based `position` of `seat`'s path is the seat's own fly square.
    bool isOwnFlySquare(int seat, int position) const {
        return seat >= 1 && seat <= kSeatCount && position >= 0 && position < kPositionSlots &&
               byPosition_[static_cast<std::size_t>(seat - 1)][static_cast<std::size_t>(position)].isOwnFly;
    }
    // Bit k set: position k of `seat`'s path is the seat's own fly square.
    std::uint64_t ownFlyPositions(int seat) const { return ownFly_[static_cast<std::size_t>(seat - 1)]; }
    // Bit k set: position k (1..55) of `seat`'s path is a protected square.
    std::uint64_t protectedPositions(int seat) const { return protected_[static_cast<std::size_t>(seat - 1)]; }
    // The square every fly of `seat` crosses: the third square of the opposite seat's home column.
    int flyMiddleTag(int seat) const { return squareTag(oppositeSeat(seat), kLudoPathLength - 4); }
    // The six tags of `seat`'s home column, the last one home.
    std::array<int, 6> homeColumn(int seat) const;
    const LudoSquareMarks& marks() const { return marks_; }
    // Changes one square's protection (a scenario's own board).
    void setProtected(int tag, bool value);

    // Positions 0 .. a fly's landing past home; tagAt and isProtectedAt take any of them.
    static constexpr int kPositionSlots = kLudoPathLength + kFlyLength + 1;

    // What the rules ask of a position most often, looked up once.
    struct PositionFacts {
        std::uint8_t tag = 0;
        bool isProtected = false;
        bool isOwnFly = false;
    };
    // `seat` 1..4, `position` 0..kPositionSlots − 1 (unchecked: the moves' hot path).
    const PositionFacts& factsAt(int seat, int position) const {
        return byPosition_[static_cast<std::size_t>(seat - 1)][static_cast<std::size_t>(position)];
    }

private:
    void indexPositions();

    LudoSquareMarks marks_;
    std::array<std::array<int, kLudoPathLength>, kSeatCount> paths_{};
    std::array<std::array<PositionFacts, kPositionSlots>, kSeatCount> byPosition_{};
    std::array<std::uint64_t, kSeatCount> ownFly_{};
    std::array<std::uint64_t, kSeatCount> protected_{};
};

class SnakeBoard {
public:
    // Destination by square 1..100 (index 0 unused), 0 where nothing starts.
    using JumpTable = std::array<int, kSnakeSquareCount + 1>;

    SnakeBoard() = default;  // no snakes, no ladders
    SnakeBoard(int mapNumber, const JumpTable& jumps) : mapNumber_(mapNumber), jumps_(jumps) {}

    int mapNumber() const { return mapNumber_; }
    // Where the snake or ladder starting on `square` leads, or 0.
    int jumpTarget(int square) const {
        return square >= 1 && square <= kSnakeSquareCount ? jumps_[static_cast<std::size_t>(square)] : 0;
    }
    const JumpTable& jumps() const { return jumps_; }

private:
    int mapNumber_ = 0;
    JumpTable jumps_{};
};

}  // namespace rules
