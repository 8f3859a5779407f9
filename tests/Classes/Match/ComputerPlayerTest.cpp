// The computer player's choice among the offered pawns (its score table), and
// its timing: one second after the roll, exactly once, never for a human seat.

#include <gtest/gtest.h>

#include <vector>

#include "MatchFixture.h"

namespace {

// Turns a ring square's tag (1 to 52) into a position on the given seat's path, counting from 1.
// Seat 3 starts on tag 30, so tag 19 gives (19 - 30 + 52) % 52 + 1 = 42. Adding 52 keeps the left
// side of % from going negative, as it would for tags before the start.
int positionOf(int seat, int tag) {
    const int start = 13 * seat - 9;
    return (tag - start + 52) % 52 + 1;
}

struct Opponent {
    int seat;
    int seatOnePosition;  // the square at this position of seat 1's path
};

struct ChoiceCase {
    const char* name;
    std::vector<int> positions;  // seat 1's pawns 1..4 (55: home)
    int value;
    std::vector<Opponent> opponents;
    int chosen;  // pawn number
};

class ComputerChoice : public match_testing::MatchTest, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(ComputerChoice, PicksByTheScoreTable) {
    const ChoiceCase& c = GetParam();
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4);
    for (std::size_t i = 0; i < c.positions.size(); ++i) place(pawn(1, static_cast<int>(i) + 1), c.positions[i]);
    // The pawn number runs on across all opponents, so the second one listed is pawn 2 of its seat
    // even when the first belonged to another seat.
    int next = 1;
    for (const Opponent& o : c.opponents) {
        // Path positions count from 1 and the path's elements from 0, hence the - 1.
        const int tag = match()->getPlayerPath(1)[static_cast<std::size_t>(o.seatOnePosition - 1)]->getParent()->getTag();
        place(pawn(o.seat, next++), positionOf(o.seat, tag));
    }
    throwDie(c.value);
    finishRoll();
    ASSERT_TRUE(match()->isAwaitingChoice()) << "the case must offer a choice";
    PlayerBase* pick = match()->pickAIMove();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->getCellNum(), c.chosen);
}

// In CaptureAtTheFlyLanding pawn 1 goes 13 + 4 = 17 and flies 12 on to 29, where the opponent
// stands. In IntoTheHomeColumnFarthestFirst 47 + 4 = 51 lies in the home column, while 35 + 4 = 39
// is still on the ring.
INSTANTIATE_TEST_SUITE_P(
    Table, ComputerChoice,
    testing::Values(
        ChoiceCase{"CaptureBeatsLeavingBase", {0, 10, 0, 0}, 6, {{3, 16}}, 2},
        ChoiceCase{"FirstBasePawnComesOut", {0, 0, 0, 55}, 6, {}, 1},
        ChoiceCase{"TheFartherOfTwoCaptures", {10, 20, 0, 0}, 3, {{3, 13}, {3, 23}}, 2},
        ChoiceCase{"CaptureAtTheFlyLanding", {13, 30, 0, 0}, 4, {{2, 29}}, 1},
        ChoiceCase{"HomeExactlyBeatsTheRing", {52, 20, 0, 0}, 3, {}, 1},
        ChoiceCase{"IntoTheHomeColumnFarthestFirst", {47, 35, 0, 0}, 4, {}, 1},
        ChoiceCase{"OnTheRingTheMostAdvanced", {10, 20, 0, 0}, 2, {}, 2},
        ChoiceCase{"WithinTheLastFiveTheMostAdvanced", {51, 52, 0, 55}, 1, {}, 2}),
    [](const auto& tested) { return std::string(tested.param.name); });

class ComputerTiming : public match_testing::MatchTest {};

TEST_F(ComputerTiming, TheComputerChoosesOneSecondAfterTheRoll) {
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 2);
    throwDie(5);
    finishRoll();
    ASSERT_EQ(match()->getCurPlayerNum(), 3);
    throwDie(6);
    advance(0.63f + 0.95f);  // the roll, then not quite the computer's second
    ASSERT_TRUE(match()->isAwaitingChoice());
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(pawn(3, n)->getNumberOfRunningActions(), 0u);
    // The roll ends between 0.60 and 0.65 seconds, so the choice falls due between 1.60 and 1.65:
    // not yet at 1.58, but past at 1.68.
    advance(0.1f);
    EXPECT_FALSE(match()->isAwaitingChoice());
    EXPECT_GT(pawn(3, 1)->getNumberOfRunningActions(), 0u) << "the first base pawn comes out";
    ASSERT_TRUE(waitForRest());
    EXPECT_EQ(pawn(3, 1)->getCurIndex(), 1);
    for (int n = 2; n <= 4; ++n) EXPECT_EQ(pawn(3, n)->getCurIndex(), 0);
}

TEST_F(ComputerTiming, AHumanSeatWaitsForItsTap) {
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 2);
    throwDie(6);
    finishRoll();
    advance(5);
    EXPECT_TRUE(match()->isAwaitingChoice());
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(pawn(1, n)->getCurIndex(), 0);
}

}  // namespace
