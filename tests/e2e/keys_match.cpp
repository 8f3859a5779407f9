// A Ludo match against the computer played to its end with the keyboard only,
// by the real desktop program headless on the fast clock: the script's keys go
// through SDL's event queue and the desktop shell's key translation, as typed
// keys do. Escape opens and closes the exit dialog, Space throws, the arrow keys
// move the focus ring, the digits pick a pawn; at the end Escape leaves the
// result dialog, and on the main menu asks before quitting.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Far more turns than a match lasts: keys pressed when they mean nothing (a throw
// during the computer's turn, a digit with no pawn offered) do nothing.
constexpr int kTurns = 1500;

std::string keysOnlyScript() {
    std::string script =
        "wait 1\n"
        "key escape\n"              // no dialog: the match's quit button opens the exit dialog
        "wait 1\n"
        "expect-visible okayButton\n"
        "key escape\n"              // the dialog's own way out: the match goes on
        "wait 1\n"
        "expect-hidden okayButton\n";
    for (int turn = 0; turn < kTurns; ++turn) {
        script += "key space\nwait 1.5\nkey right\nkey 2\nwait 0.3\nkey 1\nwait 1.5\n";
    }
    script +=
        "wait-visible backToMenuControl 60\n"
        "wait 1.5\n"
        "key escape\n"              // the result dialog's way out leads to the main menu
        "wait-visible playVsAIControl 10\n"
        "wait 1\n"
        "key escape\n"              // the main menu asks before quitting
        "wait 1\n"
        "expect-visible okayButton\n"
        "key escape\n"              // and staying is one more Escape
        "wait 1\n"
        "expect-hidden okayButton\n";
    return script;
}

int storedResults(const fs::path& dataDir) {
    frond::FileUtils* files = frond::FileUtils::getInstance();
    const std::string previous = files->getWritablePath();
    frond::UserDefault::destroyInstance();
    files->setWritablePath(dataDir.string());
    frond::UserDefault* store = frond::UserDefault::getInstance();
    const int results = store->getIntegerForKey("winNum") + store->getIntegerForKey("loseNum");
    frond::UserDefault::destroyInstance();
    files->setWritablePath(previous);
    return results;
}

class KeysOnlyMatch : public testing::TestWithParam<int> {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.empty()) << "no folder under /tmp"; }
    testing_support::TempFolder temp_{"keys-e2e"};
    const fs::path dir_ = temp_.path();
};

TEST_P(KeysOnlyMatch, IsPlayedToItsEndWithTheKeyboardAlone) {
    const fs::path script = dir_ / "keys.script";
    std::ofstream(script) << keysOnlyScript();
    const testing_support::ProgramRun run = testing_support::runProgram(
        "--headless --fast --seed " + std::to_string(GetParam()) + " --start ludo --players 2 --mode ai --data-dir '" +
            (dir_ / "data").string() + "' --script '" + script.string() + "'",
        300);
    const std::string tail = run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    ASSERT_EQ(run.exitCode, 0) << tail;
    EXPECT_NE(run.output.find("keys.script: passed ("), std::string::npos) << tail;
    EXPECT_TRUE(std::regex_search(run.output, std::regex("match over: won=[01] place=1 seat=[13] "))) << tail;
    // Pawns were picked by digit keys, and the arrows moved the ring among them.
    EXPECT_TRUE(std::regex_search(run.output, std::regex("keys: [12] picks pawn [1-4] of seat 1\n"))) << tail;
    EXPECT_TRUE(std::regex_search(run.output, std::regex("keys: focus ring on pawn [1-4] of seat 1\n"))) << tail;
    EXPECT_EQ(run.output.find("of seat 3"), std::string::npos) << "a key moved the computer's pawn";
    EXPECT_EQ(storedResults(dir_ / "data"), 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeysOnlyMatch, testing::Values(5, 23));

}  // namespace
