/*
 * Lays out the four Ludo paths and works out beforehand what each seat meets at each position.
 * Both constructors build paths_ and then call indexPositions. The facts and bit masks it fills
 * are derived from marks_ and paths_, so setProtected runs it again after a change.
 */
#include "Rules/Board.h"

namespace rules {

namespace {
std::array<std::array<int, kLudoPathLength>, kSeatCount> ludoPaths() {
    std::array<std::array<int, kLudoPathLength>, kSeatCount> paths{};
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        auto& path = paths[static_cast<std::size_t>(seat - 1)];
        std::size_t i = 0;
        // Seat 2 walks 17..52 (36 squares), 1..13 (13) and 59..64 (6), 55 in all. Seat 1 starts at
        // 4, so the second loop adds nothing for it.
        for (int t = 13 * seat - 9; t <= 52; ++t) path[i++] = t;
        for (int t = 1; t <= 13 * seat - 13; ++t) path[i++] = t;
        for (int t = 6 * seat + 47; t <= 6 * seat + 52; ++t) path[i++] = t;
    }
    return paths;
}
}  // namespace

LudoBoard::LudoBoard() : paths_(ludoPaths()) { indexPositions(); }

LudoBoard::LudoBoard(const LudoSquareMarks& marks) : marks_(marks), paths_(ludoPaths()) { indexPositions(); }

void LudoBoard::setProtected(int tag, bool value) {
    if (tag < 1 || tag > kLudoSquareCount) return;
    marks_.isProtected[static_cast<std::size_t>(tag)] = value;
    indexPositions();
}

void LudoBoard::indexPositions() {
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        auto& facts = byPosition_[static_cast<std::size_t>(seat - 1)];
        std::uint64_t& flies = ownFly_[static_cast<std::size_t>(seat - 1)];
        std::uint64_t& guarded = protected_[static_cast<std::size_t>(seat - 1)];
        flies = 0;
        guarded = 0;
        // Position 0 and positions 56..67 keep their default facts, tag 0 and no marks, so a fly's
        // landing past home can be looked up like any other position.
        for (int position = 1; position <= kLudoPathLength; ++position) {
            const int tag = squareTag(seat, position - 1);
            PositionFacts& f = facts[static_cast<std::size_t>(position)];
            f.tag = static_cast<std::uint8_t>(tag);
            f.isProtected = isProtected(tag);
            f.isOwnFly = flySeat(tag) == seat;
            if (f.isOwnFly) flies |= std::uint64_t{1} << position;
            if (f.isProtected) guarded |= std::uint64_t{1} << position;
        }
    }
}

std::array<int, 6> LudoBoard::homeColumn(int seat) const {
    std::array<int, 6> tags{};
    for (int i = 0; i < 6; ++i) tags[static_cast<std::size_t>(i)] = squareTag(seat, kLudoPathLength - 6 + i);
    return tags;
}

}  // namespace rules
