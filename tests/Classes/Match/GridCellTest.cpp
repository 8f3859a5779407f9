// A board square: who can be captured there, how several pawns share it, and
// where a snake or ladder starting on it leads.

#include <gtest/gtest.h>

#include <vector>

#include "GameUI/BaseLayer/GridCell.h"
#include "GameUI/FlyLayer/FlyGameCell.h"
#include "GameUI/SnakeLayer/SnakeGameCell.h"
#include "Service/GameService.h"
#include "Service/PlayerBase.h"
#include "engine/scene/Node.h"
#include "MatchFixture.h"
#include "support/EngineFixture.h"

using frond::Vec2;
using match_testing::showsFrame;

namespace {

class GridCellTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameService::getInstance()->setGameType(EM_GAME_TYPE_LUDO);
        board = FlyGameCell::createInstance();
        ASSERT_NE(board, nullptr);
        scene()->addChild(board);
        cell = board->getGridCellByTag(10);
        ASSERT_NE(cell, nullptr);
    }
    void TearDown() override {
        // The game type lives in a shared singleton and one test switches it to the snake game, so
        // it is set back here for the tests that follow.
        GameService::getInstance()->setGameType(EM_GAME_TYPE_LUDO);
        EngineTest::TearDown();
    }
    // Pawn numbers count up over all seats, so no two pawns of a test share one. The pawns become
    // children of the board, not of the square, so their positions compare directly with
    // getGridPosition.
    PlayerBase* pawnOf(int seat) {
        PlayerBase* pawn = PlayerBase::create();
        pawn->initWithData(seat, static_cast<int>(pawns.size()) + 1, nullptr);
        board->addChild(pawn);
        pawns.push_back(pawn);
        return pawn;
    }

    FlyGameCell* board = nullptr;
    GridCell* cell = nullptr;
    std::vector<PlayerBase*> pawns;
};

TEST_F(GridCellTest, TheLonePawnOfASeatIsCapturableUnlessProtected) {
    PlayerBase* green = pawnOf(2);
    PlayerBase* yellowA = pawnOf(3);
    PlayerBase* yellowB = pawnOf(3);
    // Green arrives between the two yellows, so for a moment two seats have a lone pawn; the
    // second yellow makes its seat a block and leaves green as the only one capturable.
    for (PlayerBase* p : {yellowA, green, yellowB}) cell->addPlayerCell(p);
    EXPECT_EQ(cell->getBeatCell(), green) << "seat 3's two pawns form a block";
    cell->setIsProtect(true);
    // Works out the capturable pawn anew, now with protection on.
    cell->setBeatCell();
    EXPECT_EQ(cell->getBeatCell(), nullptr);
}

TEST_F(GridCellTest, ABlockAloneCannotBeCaptured) {
    PlayerBase* a = pawnOf(3);
    PlayerBase* b = pawnOf(3);
    cell->addPlayerCell(a);
    EXPECT_EQ(cell->getBeatCell(), a);
    cell->addPlayerCell(b);
    EXPECT_EQ(cell->getBeatCell(), nullptr);
    cell->removePlayerCell(b);
    EXPECT_EQ(cell->getBeatCell(), a);
}

TEST_F(GridCellTest, RemovingAnAbsentPawnOnlyRecomputes) {
    PlayerBase* here = pawnOf(1);
    PlayerBase* elsewhere = pawnOf(2);
    cell->addPlayerCell(here);
    here->setPosition(0, 0);  // moved by hand: the re-layout puts it back
    cell->removePlayerCell(elsewhere);
    EXPECT_EQ(cell->getPlayerCellCount(), 1);
    EXPECT_EQ(cell->getBeatCell(), here);
    EXPECT_EQ(here->getPosition(), cell->getGridPosition());
}

struct LayoutCase {
    int pawns;
    float scale;
    std::vector<Vec2> offsets;  // from the square's position, in arrival order within seats
};

class SharedSquare : public GridCellTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(SharedSquare, PawnsShareItInAGridThatShrinksWithTheCrowd) {
    const LayoutCase& c = GetParam();
    for (int i = 0; i < c.pawns; ++i) cell->addPlayerCell(pawnOf(1 + i % 4));
    const Vec2 centre = cell->getGridPosition();
    // k follows the square's own list, seat by seat, not the order of creation: of seven pawns,
    // the first and the fifth both belong to seat 1 and come right after each other.
    int k = 0;
    for (const auto& [seat, list] : cell->getPlayerCells()) {
        for (PlayerBase* p : list) {
            // Stops before the offsets are read past their end.
            ASSERT_LT(k, static_cast<int>(c.offsets.size()));
            EXPECT_EQ(p->getPosition(), centre + c.offsets[static_cast<std::size_t>(k)]) << "pawn " << k;
            EXPECT_FLOAT_EQ(p->getScale(), c.scale);
            ++k;
        }
    }
    // Without this count an empty square would pass, as the loops would check nothing.
    EXPECT_EQ(k, c.pawns);
}

