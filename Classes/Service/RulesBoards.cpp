/*
 * Converts the markers of board layouts into the plain boards that the rules work on. The two read
 * functions walk a layout the caller has loaded, square by square. The two shipped functions
 * create a layout themselves, pass it to those readers and keep the result in static storage, so
 * the pointers they return stay valid between calls.
 */
#include "Service/RulesBoards.h"

#include <array>
#include <optional>

#include "GameUI/BaseLayer/GridCell.h"
#include "GameUI/FlyLayer/FlyGameCell.h"
#include "GameUI/SnakeLayer/SnakeGameCell.h"
#include "engine/base/RefPtr.h"

rules::LudoBoard readLudoRulesBoard(FlyGameCell& board) {
    rules::LudoSquareMarks marks;
    for (int tag = 1; tag <= rules::kLudoSquareCount; ++tag) {
        // A tag without a cell keeps its default marks.
        if (!board.getGridCellByTag(tag)) continue;
        const auto t = static_cast<std::size_t>(tag);
        marks.isProtected[t] = board.isProtectCell(tag);
        for (int seat = 1; seat <= rules::kSeatCount; ++seat) {
            if (board.isFlyCell(tag, seat)) {
                marks.flySeat[t] = seat;
                break;
            }
        }
    }
    return rules::LudoBoard(marks);
}

rules::SnakeBoard readSnakeRulesBoard(SnakeGameCell& board) {
    rules::SnakeBoard::JumpTable jumps{};
    for (int square = 1; square <= rules::kSnakeSquareCount; ++square) {
        GridCell* cell = board.getGridCellByTag(square);
        // A missing cell gives 0, which the range test below turns down like any other target off
        // the board.
        const int target = cell ? cell->getJumpTarget() : 0;
        // A destination off the board would leave the pawn nowhere: no jump.
        if (target >= 1 && target <= rules::kSnakeSquareCount && board.getGridCellByTag(target)) {
            jumps[static_cast<std::size_t>(square)] = target;
        }
    }
    return rules::SnakeBoard(board.getMapNumber(), jumps);
}

const rules::LudoBoard* shippedLudoRulesBoard() {
    // Built on the first call. A failed load is kept as an empty optional, so later calls return
    // null without another attempt.
    static const std::optional<rules::LudoBoard> board = []() -> std::optional<rules::LudoBoard> {
        frond::RefPtr<FlyGameCell> cell = FlyGameCell::createInstance();
        if (!cell) return std::nullopt;
        return readLudoRulesBoard(*cell);
    }();
    return board ? &*board : nullptr;
}

const rules::SnakeBoard* shippedSnakeRulesBoard(int mapNumber) {
    // One slot more than there are maps lets the map number serve as the index; slot 0 stays
    // unused.
    static std::array<std::optional<rules::SnakeBoard>, rules::kSnakeMapCount + 1> boards;
    static std::array<bool, rules::kSnakeMapCount + 1> tried{};
    if (mapNumber < 1 || mapNumber > rules::kSnakeMapCount) return nullptr;
    const auto m = static_cast<std::size_t>(mapNumber);
    // An empty slot alone could mean either not read yet or failed to load; `tried` tells them
    // apart, so a failing layout is created only once.
    if (!tried[m]) {
        tried[m] = true;
        frond::RefPtr<SnakeGameCell> cell = SnakeGameCell::createInstance(mapNumber);
        if (cell) boards[m] = readSnakeRulesBoard(*cell);
    }
    return boards[m] ? &*boards[m] : nullptr;
}
