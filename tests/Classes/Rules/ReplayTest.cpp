// A match is its throws and choices: recorded through a listener and played
// again with forced values on a fresh match, they lead to the same state; a
// saved state with the random engine's state carries on with the same draws.

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "Rules/ComputerPlayer.h"
#include "Rules/Match.h"
#include "RulesFixture.h"

using namespace rules;

namespace {

// Plays long Ludo matches from seeded engines and compares the states they reach. The play
// function repeats throwDie, offerMoves and move for whichever seat has the turn, while a Recorder
// set as listener keeps the thrown values and the moved pawns. Each move is stored with the number
// of throws so far, which lets the replay tell a throw that led to a move from one that passed.
struct Recorder : MatchListener {
    void onThrow(int, int value, bool) override { throws.push_back(value); }
    // The throw is reported before its move, so the count already includes it: a move made on the
    // very first throw is stored with 1.
    void onMove(int, int pawn, const MoveEvents&) override { choices.push_back({static_cast<int>(throws.size()), pawn}); }
    std::vector<int> throws;
    std::vector<std::pair<int, int>> choices;  // (throws so far, pawn)
};

// Plays until decided (or `throwLimit` throws), every seat by the score table.
void play(Match& match, RandomSource& random, int throwLimit) {
    for (int n = 0; n < throwLimit && !match.isDecided(); ++n) {
        if (match.throwDie(0, random) < 1) break;
        const MoveOffer& offer = match.offerMoves();
        if (offer.passed) continue;
        // The strategy is asked only when there is a real choice; a forced pawn moves without it.
        match.move(offer.forcedPawn >= 0 ? offer.forcedPawn : normalStrategy().choosePawn(match, offer));
    }
}

bool sameState(const MatchState& a, const MatchState& b) {
    for (std::size_t s = 0; s < 4; ++s) {
        if (a.seats[s].positions != b.seats[s].positions || a.seats[s].missCount != b.seats[s].missCount ||
            a.seats[s].finished != b.seats[s].finished) {
            return false;
        }
    }
    return a.current == b.current && a.awaiting == b.awaiting && a.finishingOrder == b.finishingOrder &&
           a.finishedCount == b.finishedCount;
}

TEST(Replay, RecordedThrowsAndChoicesPlayTheSameMatch) {
    const LudoBoard ludo = rules_testing::standardLudoBoard();
    const SnakeBoard snake;
    std::mt19937 engine(21);
    Mt19937Source random(engine);
    Recorder recorder;
    Match played({EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4}, ludo, snake);
    played.setListener(&recorder);
    play(played, random, 5000);
    ASSERT_TRUE(played.isDecided());

    Match replayed({EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4}, ludo, snake);
    rules_testing::ScriptedRandom unused;
    std::size_t next = 0;
    for (std::size_t t = 0; t < recorder.throws.size(); ++t) {
        ASSERT_EQ(replayed.throwDie(recorder.throws[t], unused), recorder.throws[t]) << "throw " << t;
        const MoveOffer& offer = replayed.offerMoves();
        // The index t counts from 0 and the stored count from 1, so a move stored with 3 is played
        // at t = 2. If t = 0 and 1 have no stored move, offerMoves has already handed the turn on.
        if (next < recorder.choices.size() && recorder.choices[next].first == static_cast<int>(t) + 1) {
            ASSERT_FALSE(offer.passed) << "throw " << t;
            ASSERT_FALSE(replayed.move(recorder.choices[next++].second).empty()) << "throw " << t;
        }
    }
    EXPECT_EQ(next, recorder.choices.size());
    // Forced throws leave the miss counts alone; everything else is the same.
    MatchState expected = played.state();
    MatchState got = replayed.state();
    for (std::size_t s = 0; s < 4; ++s) expected.seats[s].missCount = got.seats[s].missCount = 0;
    EXPECT_TRUE(sameState(got, expected));
}

TEST(Replay, SavedStateAndEngineCarryOnWithTheSameDraws) {
    const LudoBoard ludo = rules_testing::standardLudoBoard();
    const SnakeBoard snake;
    std::mt19937 engine(5);
    Mt19937Source random(engine);
    Match original({EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI, 4}, ludo, snake);
    play(original, random, 120);
    const MatchState saved = original.state();
    // The engine is saved together with the match, before play draws from it again; a later copy
    // would belong to a different point of the match.
    const std::string savedEngine = random.saveState();
    play(original, random, 100000);

    // The seed differs from the first engine's 5, so equal end states have to come from the
    // restored engine state.
    std::mt19937 otherEngine(999);
    Mt19937Source otherRandom(otherEngine);
    ASSERT_TRUE(otherRandom.restoreState(savedEngine));
    Match resumed({EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI, 4}, ludo, snake);
    ASSERT_TRUE(resumed.restore(saved));
    play(resumed, otherRandom, 100000);
    EXPECT_TRUE(sameState(resumed.state(), original.state()));
    EXPECT_EQ(resumed.brokenInvariant(), "");
}

}  // namespace
