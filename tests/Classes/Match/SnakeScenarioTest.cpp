// Snakes and Ladders on a real map: entering with a 1, the exact finish on 100,
// lost throws, climbs and slides after the kick, and squares shared without capture.

#include <gtest/gtest.h>

#include "GameUI/SnakeLayer/SnakeGameCell.h"
#include "MatchFixture.h"

using frond::Vec2;

namespace {

// Plays Snakes and Ladders turns on a loaded map with two players, who sit in seats 1 and 3. A
// typical scenario asks the board for a suitable square, places a pawn a known distance before it,
// forces the die, lets the roll end and steps the clock until the pawns rest. Squares are searched
// for by their jump target instead of being written down, so the scenarios don't depend on one
// map's layout. The roll has to finish before the result of a throw can be read.
class SnakeScenario : public match_testing::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        startMatch(EM_GAME_TYPE_SNAKE, EM_GAME_MODE_VS_AI, 2);
        board = screen->getSnakeBoard();
        ASSERT_NE(board, nullptr);
    }
    // The first square of the map that starts a ladder (up) or a snake (down), from 3 on.
    int findStart(bool ladder) const {
        // Starting at 3 leaves room to place a pawn two squares earlier and still have it on the
        // board. A target of 0 means that no jump starts here. The result 0 means nothing was
        // found, which callers must check before using it as a tag.
        for (int tag = 3; tag <= 99; ++tag) {
            const int target = board->getGridCellByTag(tag)->getJumpTarget();
            if (target > 0 && (target > tag) == ladder) return tag;
        }
        return 0;
    }
    // A square with no snake or ladder starting on it, from `from` on.
    int findPlain(int from) const {
        for (int tag = from; tag <= 99; ++tag) {
            if (board->getGridCellByTag(tag)->getJumpTarget() == 0) return tag;
        }
        return 0;
    }

    SnakeGameCell* board = nullptr;
};

TEST_F(SnakeScenario, PawnsWaitInTheStartStripSideBySide) {
    frond::Node* strip = board->getStartNode();
    const float width = strip->getContentSize().width;
    const Vec2 centre = strip->getPosition();
    // Each seat waits in the middle of its own third of the strip. With a width of 300, seat 1
    // stands 100 left of the centre and seat 3 stands 100 right of it.
    EXPECT_EQ(pawn(1)->getPosition(), Vec2(centre.x - width / 2 + width / 3 * 1 - width / 6, centre.y));
    EXPECT_EQ(pawn(3)->getPosition(), Vec2(centre.x - width / 2 + width / 3 * 3 - width / 6, centre.y));
    // The origin point is the strip's centre, not the place where the pawn waits.
    EXPECT_EQ(pawn(1)->getOriginPoint(), centre);
    EXPECT_EQ(match()->getPlayerData(2)->getPlayerCellNum(), 0);
}

TEST_F(SnakeScenario, OnlyAOneEntersTheBoard) {
    // A 2 leaves seat 1 off the board and passes the turn, so the next throw belongs to seat 3.
    throwDie(2);
    finishRoll();
    EXPECT_EQ(pawn(1)->getCurIndex(), 0);
    EXPECT_EQ(match()->getCurPlayerNum(), 3);
    throwDie(1);
    finishRoll();
    ASSERT_TRUE(waitForRest());
    EXPECT_EQ(pawn(3)->getCurIndex(), 1);
    EXPECT_EQ(pawn(3)->getPosition(), board->getGridCellByTag(1)->getGridPosition());
    EXPECT_EQ(countEffect("yx_Start"), 1);
    EXPECT_EQ(match()->getCurPlayerNum(), 1) << "no extra throw in Snakes and Ladders";
}

struct FinishCase {
    int value;
    bool finishes;
};

class SnakeFinish : public SnakeScenario, public testing::WithParamInterface<FinishCase> {};

