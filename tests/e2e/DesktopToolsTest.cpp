// The real desktop program run as a player's machine would run it: the asset
// validator on the shipped assets and on broken fixtures, and UI scripts
// headless on the fast clock, checked by exit code and printed lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;

ProgramRun runProgram(const std::string& arguments) { return testing_support::runProgram(arguments, 120); }

// A reference bound to the function itself; deduction needs a single shellQuote, so an added
// overload would stop this compiling.
const auto& quote = testing_support::shellQuote;

class DesktopToolsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.empty()) << "no folder under /tmp"; }
    // The stream is a temporary that closes at the end of its statement, so the whole text is on
    // disk before the path goes to the program.
    std::string writeScript(const std::string& name, const std::string& text) {
        const fs::path path = dir_ / name;
        std::ofstream(path) << text;
        return path.string();
    }
    // A headless run of the game on the fast clock with the script `text`.
    ProgramRun runScript(const std::string& text) {
        // The script name is fixed because the expected messages begin with it, as in
        // "test.script:2:". The profile goes to the test's own folder.
        return runProgram("--headless --fast --data-dir " + quote((dir_ / "data").string()) + " --script " +
                          quote(writeScript("test.script", text)));
    }
    // Must stay declared before dir_, which is initialised from it; members are built in
    // declaration order.
    testing_support::TempFolder temp_{"e2e"};
    const fs::path dir_ = temp_.path();
};

TEST_F(DesktopToolsTest, TheShippedLayoutsPassTheAssetCheck) {
    if (!fs::is_directory(BRACKENFOLD_TEST_ASSETS "/ui/ccb")) GTEST_SKIP() << "no layouts shipped yet";
    const ProgramRun run = runProgram("--check-assets --assets " + quote(BRACKENFOLD_TEST_ASSETS));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(", no problems\n"), std::string::npos) << run.output;
}

TEST_F(DesktopToolsTest, BrokenLayoutsFailTheAssetCheckWithFileAndPlace) {
    const ProgramRun run = runProgram("--check-assets --assets " + quote(BRACKENFOLD_TEST_FIXTURES "/asset-check"));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("ui/ccb/Malformed.ccbi: line 4, column 21: malformed text"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ui/ccb/MissingNested.ccbi: root/children[0] \"part\": missing nested file ui/ccb/Nope.ccbi"),
              std::string::npos)
        << run.output;
    // The count is part of the expectation, so adding or removing a layout in the fixture folder
    // means changing 16 here.
    EXPECT_NE(run.output.find("asset-check: 16 layout files in "), std::string::npos) << run.output;
}

TEST_F(DesktopToolsTest, APassingScriptExitsZeroAndWritesItsScreenshot) {
    const fs::path shot = dir_ / "shots" / "first.png";
    const ProgramRun run = runScript("# the first scene, half a minute of game time\n"
                              "log \"hello from the script\"\n"
                              "wait 30\n"
                              "expect-hidden noSuchNode\n"
                              "screenshot \"" + shot.string() + "\"\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("test.script:2: hello from the script"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("test.script: passed (4 commands, 30"), std::string::npos) << run.output;
    std::ifstream png(shot, std::ios::binary);
    // Zeroed so that a missing or short file compares unequal instead of reading indeterminate
    // bytes. The explicit length 8 below is needed because the array has no terminator.
    char magic[8] = {};
    png.read(magic, sizeof magic);
    EXPECT_EQ(std::string(magic, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << "no screenshot at " << shot;
}

struct ScriptCase {
    const char* name;
    const char* script;
    int exitCode;
    const char* expected;    // a line part the run prints
    const char* notPrinted;  // a line part it must not print ("" for none)
};

class DesktopScriptExits : public DesktopToolsTest, public testing::WithParamInterface<ScriptCase> {};

TEST_P(DesktopScriptExits, ExitCodeAndMessage) {
    const ScriptCase& c = GetParam();
    const ProgramRun run = runScript(c.script);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    // The empty string has to be skipped: find("") returns 0, not npos, so the check would fail on
    // every run.
    if (*c.notPrinted) {
        EXPECT_EQ(run.output.find(c.notPrinted), std::string::npos) << run.output;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, DesktopScriptExits,
    testing::Values(
        ScriptCase{"FailedExpectation", "wait 1\nexpect-visible noSuchNode\nlog \"after the failure\"\n", 1,
                   "test.script:2: expect-visible noSuchNode: expected visible, found no node named \"noSuchNode\"",
                   "after the failure"},
        ScriptCase{"TimeOut", "wait-visible noSuchNode 5\n", 1, "test.script:1: wait-visible noSuchNode: timed out after 5 s",
                   ""},
        ScriptCase{"BadLines", "wait\nlog \"fine\"\nfly away\n", 2, "test.script:3: unknown command \"fly\"", "fine"}),
    [](const testing::TestParamInfo<ScriptCase>& param) { return std::string(param.param.name); });

TEST_F(DesktopToolsTest, AMissingScriptFileExitsTwo) {
    // Built by hand because runScript would create the script file. The exit code matches that of
    // a script with bad lines.
    const ProgramRun run = runProgram("--headless --fast --data-dir " + quote((dir_ / "data").string()) + " --script " +
                               quote((dir_ / "none.script").string()));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("script: cannot read "), std::string::npos) << run.output;
}

}  // namespace