// Up to three pawns stand in one row; from four on they fill rows of three from the top. The scale
// falls from 1 by 0.15 for each further pawn and stops at 0.55 with the fourth. The tenth pawn
// lands at y -30, so the gap below the third row is 20 and not 10.
INSTANTIATE_TEST_SUITE_P(
    Crowds, SharedSquare,
    testing::Values(LayoutCase{1, 1.0f, {{0, 0}}},
                    LayoutCase{2, 0.85f, {{-10, 0}, {10, 0}}},
                    LayoutCase{3, 0.7f, {{-10, 0}, {0, 0}, {10, 0}}},
                    LayoutCase{4, 0.55f, {{-10, 10}, {0, 10}, {10, 10}, {-10, -10}}},
                    LayoutCase{7, 0.55f, {{-10, 10}, {0, 10}, {10, 10}, {-10, 0}, {0, 0}, {10, 0}, {-10, -10}}},
                    LayoutCase{10, 0.55f,
                               {{-10, 10}, {0, 10}, {10, 10}, {-10, 0}, {0, 0}, {10, 0}, {-10, -10}, {0, -10},
                                {10, -10}, {-10, -30}}}));

TEST_F(GridCellTest, SharedPawnsAreDrawnTopToBottom) {
    PlayerBase* first = pawnOf(1);
    PlayerBase* second = pawnOf(1);
    // Both arrive by hopping onto the square.
    first->setPosition(cell->getGridPosition());
    second->setPosition(cell->getGridPosition());
    cell->addPlayerCell(first);
    cell->addPlayerCell(second);
    const float y = cell->getGridPosition().y;
    EXPECT_EQ(first->getLocalZOrder(), static_cast<int>(9000 - y));
    // Side by side the pawns have the same y and would get the same order, so the later one is
    // raised by 1.
    EXPECT_EQ(second->getLocalZOrder(), static_cast<int>(9000 - y + 1));
}

TEST_F(GridCellTest, LudoSquareColoursFollowTheSeat) {
    GridCell* ring = board->getGridCellByTag(4);
    GridCell* home = board->getGridCellByTag(53);
    ASSERT_NE(ring->getGridSprite(), nullptr);
    ASSERT_EQ(home->getGridSprite(), nullptr);
    ASSERT_NE(home->getCentralGridSprite(), nullptr);
    ring->setGridColor(2);
    home->setGridColor(3);
    EXPECT_TRUE(showsFrame(ring->getGridSprite(), "Board_Ludo_Grid_2.png"));
    EXPECT_TRUE(showsFrame(home->getCentralGridSprite(), "Board_Ludo_CentralGrid_3.png"));
    // The ring takes tags 1 to 52 and the four home columns of six take 53 to 76, so 77 and 0 lie
    // just outside.
    EXPECT_EQ(board->getGridCellByTag(77), nullptr);
    EXPECT_EQ(board->getGridCellByTag(0), nullptr);
}

TEST_F(GridCellTest, OnTheSnakeBoardPawnsStand27PointsBelowTheContainer) {
    SnakeGameCell* snake = SnakeGameCell::createInstance(1);
    ASSERT_NE(snake, nullptr);
    GridCell* square = snake->getGridCellByTag(35);
    ASSERT_NE(square, nullptr);
    const Vec2 container = square->getParent()->getPosition();
    EXPECT_EQ(square->getGridPosition(), container);  // a Ludo match is running
    // The type is read on each call, not when the square is built: the same square now answers 27
    // lower.
    GameService::getInstance()->setGameType(EM_GAME_TYPE_SNAKE);
    EXPECT_EQ(square->getGridPosition(), container - Vec2(0, 27));
}

TEST_F(GridCellTest, AMarkerInTheContainerNamesTheJumpTarget) {
    frond::Node* container = cell->getParent();
    EXPECT_EQ(cell->getJumpTarget(), 0);
    frond::Node* marker = frond::Node::create();
    marker->setTag(135);
    container->addChild(marker);
    // The marker's tag 135 stands for square 35; without a marker the answer is 0, meaning no
    // jump.
    EXPECT_EQ(cell->getJumpTarget(), 35);
}

}  // namespace
