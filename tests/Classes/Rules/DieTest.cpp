// The die: the biased roll while no pawn is on the track, the Ludo filter, and
// the draw order a seed replays.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <random>

#include "Rules/Die.h"
#include "Rules/Match.h"
#include "RulesFixture.h"

using namespace rules;
using rules_testing::ScriptedRandom;

namespace {

struct RollCase {
    int favoured;
    int missesBefore;
    int r;  // the drawn 1..60000
    int value;
    int missesAfter;
};

// Bands of width 10000 − 1000·g give the five other values; the favoured one comes from
// 45000 − 5000·g on (the threshold sees the miss this same draw counted); 60000 matches nothing.
const RollCase kRolls[] = {
    {6, 0, 1, 1, 1},          {6, 0, 9999, 1, 1},      {6, 0, 10000, 2, 1},    {6, 0, 44999, 5, 1},
    {6, 0, 45000, 6, 0},      {6, 0, 59999, 6, 0},     {6, 0, 60000, 1, 0},    {6, 1, 35999, 4, 2},
    {6, 1, 39999, 5, 2},      {6, 1, 40000, 6, 0},     {1, 0, 1, 2, 1},        {1, 0, 40000, 6, 1},
    {1, 2, 8000, 3, 3},       {1, 2, 34999, 6, 3},     {1, 2, 35000, 1, 0},     {1, 9, 1, 1, 0},        {1, 9, 59999, 1, 0},
    // A restored count of ten or more leaves no band at all (width 0 or less): always the favoured value.
    {6, 10, 1, 6, 0},         {6, 12, 59999, 6, 0},    {6, 12, 60000, 1, 12},
};

TEST(BiasedRoll, BandsAndThreshold) {
    for (const RollCase& c : kRolls) {
        ScriptedRandom random;
        random.queueRaw(ScriptedRandom::rawFor(c.r));
        int misses = c.missesBefore;
        EXPECT_EQ(biasedRoll(c.favoured, misses, random), c.value)
            << "favoured " << c.favoured << " misses " << c.missesBefore << " R " << c.r;
        EXPECT_EQ(misses, c.missesAfter) << "favoured " << c.favoured << " misses " << c.missesBefore << " R " << c.r;
    }
}

TEST(BiasedRoll, RedrawsAboveTheLimitSoEveryRIsEquallyLikely) {
    ScriptedRandom random;
    random.queueRaw(4294920000u);
    random.queueRaw(4294967295u);
    random.queueRaw(ScriptedRandom::rawFor(50000));
    int misses = 0;
    EXPECT_EQ(biasedRoll(6, misses, random), 6);
    EXPECT_TRUE(random.raws.empty());
}

TEST(BiasedRoll, FavouredChanceRisesWithEveryMiss) {
    // Exact over every R: 15000/60000 after a hit, 20000 after one miss, 25000 after two.
    for (int g = 0; g <= 2; ++g) {
        int favoured = 0;
        for (int r = 1; r <= 60000; ++r) {
            ScriptedRandom random;
            random.queueRaw(ScriptedRandom::rawFor(r));
            int misses = g;
            favoured += biasedRoll(6, misses, random) == 6;
        }
        EXPECT_EQ(favoured, 15000 + 5000 * g) << "misses " << g;
    }
}

class DieInMatch : public testing::Test {
protected:
    LudoBoard ludo = rules_testing::standardLudoBoard();
    SnakeBoard snake;
};

TEST_F(DieInMatch, AllInBaseUsesTheSeatsBiasedRollAndCountsItsMisses) {
    Match match({EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4}, ludo, snake);
    ScriptedRandom random;
    random.queueRaw(ScriptedRandom::rawFor(1));
    EXPECT_EQ(match.throwDie(0, random), 1);
    EXPECT_EQ(match.seat(1).missCount, 1);
}

TEST_F(DieInMatch, SnakeOffTheBoardFavoursOne) {
    Match match({EM_GAME_TYPE_SNAKE, EM_GAME_MODE_VS_AI, 4}, ludo, snake);
    ScriptedRandom random;
    random.queueRaw(ScriptedRandom::rawFor(50000));
    EXPECT_EQ(match.throwDie(0, random), 1);
}

TEST_F(DieInMatch, FilterKeepsTwoOwnPawnsFromStacking) {
    Match match({EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4}, ludo, snake);
    match.placePawn(1, 0, 6);   // tag 9
    match.placePawn(1, 1, 8);   // tag 11, two ahead
    const FilteredValues values = match.filteredValues();
    ASSERT_EQ(values.count, 5);
    EXPECT_EQ(values.values[1], 3);
    ASSERT_EQ(values.removedCount, 1);
    EXPECT_EQ(values.removed[0], 2);
    EXPECT_EQ(values.reasons[0], FilterReason::MoveEndHasOwnPawn);
    // The uniform draw picks among what is left: index 1 is now the 3.
    ScriptedRandom random;
    random.queueInt(1);
    EXPECT_EQ(match.throwDie(0, random), 3);
    EXPECT_EQ(random.lastIntRange, (std::pair<int, int>{0, 4}));
}

TEST_F(DieInMatch, FilterLetsPawnsStackOnAProtectedSquare) {
    Match match({EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4}, ludo, snake);
    match.placePawn(1, 0, 7);   // tag 10
    match.placePawn(1, 1, 9);   // tag 12, protected
    EXPECT_EQ(match.filteredValues().count, 6);
}

TEST_F(DieInMatch, FilterKeepsAFlyFromEndingOnTheOwnColour) {
    Match match({EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4}, ludo, snake);
    match.placePawn(1, 0, 13);  // a 4 reaches the fly square (position 17)
    match.placePawn(1, 1, 29);  // alone where the fly lands
    const FilteredValues values = match.filteredValues();
    ASSERT_EQ(values.removedCount, 1);
    EXPECT_EQ(values.removed[0], 4);
    EXPECT_EQ(values.reasons[0], FilterReason::FlyEndHasOwnPawn);
}

TEST_F(DieInMatch, FilterThatRemovesEverythingDrawsFromAllSix) {
    // Four pawns at relative positions 0, 1, 4 and 6 on unprotected squares block every value.
    Match match({EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4}, ludo, snake);
    for (auto [pawn, position] : {std::pair{0, 28}, {1, 29}, {2, 32}, {3, 34}}) match.placePawn(1, pawn, position);
    const FilteredValues values = match.filteredValues();
    EXPECT_EQ(values.count, 6);
    EXPECT_EQ(values.removedCount, 6);
}

TEST(RandomSource, DrawsAsTheSharedEngineDoesAndItsStateRoundTrips) {
    std::mt19937 engine(11);
    std::mt19937 reference(11);
    Mt19937Source source(engine);
    EXPECT_EQ(source.uniformInt(0, 5), std::uniform_int_distribution<int>(0, 5)(reference));
    const std::string saved = source.saveState();
    const std::uint32_t next = source.next32();
    source.next32();
    ASSERT_TRUE(source.restoreState(saved));
    EXPECT_EQ(source.next32(), next);
    EXPECT_FALSE(source.restoreState("not a generator state"));
}

// A 32-bit generator handing out queued raw values, for the standard distribution.
struct QueuedRaws {
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xFFFFFFFFu; }
    result_type operator()() {
        const result_type raw = raws.front();
        raws.pop_front();
        return raw;
    }
    std::deque<std::uint32_t> raws;
};

