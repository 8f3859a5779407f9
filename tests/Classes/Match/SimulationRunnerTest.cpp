// The match runner plays whole matches to their end on the fast clock, with the
// invariants checked before every throw, and reports them as one JSON object.

#include <gtest/gtest.h>

#include <numeric>

#include "Service/GameService.h"
#include "Simulation/MatchRunner.h"
#include "support/EngineFixture.h"

namespace {

// One kind of match to simulate. The name becomes the suffix of the test's name, so it must be
// unique and hold only letters, digits or underscores.
struct RunCase {
    const char* name;
    EM_GAME_TYPE game;
    int players;
    EM_GAME_MODE mode;
};

class SimulationRun : public testing_support::EngineTest, public testing::WithParamInterface<RunCase> {};

TEST_P(SimulationRun, EveryMatchEndsWithoutABrokenRule) {
    const RunCase& c = GetParam();
    SimulationSettings settings;
    settings.matches = 4;
    settings.game = c.game;
    settings.players = c.players;
    settings.mode = c.mode;
    // A fixed seed makes a failure repeatable, since the same draws come again.
    settings.seed = 42;
    settings.checkInvariants = true;
    const SimulationReport report = runSimulation(settings);
    // Stops here with the first message, because the figures below mean little once a match has
    // failed.
    ASSERT_EQ(report.errors, 0) << (report.errorMessages.empty() ? "" : report.errorMessages.front());
    EXPECT_EQ(report.matches, 4);
    // Each match has one winner, so the wins of all seats add up to the four matches.
    EXPECT_EQ(std::accumulate(report.winsBySeat.begin(), report.winsBySeat.end(), 0L), 4);
    if (c.players == 2) {
        // The array counts from 0, so indexes 1 and 3 are seats 2 and 4, which stay empty with two
        // players.
        EXPECT_EQ(report.winsBySeat[1] + report.winsBySeat[3], 0) << "two players sit in seats 1 and 3";
    }
    // Throws are tallied by value in two tables, depending on whether all pawns were in base.
    // Together they must account for each throw once.
    const long thrown = std::accumulate(report.diceAllInBase.begin(), report.diceAllInBase.end(), 0L) +
                        std::accumulate(report.diceOnTrack.begin(), report.diceOnTrack.end(), 0L);
    EXPECT_EQ(thrown, report.throws);
    EXPECT_GT(report.turnsMean(), 10);
    if (c.game == EM_GAME_TYPE_LUDO) {
        EXPECT_GT(report.captures, 0);
        EXPECT_EQ(report.snakes + report.ladders, 0);
    } else {
        EXPECT_GT(report.snakes + report.ladders, 0);
        EXPECT_EQ(report.captures + report.flies, 0);
    }
    EXPECT_FALSE(GameService::getInstance()->getIsRunning()) << "the runner clears its last match";
}

// The cases run for both parameterized tests of this fixture, including the one defined further
// down, as gtest pairs them up at startup.
INSTANTIATE_TEST_SUITE_P(
    Games, SimulationRun,
    testing::Values(RunCase{"LudoTwo", EM_GAME_TYPE_LUDO, 2, EM_GAME_MODE_VS_AI},
                    RunCase{"LudoFourOnline", EM_GAME_TYPE_LUDO, 4, EM_GAME_MODE_ONLINE_MULTI},
                    RunCase{"LudoThreeLocal", EM_GAME_TYPE_LUDO, 3, EM_GAME_MODE_LOCAL_MULTI},
                    RunCase{"SnakeThree", EM_GAME_TYPE_SNAKE, 3, EM_GAME_MODE_VS_AI},
                    RunCase{"SnakeFourOnline", EM_GAME_TYPE_SNAKE, 4, EM_GAME_MODE_ONLINE_MULTI}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(SimulationJson, CarriesEveryFigure) {
    SimulationReport report;
    report.matches = 2;
    report.throws = 30;
    // Two matches of 10 and 20 turns give a mean and a median of 15 and a 95th percentile of 20.
    // Two matches in 0.5 seconds make 4 per second.
    report.turnsPerMatch = {10, 20};
    report.winsBySeat = {1, 0, 1, 0};
    report.diceOnTrack = {5, 5, 5, 5, 5, 5};
    report.seconds = 0.5;
    SimulationSettings settings;
    settings.seed = 9;
    const std::string json = simulationReportToJson(report, settings);
    // The keys are matched as raw text, so spacing and the number of decimals are part of what is
    // checked. Figures left unset must still appear, as zeros.
    for (const char* key : {"\"matches\":2", "\"errors\":0", "\"throws\":30", "\"turns\":{\"mean\":15.00,\"median\":15.0,\"p95\":20.0}",
                            "\"wins_by_seat\":[1,0,1,0]", "\"dice\":{\"all_in_base\":[0,0,0,0,0,0],\"on_track\":[5,5,5,5,5,5]}",
                            "\"captures\":0", "\"flies\":0", "\"snakes\":0", "\"ladders\":0",
                            "\"matches_per_second\":4.0", "\"seed\":9"}) {
        EXPECT_NE(json.find(key), std::string::npos) << key << " in " << json;
    }
}

}  // namespace

namespace {

// The same seed gives the same summary on the rules alone as through the match
// service and the views ("frames" aside): the rules are the same and so is the
// order of every random draw.
TEST_P(SimulationRun, RulesAloneSumUpTheSameMatches) {
    const RunCase& c = GetParam();
    SimulationSettings settings;
    settings.matches = 3;
    settings.game = c.game;
    settings.players = c.players;
    settings.mode = c.mode;
    settings.seed = 7;
    settings.checkInvariants = true;
    const SimulationReport viewed = runSimulation(settings);
    // The second run differs in this switch alone, so any difference in the results comes from the
    // views or the match service.
    settings.rulesOnly = true;
    const SimulationReport alone = runSimulation(settings);
    ASSERT_EQ(alone.errors, 0) << (alone.errorMessages.empty() ? "" : alone.errorMessages.front());
    EXPECT_EQ(alone.frames, 0);
    SimulationReport comparable = alone;
    // Frames and elapsed time depend on how a match was run and not on its rules, so they are
    // copied over before the texts are compared.
    comparable.frames = viewed.frames;
    comparable.seconds = viewed.seconds;
    EXPECT_EQ(simulationReportToJson(comparable, settings), simulationReportToJson(viewed, settings));
}

}  // namespace

namespace {

// A listener on the match service sees the same throws the screen rolled.
TEST_F(SimulationRun, ListenerHearsEveryThrowOfTheService) {
    struct Counter : rules::MatchListener {
        void onThrow(int, int, bool) override { ++throws; }
        void onMove(int, int, const rules::MoveEvents&) override { ++moves; }
        long throws = 0;
        long moves = 0;
    } counter;
    GameService::getInstance()->setMatchListener(&counter);
    SimulationSettings settings;
    settings.matches = 1;
    settings.seed = 3;
    const SimulationReport report = runSimulation(settings);
    // The service outlives this test while the counter is a local, so the pointer has to be taken
    // back before the function ends.
    GameService::getInstance()->setMatchListener(nullptr);
    EXPECT_EQ(counter.throws, report.throws);
    EXPECT_GT(counter.moves, 0);
    // A throw leads to at most one move, and to none when no pawn can use the value.
    EXPECT_LE(counter.moves, counter.throws);
}

}  // namespace
