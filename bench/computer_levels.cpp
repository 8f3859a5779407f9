// The computer levels against each other on the rules core: two-seat Ludo
// against the computer (seats 1 and 3), 2,000 seeded matches per pairing, the
// levels swapping seats every other match so the first throw favours nobody.
// Counters: the first level's share of wins, and for pairings with the hard
// level the time per hard choice (median and p99, microseconds).
//
//   build/dev/bench/bench_computer_levels   (the release build gives the figures to quote)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <vector>

#include "Rules/ComputerPlayer.h"
#include "Rules/EasyStrategy.h"
#include "Rules/LookaheadStrategy.h"
#include "Rules/Match.h"

namespace {

int kMatches = 2000;

// The marks the Ludo board layout carries: start squares and stars protected, fly squares.
rules::LudoBoard layoutBoard() {
    rules::LudoSquareMarks marks;
    for (int tag : {4, 12, 17, 25, 30, 38, 43, 51}) marks.isProtected[static_cast<std::size_t>(tag)] = true;
    const int flyTags[] = {20, 33, 46, 7};
    for (int seat = 1; seat <= 4; ++seat) marks.flySeat[static_cast<std::size_t>(flyTags[seat - 1])] = seat;
    return rules::LudoBoard(marks);
}

struct Tally {
    int firstWins = 0;
    int played = 0;
    std::vector<double> hardMicros;
};

// One match: `a` plays seat 1 and `b` seat 3, or the other way round when `swap`.
void playMatch(const rules::LudoBoard& board, const rules::MoveStrategy& a, const rules::MoveStrategy& b, bool swap,
               std::uint32_t seed, Tally& tally) {
    static const rules::SnakeBoard snake;
    rules::Match match({EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 2}, board, snake);
    std::mt19937 engine(seed);
    rules::Mt19937Source random(engine);
    const rules::MoveStrategy* seatOne = swap ? &b : &a;
    const rules::MoveStrategy* seatThree = swap ? &a : &b;
    for (int throws = 0; throws < 5000 && !match.isDecided(); ++throws) {
        if (match.state().awaiting != rules::Awaiting::Throw || match.throwDie(0, random) == 0) break;
        const rules::MoveOffer& offer = match.offerMoves();
        if (offer.passed) continue;
        int pawn = offer.forcedPawn;
        if (pawn < 0) {
            const rules::MoveStrategy* who = match.state().current == 1 ? seatOne : seatThree;
            const auto started = std::chrono::steady_clock::now();
            pawn = who->choosePawn(match, offer);
            if (who == &rules::hardStrategy()) {
                tally.hardMicros.push_back(
                    std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count());
            }
        }
        if (match.move(pawn).empty()) break;  // an illegal pick would end here
    }
    if (match.state().finishedCount == 0) return;
    const int winner = match.state().finishingOrder[0];
    const bool firstWon = (winner == 1) != swap;
    tally.firstWins += firstWon ? 1 : 0;
    ++tally.played;
}

double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

void pairing(benchmark::State& state, const rules::MoveStrategy& a, const rules::MoveStrategy& b) {
    const rules::LudoBoard board = layoutBoard();
    Tally tally;
    for (auto _ : state) {
        for (int i = 0; i < kMatches; ++i) playMatch(board, a, b, i % 2 == 1, 1000u + static_cast<std::uint32_t>(i), tally);
    }
    state.counters["matches"] = tally.played;
    state.counters["first_wins_%"] = tally.played ? 100.0 * tally.firstWins / tally.played : 0;
    if (!tally.hardMicros.empty()) {
        state.counters["hard_choices"] = static_cast<double>(tally.hardMicros.size());
        state.counters["hard_median_us"] = quantile(tally.hardMicros, 0.5);
        state.counters["hard_p99_us"] = quantile(tally.hardMicros, 0.99);
    }
}

void HardVsNormal(benchmark::State& s) { pairing(s, rules::hardStrategy(), rules::normalStrategy()); }
void NormalVsEasy(benchmark::State& s) { pairing(s, rules::normalStrategy(), rules::easyStrategy()); }
void NormalVsNormal(benchmark::State& s) { pairing(s, rules::normalStrategy(), rules::normalStrategy()); }

}  // namespace

BENCHMARK(NormalVsEasy)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(NormalVsNormal)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(HardVsNormal)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    // BRACKENFOLD_LEVEL_MATCHES=N plays N matches per pairing instead of 2,000 (a quick look).
    if (const char* n = std::getenv("BRACKENFOLD_LEVEL_MATCHES")) kMatches = std::max(2, std::atoi(n));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
