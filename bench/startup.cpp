// Start-up time: the desktop program from exec to its first frame, measured as
// whole runs of `brackenfold --frames 1` (start, launch, one frame, clean end).
// Headless always; with a display (DISPLAY set, e.g. Xvfb) also in a window,
// where the first frame is presented.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

bool runGame(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string binary = BRACKENFOLD_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartupHeadless(benchmark::State& state) {
    for (auto _ : state) {
        if (!runGame({"--headless", "--frames", "1", "--data-dir", "/tmp/brackenfold-bench"})) {
            state.SkipWithError("the program failed");
            break;
        }
    }
}
BENCHMARK(BM_StartupHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under Xvfb: DISPLAY=:99)");
        return;
    }
    for (auto _ : state) {
        if (!runGame({"--frames", "1", "--data-dir", "/tmp/brackenfold-bench"})) {
            state.SkipWithError("the program failed");
            break;
        }
    }
}
BENCHMARK(BM_StartupWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
