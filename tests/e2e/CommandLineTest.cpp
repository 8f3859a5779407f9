// The desktop program's command line as a player types it: --version, -h and
// --help, and the values it refuses with exit code 2 before anything starts
// (empty values, options that make no sense alone, a missing asset folder, a
// script that is a folder or has no end).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::runProgram;
using testing_support::shellQuote;

class CommandLineTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.empty()) << "no folder under /tmp"; }
    // Every run gets its own data folder, so a refused option can never reach a real profile.
    ProgramRun run(const std::string& arguments) {
        return runProgram("--headless --fast --data-dir " + shellQuote((dir_ / "data").string()) + " " + arguments, 60);
    }
    testing_support::TempFolder temp_{"cli"};
    const fs::path dir_ = temp_.path();
};

TEST_F(CommandLineTest, VersionAndShortHelpExitZero) {
    const ProgramRun version = runProgram("--version", 30);
    EXPECT_EQ(version.exitCode, 0) << version.output;
    EXPECT_EQ(version.output.rfind("brackenfold ", 0), 0u) << version.output;

    const ProgramRun shortHelp = runProgram("-h", 30);
    EXPECT_EQ(shortHelp.exitCode, 0) << shortHelp.output;
    EXPECT_NE(shortHelp.output.find("--start"), std::string::npos) << shortHelp.output;
}

TEST_F(CommandLineTest, HelpSaysDefaultsKeysFilesAndExitCodes) {
    const ProgramRun help = runProgram("--help", 30);
    ASSERT_EQ(help.exitCode, 0) << help.output;
    for (const char* part : {"--size WxH", "(default: 720x1280)", "--data-dir DIR", "(default: $XDG_DATA_HOME/brackenfold)",
                             "Keys:", "Escape", "Space, Enter", "F11, Alt+Enter", "Files:", "settings.sqlite",
                             "Exit codes:", "  2  a bad command line"}) {
        EXPECT_NE(help.output.find(part), std::string::npos) << "help lacks \"" << part << "\":\n" << help.output;
    }
}

struct RefusedCase {
    const char* name;
    std::string arguments;  // {dir} stands for the test's temporary folder
    const char* message;    // part of the one error line
    bool beforeStart = true;  // refused before the profile is opened (a script is read once the game runs)
};

class RefusedCommandLine : public CommandLineTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCommandLine, ExitsTwoWithOneLine) {
    std::string arguments = GetParam().arguments;
    for (auto at = arguments.find("{dir}"); at != std::string::npos; at = arguments.find("{dir}")) {
        arguments.replace(at, 5, dir_.string());
    }
    const ProgramRun result = run(arguments + " --frames 2");
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_NE(result.output.find(GetParam().message), std::string::npos) << result.output;
    if (GetParam().beforeStart) {
        EXPECT_FALSE(fs::exists(dir_ / "data" / "settings.sqlite")) << "a refused run opened the profile";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, RefusedCommandLine,
    testing::Values(
        RefusedCase{"EmptyDataDir", "--data-dir ''", "--data-dir: the value must not be empty"},
        RefusedCase{"EmptyScreenshot", "--screenshot ''", "--screenshot: the value must not be empty"},
        RefusedCase{"EmptyInlineScreenshot", "--screenshot=", "--screenshot: the value must not be empty"},
        RefusedCase{"AutoplayAlone", "--autoplay", "--autoplay needs --start"},
        RefusedCase{"PlayersAlone", "--players 3", "--players needs --start or --simulate"},
        RefusedCase{"UnknownOption", "--colour red", "--colour"},
        RefusedCase{"MissingAssetFolder", "--assets {dir}/no-such-assets", "--assets: no such folder: "},
        RefusedCase{"EmptyScriptPath", "--script ''", "--script: the value must not be empty"},
        RefusedCase{"ScriptIsAFolder", "--script {dir}", "it is a folder", false},
        RefusedCase{"EndlessScript", "--script /dev/zero", "larger than 1 MiB", false}),
    [](const testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.name); });

TEST_F(CommandLineTest, ARelativeAssetFolderIsResolvedOnce) {
    // The tests run in the build tree; name the source assets relative to it.
    const fs::path relative = fs::relative(BRACKENFOLD_TEST_ASSETS, fs::current_path());
    ASSERT_TRUE(relative.is_relative()) << relative;
    const ProgramRun check = runProgram("--check-assets --assets " + shellQuote(relative.string()), 120);
    EXPECT_EQ(check.exitCode, 0) << check.output.substr(0, 2000);
    EXPECT_NE(check.output.find(", no problems\n"), std::string::npos) << check.output.substr(0, 2000);
}

}  // namespace