TEST_P(SnakeFinish, FromNinetySevenOnlyExactThrowsMove) {
    // From 97 a 3 lands exactly on 100, while a 4 would reach 101, so the pawn stays where it is
    // and the turn passes.
    place(pawn(1), 97);
    throwDie(GetParam().value);
    finishRoll();
    ASSERT_TRUE(waitForRest());
    if (GetParam().finishes) {
        EXPECT_EQ(pawn(1)->getCurIndex(), 100);
    } else {
        EXPECT_EQ(pawn(1)->getCurIndex(), 97) << "a throw past 100 is lost";
    }
    EXPECT_EQ(countEffect("yx_End"), GetParam().finishes ? 1 : 0);
    EXPECT_EQ(screen->getTally().goals, 0) << "the goal animation is Ludo's";
    ASSERT_EQ(match()->getOutcomes().size(), GetParam().finishes ? 1u : 0u);
    if (GetParam().finishes) {
        EXPECT_TRUE(match()->getOutcomes().front().won);
        // Once an outcome exists, a further throw is refused and gives 0.
        EXPECT_EQ(match()->throwPoint(0), 0) << "the match is decided";
    } else {
        EXPECT_EQ(match()->getCurPlayerNum(), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, SnakeFinish,
                         testing::Values(FinishCase{3, true}, FinishCase{4, false}, FinishCase{6, false}));

class ClimbOrSlide : public SnakeScenario, public testing::WithParamInterface<bool> {};

TEST_P(ClimbOrSlide, StoppingOnAStartJumpsToItsDestinationAfterTheKick) {
    const bool ladder = GetParam();
    const int start = findStart(ladder);
    ASSERT_GT(start, 2) << "every map has ladders and snakes";
    const int destination = board->getGridCellByTag(start)->getJumpTarget();
    PlayerBase* mover = pawn(1);
    place(mover, start - 2);
    throwDie(2);
    finishRoll();
    // Stepping stops as soon as the pawn's index reaches the start square, so the kick is still
    // pending and the times below count from its beginning.
    ASSERT_TRUE(advanceUntil([&] { return mover->getCurIndex() == start; }, 2));
    EXPECT_TRUE(screen->isKickPending());
    EXPECT_EQ(ladder ? screen->getTally().ladders : screen->getTally().snakes, 1);

    const Vec2 from = mover->getPosition();
    const Vec2 to = board->getGridCellByTag(destination)->getGridPosition();
    // A jump of 300 points takes half a second, so the wait depends on the map and is computed
    // from the two positions.
    const float seconds = from.distance(to) / 600;
    // The kick's "play" moment, the 0.2 s pause, then the climb or slide at 600 points a second.
    advance(HeadlessGameScreen::kKickPlaySeconds + 0.2f + seconds - 0.05f);
    EXPECT_NE(mover->getPosition(), to) << "still on the way";
    // The next seat gets its throw notice when the jump has ended, not when the pawn stops on the
    // start square.
    EXPECT_EQ(notices(3), 0);
    advance(0.1f);
    EXPECT_EQ(mover->getCurIndex(), destination);
    EXPECT_EQ(mover->getPosition(), to);
    EXPECT_TRUE(board->getGridCellByTag(destination)->hasPlayerCell(mover));
    EXPECT_EQ(match()->getCurPlayerNum(), 3);
    EXPECT_EQ(notices(3), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClimbOrSlide, testing::Bool(),
                         [](const auto& tested) { return std::string(tested.param ? "Ladder" : "Snake"); });

TEST_F(SnakeScenario, AJumpIsNeverFollowedByAnother) {
    const int start = findStart(false);
    ASSERT_GT(start, 2);
    const int destination = board->getGridCellByTag(start)->getJumpTarget();
    // The slide's end square gets a ladder start of its own for this scenario.
    frond::Node* marker = frond::Node::create();
    marker->setTag(100 + 99);
    // The marker goes in after the destination was read and before the throw, so the square has
    // its own jump by the time the pawn slides onto it.
    board->getGridCellByTag(destination)->getParent()->addChild(marker);
    place(pawn(1), start - 2);
    throwDie(2);
    finishRoll();
    ASSERT_TRUE(waitForRest());
    EXPECT_EQ(pawn(1)->getCurIndex(), destination);
    EXPECT_EQ(match()->getCurPlayerNum(), 3);
}

TEST_F(SnakeScenario, TwoPawnsShareASquareWithoutCapture) {
    // The square must be plain, or the arriving pawn would jump away instead of sharing it. From
    // 12 on, the place two squares earlier is on the board as well.
    const int shared = findPlain(12);
    ASSERT_GT(shared, 0);
    place(pawn(3), shared);
    place(pawn(1), shared - 2);
    throwDie(2);
    finishRoll();
    ASSERT_TRUE(waitForRest());
    GridCell* square = board->getGridCellByTag(shared);
    EXPECT_EQ(square->getPlayerCellCount(), 2);
    EXPECT_EQ(pawn(3)->getCurIndex(), shared);
    EXPECT_FLOAT_EQ(pawn(1)->getScale(), 0.85f);
    EXPECT_FLOAT_EQ(pawn(3)->getScale(), 0.85f);
    // Sharing pawns shrink to 0.85 and move 10 points to either side of the square's centre, the
    // seat 1 pawn left and the seat 3 pawn right, though seat 3 was there first.
    EXPECT_EQ(pawn(1)->getPosition(), square->getGridPosition() + Vec2(-10, 0));
    EXPECT_EQ(pawn(3)->getPosition(), square->getGridPosition() + Vec2(10, 0));
}

}  // namespace
