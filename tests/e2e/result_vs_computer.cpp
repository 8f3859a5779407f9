// A two-player Ludo match against the computer, played by the real desktop
// program headless on the fast clock (the player's seat taps for itself), ends
// with the result dialog; its button leads back to the main menu, whose themes
// button then opens the shop. Whoever won (the program's "match over" line
// says), the profile the program stored holds exactly that result and its prize.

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

const char* kScript = R"(log "the match plays itself"
wait-visible backToMenuControl 1500
wait 1.5
expect-visible winTimesCountLabel
screenshot SHOTS/result.png
tap backToMenuControl
wait-visible playVsAIControl 10
expect-hidden backToMenuControl
wait-timeline playVsAIControl TlLudoIn 5
tap gameThemesControl
wait-visible closeControl 5
wait 0.5
screenshot SHOTS/shop.png
tap closeControl
wait-hidden closeControl 5
expect-visible playVsAIControl
)";

struct StoredProfile {
    int gold = -1, winNum = -1, loseNum = -1;
};

// Reads what the program stored in its data folder.
StoredProfile readProfile(const fs::path& dataDir) {
    frond::FileUtils* files = frond::FileUtils::getInstance();
    const std::string previous = files->getWritablePath();
    frond::UserDefault::destroyInstance();
    files->setWritablePath(dataDir.string());
    StoredProfile p;
    frond::UserDefault* store = frond::UserDefault::getInstance();
    p.gold = store->getIntegerForKey("gold");
    p.winNum = store->getIntegerForKey("winNum");
    p.loseNum = store->getIntegerForKey("loseNum");
    frond::UserDefault::destroyInstance();
    files->setWritablePath(previous);
    return p;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

class ResultEndToEnd : public testing::TestWithParam<int> {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.empty()) << "no folder under /tmp"; }
    testing_support::TempFolder temp_{"result-e2e"};
    const fs::path dir_ = temp_.path();
};

TEST_P(ResultEndToEnd, AMatchAgainstTheComputerEndsWithTheResultDialogWhoseButtonLeadsBack) {
    const fs::path script = dir_ / "result.script";
    std::ofstream(script) << replaced(kScript, "SHOTS", dir_.string());
    const testing_support::ProgramRun run = testing_support::runProgram(
        "--headless --fast --seed " + std::to_string(GetParam()) + " --start ludo --players 2 --mode ai --autoplay" +
            " --data-dir '" + (dir_ / "data").string() + "' --script '" + script.string() + "'",
        300);
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    std::smatch end;
    ASSERT_TRUE(std::regex_search(run.output, end, std::regex("match over: won=([01]) place=1 seat=([13]) ")));
    // Seat 1 wins exactly when it finished; the computer is seat 3.
    const bool won = end[1] == "1";
    EXPECT_EQ(won, end[2] == "1");
    const StoredProfile stored = readProfile(dir_ / "data");
    EXPECT_EQ(stored.gold, won ? 500 : 0);
    EXPECT_EQ(stored.winNum, won ? 1 : 0);
    EXPECT_EQ(stored.loseNum, won ? 0 : 1);
    EXPECT_TRUE(fs::exists(dir_ / "result.png"));
    EXPECT_TRUE(fs::exists(dir_ / "shop.png"));
}

// Two seeds: with today's rules one ends in a win and one in a loss.
INSTANTIATE_TEST_SUITE_P(Seeds, ResultEndToEnd, testing::Values(2024, 7),
                         [](const auto& tested) { return "Seed" + std::to_string(tested.param); });

}  // namespace
