// The rules' boards as the layouts give them: the Ludo marks the rules tables
// assume, and every map's jump table agreeing with its drawn snakes and ladders.

#include <gtest/gtest.h>

#include "Classes/Rules/RulesFixture.h"
#include "GameUI/SnakeLayer/SnakeGameCell.h"
#include "Service/RulesBoards.h"
#include "support/EngineFixture.h"

namespace {

using RulesBoardsTest = testing_support::EngineTest;

TEST_F(RulesBoardsTest, LudoLayoutMarksTheSquaresTheRulesTablesUse) {
    const rules::LudoBoard* board = shippedLudoRulesBoard();
    ASSERT_NE(board, nullptr);
    const rules::LudoBoard expected = rules_testing::standardLudoBoard();
    for (int tag = 1; tag <= rules::kLudoSquareCount; ++tag) {
        EXPECT_EQ(board->isProtected(tag), expected.isProtected(tag)) << "square " << tag;
        EXPECT_EQ(board->flySeat(tag), expected.flySeat(tag)) << "square " << tag;
    }
    // Every seat flies from position 17 over the opposite home column's third square.
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_TRUE(board->isOwnFlySquare(seat, 17)) << "seat " << seat;
        EXPECT_EQ(board->flyMiddleTag(seat), board->homeColumn(rules::oppositeSeat(seat))[2]);
    }
}

TEST_F(RulesBoardsTest, EachMapsJumpsAreItsSnakesAndLadders) {
    for (int map = 1; map <= rules::kSnakeMapCount; ++map) {
        const rules::SnakeBoard* board = shippedSnakeRulesBoard(map);
        ASSERT_NE(board, nullptr) << "map " << map;
        SnakeGameCell* cell = SnakeGameCell::createInstance(map);
        ASSERT_NE(cell, nullptr);
        int jumps = 0;
        for (int square = 1; square <= rules::kSnakeSquareCount; ++square) {
            const int target = board->jumpTarget(square);
            if (target == 0) continue;
            ++jumps;
            EXPECT_NE(cell->getItem(target), nullptr) << "map " << map << ": nothing drawn ends on " << target;
            EXPECT_NE(target, rules::kSnakePathLength) << "a climb never reaches the goal";
            // Climbs go up at least one row and slides down, so the screen's kick points the right way.
            EXPECT_NE((target - 1) / 10, (square - 1) / 10) << "map " << map << " square " << square;
        }
        EXPECT_GT(jumps, 0) << "map " << map;
    }
}

}  // namespace
