// The computer's choice by its score table, the prize per mode and place, and
// the online opponent's thinking time.

#include <gtest/gtest.h>

#include <vector>

#include "Rules/ComputerPlayer.h"
#include "Rules/Prize.h"
#include "Rules/ThinkingTime.h"
#include "RulesFixture.h"

using namespace rules;
using rules_testing::ScriptedRandom;

namespace {

struct ChoiceCase {
    const char* name;
    // A pawn not listed here stays in base at position 0; position 55 is home.
    std::vector<std::array<int, 3>> placements;  // seat, pawn, position
    int value;
    int chosen;
};

// A capture needs equal tags. In the first case 6 + 6 = 12 is tag 28, where seat 1's pawn on 25
// stands. In the third, 8 + 4 = 12 hits tag 28 and 20 + 4 = 24 hits tag 40, so only progress
// separates the two captures.
const ChoiceCase kChoices[] = {
    // Seat 2's position k is tag k + 16 up to 36; seat 1's position k is tag k + 3.
    {"capture beats leaving base", {{2, 0, 6}, {1, 0, 25}}, 6, 0},
    {"with three in base and nothing else, the first base pawn comes out", {{2, 0, 55}}, 6, 1},
    {"of two captures the one farther along moves", {{2, 0, 8}, {2, 1, 20}, {1, 0, 25}, {1, 1, 37}}, 4, 1},
    {"a pawn that reaches home beats a ring move", {{2, 0, 52}, {2, 1, 20}, {2, 2, 55}, {2, 3, 55}}, 3, 0},
    {"the pawn farther from home enters the home column", {{2, 0, 47}, {2, 1, 35}, {2, 2, 55}, {2, 3, 55}}, 4, 0},
    {"otherwise the most advanced pawn", {{2, 0, 10}, {2, 1, 30}, {2, 2, 55}, {2, 3, 55}}, 4, 1},
};

TEST(ComputerChoice, ScoreTable) {
    const LudoBoard ludo = rules_testing::standardLudoBoard();
    const SnakeBoard snake;
    for (const ChoiceCase& c : kChoices) {
        Match match({EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4}, ludo, snake);
        for (const auto& p : c.placements) match.placePawn(p[0], p[1], p[2]);
        // The placements are written for seat 2 as the mover, so it must hold the turn before the
        // throw.
        match.giveTurn(2);
        ScriptedRandom random;
        // A nonzero first argument fixes the thrown value, so nothing is queued in the random
        // source.
        match.throwDie(c.value, random);
        const MoveOffer& offer = match.offerMoves();
        // With fewer than two pawns on offer the score table would have nothing to decide.
        ASSERT_GE(offer.count, 2) << c.name;
        EXPECT_EQ(normalStrategy().choosePawn(match, offer), c.chosen) << c.name;
    }
}

TEST(ComputerChoice, PredictsCapturesOnTheFlysMiddleAndEnd) {
    const LudoBoard ludo = rules_testing::standardLudoBoard();
    const SnakeBoard snake;
    Match match({EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4}, ludo, snake);
    // A throw of 4 goes from 13 to 17, where a fly starts that lands on 29. With no other pawn on
    // the way, nothing is predicted.
    match.placePawn(1, 0, 13);
    EXPECT_FALSE(match.wouldCapture(1, 0, 4));
    match.placePawn(3, 0, 52);  // on the middle square
    EXPECT_TRUE(match.wouldCapture(1, 0, 4));
    // Back to base, so that only the pawn at the fly's end can account for the next capture.
    match.placePawn(3, 0, 0);
    // Seat 2's 16 is tag 32, the same square as seat 1's 29.
    match.placePawn(2, 0, 16);  // where the fly ends
    EXPECT_TRUE(match.wouldCapture(1, 0, 4));
    EXPECT_FALSE(match.wouldCapture(1, 1, 6)) << "a pawn in base never predicts a capture";
}

struct PrizeCase {
    EM_GAME_MODE mode;
    int place;
    std::optional<int> room;
    int prize;
};

// Second place online gets a third of the room's amount, rounded down: 1000 gives 333. A negative
// amount pays 0 even for first place.
TEST(Prize, ByModeAndPlace) {
    const PrizeCase cases[] = {
        {EM_GAME_MODE_VS_AI, 1, std::nullopt, 500}, {EM_GAME_MODE_LOCAL_MULTI, 1, std::nullopt, 0},
        {EM_GAME_MODE_ONLINE_MULTI, 1, 3000, 3000}, {EM_GAME_MODE_ONLINE_MULTI, 2, 3000, 1000},
        {EM_GAME_MODE_ONLINE_MULTI, 2, 1000, 333},  {EM_GAME_MODE_ONLINE_MULTI, 0, 3000, 0},
        {EM_GAME_MODE_ONLINE_MULTI, 3, 3000, 0},    {EM_GAME_MODE_ONLINE_MULTI, 1, -50, 0},
    };
    for (const PrizeCase& c : cases) {
        EXPECT_EQ(prizeFor(c.mode, c.place, c.room), c.prize) << "mode " << c.mode << " place " << c.place;
    }
}

TEST(ThinkingTime, OnlineOpponentsWaitLongOnceInAboutTenThrows) {
    ScriptedRandom random;
    // 998 and 999 sit on either side of the cut: the first leads to the long range, the second to
    // the short one.
    random.queueInt(998);
    random.queueFloat(4.0f);
    EXPECT_FLOAT_EQ(onlineThinkingSeconds(random), 4.0f);
    EXPECT_EQ(random.lastIntRange, (std::pair<int, int>{0, 9999}));
    EXPECT_EQ(random.lastFloatRange, (std::pair<float, float>{3.5f, 6.5f}));
    random.queueInt(999);
    random.queueFloat(1.0f);
    EXPECT_FLOAT_EQ(onlineThinkingSeconds(random), 1.0f);
    EXPECT_EQ(random.lastFloatRange, (std::pair<float, float>{0.5f, 2.5f}));
    EXPECT_FLOAT_EQ(computerThrowDelay(EM_GAME_MODE_VS_AI, random), 0.5f);
    // Both queued pairs were used up, one integer and one float for each online wait.
    EXPECT_TRUE(random.ints.empty() && random.floats.empty());
}

}  // namespace
