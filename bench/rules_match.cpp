// Whole matches per second on the rules core alone: four-seat Ludo (and Snakes
// and Ladders) against the computer, every seat choosing by the score table,
// no service, no screen, no clock. One iteration is one match; the boards are
// read from their layouts once, before timing.

#include <benchmark/benchmark.h>

#include <random>

#include "Rules/ComputerPlayer.h"
#include "Rules/Match.h"
#include "Service/RulesBoards.h"
#include "engine/storage/FileUtils.h"

namespace {

void playMatches(benchmark::State& state, EM_GAME_TYPE game) {
    frond::FileUtils::getInstance()->setAssetRoot(BRACKENFOLD_ASSET_DIR);
    const rules::LudoBoard* ludo = shippedLudoRulesBoard();
    const rules::SnakeBoard* snake = shippedSnakeRulesBoard(1);
    if (!ludo || !snake) {
        state.SkipWithError("the boards did not load");
        return;
    }
    std::mt19937 engine(2026);
    rules::Mt19937Source random(engine);
    const rules::MoveStrategy& strategy = rules::normalStrategy();
    long throws = 0;
    long matches = 0;
    for (auto _ : state) {
        rules::Match match({game, EM_GAME_MODE_VS_AI, 4}, *ludo, *snake);
        while (!match.isDecided()) {
            if (match.throwDie(0, random) < 1) break;
            ++throws;
            const rules::MoveOffer& offer = match.offerMoves();
            if (offer.passed) continue;
            const int pawn = offer.forcedPawn >= 0 ? offer.forcedPawn : strategy.choosePawn(match, offer);
            benchmark::DoNotOptimize(match.move(pawn).size());
        }
        ++matches;
    }
    state.SetItemsProcessed(matches);
    state.counters["throws/match"] = matches ? static_cast<double>(throws) / static_cast<double>(matches) : 0;
    state.counters["matches/s"] = benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
}

void BM_RulesLudoFourSeats(benchmark::State& state) { playMatches(state, EM_GAME_TYPE_LUDO); }
void BM_RulesSnakeFourSeats(benchmark::State& state) { playMatches(state, EM_GAME_TYPE_SNAKE); }

}  // namespace

BENCHMARK(BM_RulesLudoFourSeats)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_RulesSnakeFourSeats)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_MAIN();