// The raw value whose product with the odd `range` has `low` as its low 32 bits.
std::uint32_t rawWithLowBits(std::uint32_t range, std::uint32_t low) {
    std::uint32_t inverse = range;  // Newton's iteration for the inverse modulo 2^32
    for (int i = 0; i < 5; ++i) inverse *= 2u - range * inverse;
    return low * inverse;
}

TEST(RandomSource, UniformBelowTakesAndRejectsDrawsAsTheStandardDistribution) {
    // Raw draws just below, at and above the rejection threshold (2^32 mod range) and the
    // range itself: each queue is drawn from by both until one value comes out.
    for (std::uint32_t range : {3u, 5u, 1000000007u, 2147483647u}) {
        const std::uint32_t threshold = (0u - range) % range;
        for (std::uint32_t low : {0u, threshold - 1, threshold, threshold + 1, range - 1, range}) {
            const std::deque<std::uint32_t> raws = {rawWithLowBits(range, low), rawWithLowBits(range, threshold),
                                                    0xFFFFFFFFu, 12345u};
            QueuedRaws reference{raws};
            const auto expected = std::uniform_int_distribution<std::uint32_t>(0, range - 1)(reference);
            std::deque<std::uint32_t> mine = raws;
            const auto got = uniformBelow(range, [&mine] {
                const std::uint32_t raw = mine.front();
                mine.pop_front();
                return raw;
            });
            EXPECT_EQ(got, expected) << "range " << range << " low bits " << low;
            EXPECT_EQ(mine.size(), reference.raws.size()) << "range " << range << " low bits " << low;
        }
    }
}

TEST(RandomSource, UniformIntsMatchTheStandardDistributionOverManyDraws) {
    // The candidate counts of a throw, a seat and a place, and the edges of the int range
    // (a range of one still takes a draw; the full range takes the raw value).
    const std::pair<int, int> ranges[] = {{0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 5}, {1, 6}, {-3, 3}, {-7, -2},
                                          {0, 2147483646}, {-2147483647 - 1, 2147483646}, {-2147483647 - 1, 2147483647},
                                          {0, 1000000007}};
    std::mt19937 engine(2027);
    std::mt19937 reference(2027);
    Mt19937Source source(engine);
    for (const auto& [low, high] : ranges) {
        for (int i = 0; i < 20000; ++i) {
            const int expected = std::uniform_int_distribution<int>(low, high)(reference);
            ASSERT_EQ(source.uniformInt(low, high), expected) << "range " << low << ".." << high << " draw " << i;
        }
    }
    EXPECT_EQ(engine(), reference()) << "both engines took the same number of draws";
}

}  // namespace
