// The easy and hard computer levels on the rules core: over whole matches every
// pick is one of the offered pawns, the same position always gets the same pick,
// and the hard level takes a capture the score table would also take.

#include <gtest/gtest.h>

#include <random>

#include "Rules/EasyStrategy.h"
#include "Rules/LookaheadStrategy.h"
#include "RulesFixture.h"

namespace {

using rules::Match;
using rules::MoveOffer;

bool offered(const MoveOffer& offer, int pawn) {
    for (int i = 0; i < offer.count; ++i) {
        if (offer.pawns[static_cast<std::size_t>(i)].pawn == pawn) return true;
    }
    return false;
}

struct LevelCase {
    const char* name;
    int players;
    const rules::MoveStrategy& (*strategy)();
};

const LevelCase kLevels[] = {
    {"EasyTwoSeats", 2, rules::easyStrategy},
    {"EasyFourSeats", 4, rules::easyStrategy},
    {"HardTwoSeats", 2, rules::hardStrategy},
    {"HardFourSeats", 4, rules::hardStrategy},
};

class LevelStrategy : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelStrategy, PicksOnlyOfferedPawnsAndTheSamePickForTheSamePosition) {
    const LevelCase& c = GetParam();
    const rules::LudoBoard board = rules_testing::standardLudoBoard();
    const rules::SnakeBoard snake;
    int choices = 0;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        Match match({EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, c.players}, board, snake);
        std::mt19937 engine(seed);
        rules::Mt19937Source random(engine);
        for (int t = 0; t < 3000 && !match.isDecided(); ++t) {
            ASSERT_GT(match.throwDie(0, random), 0);
            const MoveOffer& offer = match.offerMoves();
            if (offer.passed) continue;
            int pawn = offer.forcedPawn;
            if (pawn < 0) {
                pawn = c.strategy().choosePawn(match, offer);
                ASSERT_TRUE(offered(offer, pawn)) << "seed " << seed << " throw " << t << " pawn " << pawn;
                EXPECT_EQ(c.strategy().choosePawn(match, offer), pawn);
                ++choices;
            }
            ASSERT_FALSE(match.move(pawn).empty());
        }
        EXPECT_TRUE(match.isDecided()) << "seed " << seed;
    }
    EXPECT_GT(choices, 100);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStrategy, testing::ValuesIn(kLevels),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(HardLevel, TakesTheCaptureThatWinsTheRace) {
    // Seat 1 on 10 and 30, seat 3's only pawn two squares ahead of the first (at risk of nothing else):
    // a throw of 2 captures it with the pawn on 10 or walks the other one on.
    const rules::LudoBoard board = rules_testing::standardLudoBoard();
    const rules::SnakeBoard snake;
    Match match({EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 2}, board, snake);
    match.placePawn(1, 0, 10);
    match.placePawn(1, 1, 30);
    const int victimTag = board.squareTag(1, 11);
    int victimPosition = 0;
    for (int p = 1; p <= 55; ++p) {
        if (board.squareTag(3, p - 1) == victimTag) victimPosition = p;
    }
    ASSERT_GT(victimPosition, 0);
    match.placePawn(3, 0, victimPosition);
    match.giveTurn(1);
    rules_testing::ScriptedRandom dice;
    ASSERT_EQ(match.throwDie(2, dice), 2);
    const MoveOffer& offer = match.offerMoves();
    ASSERT_GE(offer.count, 2);
    ASSERT_TRUE(match.wouldCapture(1, 0, 2));
    EXPECT_EQ(rules::hardStrategy().choosePawn(match, offer), 0);
}

}  // namespace
