#pragma once
// Runs the real desktop program (end-to-end tests), headless drivers, with a
// time limit so that a hang fails the test instead of stalling the suite.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testing_support {

struct ProgramRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// `arguments` must already be quoted for the shell.
inline ProgramRun runProgram(const std::string& arguments, int timeLimitSeconds = 120) {
    // Every line the game logs, whatever the build type: tests read its diagnostic lines.
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy FROND_LOG_LEVEL=debug timeout " +
                                std::to_string(timeLimitSeconds) + " '" BRACKENFOLD_BINARY "' " + arguments + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline std::string shellQuote(const std::string& text) { return "'" + text + "'"; }

}  // namespace testing_support
