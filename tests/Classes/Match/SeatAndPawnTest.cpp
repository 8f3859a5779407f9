// Seats and pawns: the pawn list, base and home bookkeeping, capture's return to
// base, and the biased roll's distribution per miss count.

#include <gtest/gtest.h>

#include <algorithm>

#include "Service/PlayerBase.h"
#include "Service/PlayerData.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "support/EngineFixture.h"

namespace {

// Checks a seat and its pawns apart from any running match, then measures the biased roll by
// drawing it many times. The seat tests build a seat with pawns in base, change pawn state by hand
// and read what the seat concludes from it. The roll tests need no scene: they work on a lone
// seat, whose miss count is the state that carries over from one draw to the next. Both seed the
// random source first, so a run can be repeated.
class SeatTest : public testing_support::EngineTest {
protected:
    // A seat with `count` pawns in base.
    PlayerData* seatWithPawns(int count, int seatNumber = 1) {
        PlayerData* seat = PlayerData::create(seatNumber, 0, "Ann", "AvatarHead_1.png", 3, 2, 5);
        // Pawn numbers start at 1, while getPlayerCell takes an index from 0, so pawn 1 is read
        // back as getPlayerCell(0).
        for (int i = 1; i <= count; ++i) {
            PlayerBase* pawn = PlayerBase::create();
            pawn->initWithData(seatNumber, i, nullptr);
            scene()->addChild(pawn);
            seat->addPlayerCell(pawn);
        }
        return seat;
    }
};

TEST_F(SeatTest, ConstructorTakesTheThemeBeforeTheSkin) {
    // The numeric arguments all differ, so two swapped parameters of the same type would show up
    // as a wrong getter value.
    PlayerData* seat = PlayerData::create(2, 3, "Ann", "AvatarHead_4.png", 7, 4, 6);
    EXPECT_EQ(seat->getPlayerNum(), 2);
    EXPECT_EQ(seat->getColorIndex(), 3);
    EXPECT_EQ(seat->getName(), "Ann");
    EXPECT_EQ(seat->getHead(), "AvatarHead_4.png");
    EXPECT_EQ(seat->getFlagIndex(), 7);
    EXPECT_EQ(seat->getBackgroundIndex(), 4);
    EXPECT_EQ(seat->getBallIndex(), 6);
    EXPECT_EQ(seat->getOverNum(), 0);
    EXPECT_EQ(seat->getIsOver(), 0);
    EXPECT_EQ(seat->getGoFalseNum(), 0);
}

TEST_F(SeatTest, PawnLookupStopsAtTheLastPawn) {
    PlayerData* ludo = seatWithPawns(4);
    EXPECT_NE(ludo->getPlayerCell(3), nullptr);
    EXPECT_EQ(ludo->getPlayerCell(4), nullptr);
    EXPECT_EQ(ludo->getPlayerCell(-1), nullptr);
    PlayerData* snake = seatWithPawns(1);
    EXPECT_NE(snake->getPlayerCell(0), nullptr);
    EXPECT_EQ(snake->getPlayerCell(1), nullptr);
}

TEST_F(SeatTest, AllInBaseCountsHomePawnsAndNeverAnEmptySeat) {
    PlayerData* seat = seatWithPawns(4);
    EXPECT_TRUE(seat->isAllCellInBase());
    // Index and active flag are set together, because a pawn on the track carries both, as the
    // fixture's place() also does.
    seat->getPlayerCell(0)->setCurIndex(12);
    seat->getPlayerCell(0)->setIsActive(1);
    EXPECT_FALSE(seat->isAllCellInBase());
    seat->getPlayerCell(0)->setCurIndex(55);
    seat->reachEndPoint(seat->getPlayerCell(0));
    EXPECT_TRUE(seat->isAllCellInBase()) << "a pawn home counts like one in base";
    seat->setPlayerNum(0);
    EXPECT_FALSE(seat->isAllCellInBase()) << "an empty seat";
}

TEST_F(SeatTest, ReachingHomeFinishesTheSeatWithItsLastPawn) {
    PlayerData* ludo = seatWithPawns(4);
    // The return value says whether the whole seat is finished. With four pawns the first three
    // calls give false and the fourth gives true, while a one-pawn seat finishes on its first
    // call.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ludo->reachEndPoint(ludo->getPlayerCell(i)));
    EXPECT_EQ(ludo->getIsOver(), 0);
    EXPECT_TRUE(ludo->reachEndPoint(ludo->getPlayerCell(3)));
    EXPECT_EQ(ludo->getOverNum(), 4);
    EXPECT_EQ(ludo->getIsOver(), 1);
    PlayerBase* last = ludo->getPlayerCell(3);
    EXPECT_EQ(last->getIsOver(), 1);
    EXPECT_EQ(last->getIsActive(), 0);

    PlayerData* snake = seatWithPawns(1);
    EXPECT_TRUE(snake->reachEndPoint(snake->getPlayerCell(0)));
}

TEST_F(SeatTest, BackReturnsToBaseAndKeepsTheHomeFlag) {
    for (bool toNext : {false, true}) {
        PlayerBase* pawn = PlayerBase::create();
        pawn->setCurIndex(20);
        pawn->setTargetIndex(23);
        pawn->setIsActive(1);
        // The home flag is raised beforehand so that the check below can tell a flag that was kept
        // from one that was never set.
        pawn->setIsOver(1);
        pawn->back(toNext);
        EXPECT_EQ(pawn->getCurIndex(), 0);
        EXPECT_EQ(pawn->getTargetIndex(), 0);
        EXPECT_EQ(pawn->getIsActive(), 0);
        EXPECT_EQ(pawn->getGridCell(), nullptr);
        EXPECT_EQ(pawn->getIsOver(), 1);
        EXPECT_EQ(pawn->getIsToNextPlayer(), toNext);
    }
}

// The chance of the favoured value after g misses: 15000/60000 right after a hit,
// 5000/60000 more per miss, at most 59999/60000 — measured over a million draws each.
TEST(BiasedRoll, FavouredValueGrowsWithEveryMiss) {
    frond::random::seed(20260101);
    constexpr int kDraws = 1000000;
    for (int favoured : {6, 1}) {
        frond::RefPtr<PlayerData> seat = PlayerData::create(1, 0, "", "", -1, 1, 1);
        for (int misses = 0; misses <= 10; ++misses) {
            // Two misses give 25000/60000, about 0.417. From nine misses on the sum reaches 60000
            // or more, so the cap of 59999 applies.
            const double expected = std::min(15000.0 + 5000.0 * misses, 59999.0) / 60000.0;
            int hits = 0;
            for (int i = 0; i < kDraws; ++i) {
                // Each draw changes the miss count, so it is put back before every one; otherwise
                // the loop would measure a mixture of chances.
                seat->setGoFalseNum(misses);
                hits += seat->getRandomPoint(favoured) == favoured;
            }
            const double measured = static_cast<double>(hits) / kDraws;
            // With a million draws the standard deviation is at most 0.0005, so the tolerance of
            // 0.003 is at least six of them wide.
            EXPECT_NEAR(measured, expected, 0.003) << "favoured " << favoured << ", " << misses << " misses";
        }
    }
}

TEST(BiasedRoll, AMissCountsUpAndAHitResets) {
    frond::random::seed(7);
    frond::RefPtr<PlayerData> seat = PlayerData::create(1, 0, "", "", -1, 1, 1);
    for (int i = 0; i < 10000; ++i) {
        // The count is read before the draw because the draw itself updates it.
        const int before = seat->getGoFalseNum();
        const int value = seat->getRandomPoint(6);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 6);
        if (value == 6) {
            EXPECT_EQ(seat->getGoFalseNum(), 0);
        } else if (value != 1) {
            // 1 is also the result of the one draw that matches nothing (unchanged count).
            EXPECT_EQ(seat->getGoFalseNum(), before + 1);
        }
    }
}

}  // namespace
