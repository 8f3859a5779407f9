#include "Rules/Board.h"

namespace rules {

namespace {
std::array<std::array<int, kLudoPathLength>, kSeatCount> ludoPaths() {
    std::array<std::array<int, kLudoPathLength>, kSeatCount> paths{};
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        auto& path = paths[static_cast<std::size_t>(seat - 1)];
        std::size_t i = 0;
        for (int t = 13 * seat - 9; t <= 52; ++t) path[i++] = t;
        for (int t = 1; t <= 13 * seat - 13; ++t) path[i++] = t;
        for (int t = 6 * seat + 47; t <= 6 * seat + 52; ++t) path[i++] = t;
    }
    return paths;
}
}  // namespace

LudoBoard::LudoBoard() : paths_(ludoPaths()) {}

LudoBoard::LudoBoard(const LudoSquareMarks& marks) : marks_(marks), paths_(ludoPaths()) {}

std::array<int, 6> LudoBoard::homeColumn(int seat) const {
    std::array<int, 6> tags{};
    for (int i = 0; i < 6; ++i) tags[static_cast<std::size_t>(i)] = squareTag(seat, kLudoPathLength - 6 + i);
    return tags;
}

}  // namespace rules
