// Whole matches per second through the real match service: four-seat Ludo
// against the computer on the headless stand-in screen with the real boards,
// dice and pawn views, on the engine's fast clock (no window, nothing drawn).
// One iteration is one match from set-up to the result; boards and views are
// loaded once, as the simulation runner does. Counters: throws and engine
// frames per match.

#include <benchmark/benchmark.h>

#include "Simulation/MatchRunner.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

namespace {

void playMatches(benchmark::State& state, EM_GAME_TYPE game, int players) {
    frond::FileUtils::getInstance()->setAssetRoot(BRACKENFOLD_ASSET_DIR);
    frond::Director::resetInstance();
    SimulationSettings settings;
    settings.game = game;
    settings.players = players;
    settings.seed = 2026;
    settings.checkInvariants = false;
    SimulationReport report;
    {
        MatchSimulator simulator(settings);
        for (auto _ : state) {
            if (!simulator.playMatch(report)) {
                state.SkipWithError("a match failed");
                break;
            }
        }
    }
    const double matches = report.matches > 0 ? report.matches : 1;
    state.SetItemsProcessed(report.matches);
    state.counters["throws/match"] = static_cast<double>(report.throws) / matches;
    state.counters["frames/match"] = static_cast<double>(report.frames) / matches;
    frond::Director::resetInstance();
    frond::AutoreleasePool::current().drain();
}

void BM_LudoFourSeats(benchmark::State& state) { playMatches(state, EM_GAME_TYPE_LUDO, 4); }
void BM_SnakeFourSeats(benchmark::State& state) { playMatches(state, EM_GAME_TYPE_SNAKE, 4); }

}  // namespace

BENCHMARK(BM_LudoFourSeats)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK(BM_SnakeFourSeats)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK_MAIN();
