// A whole two-player Ludo match against the computer, played by the real
// desktop program headless on the fast clock: a UI script taps for seat 1 (the
// shared throw button, then each of its pawns, which only a glowing pawn takes)
// until the match ends. The end shows as the "match over: ..." line and the
// result dialog with its back-to-menu button.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;

ProgramRun runProgram(const std::string& arguments) { return testing_support::runProgram(arguments, 300); }

// Seat 1's turns, as a player taps them: throw, wait for the die, tap the pawns
// (a pawn that may not move ignores the tap), wait for the move and the computer.
std::string playerScript(int turns) {
    std::string script = "log \"seat 1 plays\"\nwait-visible throwPublicControl 5\nwait 1\n";
    for (int turn = 0; turn < turns; ++turn) {
        script += "tap throwPublicControl\nwait 1.2\n";
        for (int number = 1; number <= 4; ++number) script += "tap pawn1_" + std::to_string(number) + "\n";
        script += "wait 2.5\n";
    }
    script += "wait-visible backToMenuControl 600\nexpect-visible winTimesCountLabel\n";
    return script;
}

class GameEndToEnd : public testing::TestWithParam<int> {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.empty()) << "no folder under /tmp"; }
    testing_support::TempFolder temp_{"game-e2e"};
    const fs::path dir_ = temp_.path();
};

TEST_P(GameEndToEnd, ALudoMatchAgainstTheComputerIsPlayedToItsEndByTapping) {
    const fs::path script = dir_ / "play.script";
    std::ofstream(script) << playerScript(1500);
    const ProgramRun run = runProgram("--headless --fast --seed " + std::to_string(GetParam()) +
                                      " --start ludo --players 2 --mode ai --data-dir '" + (dir_ / "data").string() +
                                      "' --script '" + script.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    std::smatch end;
    ASSERT_TRUE(std::regex_search(run.output, end, std::regex("match over: won=([01]) place=1 seat=([13]) ")))
        << "the match never ended";
    // Seat 1 wins exactly when it finished; the computer is seat 3.
    EXPECT_EQ(end[1] == "1", end[2] == "1");
    EXPECT_NE(run.output.find("passed ("), std::string::npos);
    // Seat 1 really played: its pawns walked (a pawn's move starts with "move to target").
    EXPECT_NE(run.output.find("move to target"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameEndToEnd, testing::Values(7, 2024));

}  // namespace
