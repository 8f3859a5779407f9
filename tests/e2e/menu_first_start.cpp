// The way into the game with the real desktop program, headless on the fast
// clock: a first start goes splash → login → guest profile → main menu, where a
// Snakes-and-Ladders match against the computer starts and is left through the
// exit dialog back to a fresh menu; the next start, with the same data folder,
// goes from the splash straight to the main menu and starts a Ludo match
// through the number and colour dialogs. A match started from the menu is also
// played to its end, through the result dialog back to the menu.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;

const char* kFirstStart = R"(log "first start"
wait 0.5
expect-hidden loginAsControl
wait-visible loginAsControl 10
wait-timeline loginAsControl TlLoginIn
tap loginAsControl
wait-visible continueControl 5
wait-timeline continueControl TlGuestProfileIn
type nameEditBox "Zoë\n"
tap chooseHeadControl
tap showNationListControl
wait 0.3
tap nationTableView/chooseCountryControl
wait 0.3
expect-hidden nationTableView
tap continueControl
wait-visible playVsAIControl 5
expect-text playerNameLabel "Zoë"
expect-text playerCoinCountLabel "0"
wait-timeline playVsAIControl TlLudoIn
tap toSnakeControl
wait-timeline playVsAIControl TlSnakeIn 5
tap playVsAIControl
wait-visible throwPublicControl 10
expect-hidden playVsAIControl
wait 1
tap backControl
wait-visible okayButton 5
wait-timeline okayButton TlEndConfirmIn
tap okayButton
wait-visible playVsAIControl 10
wait-timeline playVsAIControl TlSnakeIn 5
expect-text playerNameLabel "Zoë"
)";

const char* kNextStart = R"(log "next start"
wait-visible playVsAIControl 10
expect-hidden loginAsControl
expect-text playerNameLabel "Zoë"
wait-timeline playVsAIControl TlSnakeIn 5
tap toLudoControl
wait-timeline playVsAIControl TlLudoIn 5
tap playVsAIControl
wait-visible select4PlayersControl 5
wait-timeline select4PlayersControl TlSelectPlayersAIIn 5
tap playControl
wait-visible selectColor2Control 5
wait-timeline selectColor2Control TlSelectColorIn 5
tap selectColor2Control
tap playControl
wait-visible throwPublicControl 10
)";

class MenuEndToEnd : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.empty()) << "no folder under /tmp"; }
    ProgramRun play(const char* name, const char* script) {
        const fs::path file = dir_ / name;
        std::ofstream(file) << script;
        return testing_support::runProgram("--headless --fast --seed 11 --data-dir '" + (dir_ / "data").string() +
                                           "' --script '" + file.string() + "'");
    }
    std::string analytics() const {
        std::ifstream file(dir_ / "data" / "analytics.jsonl");
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    static std::string tail(const std::string& text) { return text.substr(text.size() > 4000 ? text.size() - 4000 : 0); }

    testing_support::TempFolder temp_{"menu-e2e"};
    const fs::path dir_ = temp_.path();
};

TEST_F(MenuEndToEnd, AFirstStartMakesAProfileAndLaterStartsGoStraightToTheMenu) {
    const ProgramRun first = play("first.script", kFirstStart);
    ASSERT_EQ(first.exitCode, 0) << tail(first.output);
    EXPECT_NE(first.output.find("passed ("), std::string::npos);
    // The menu started the match (its analytics) and the exit dialog left it.
    EXPECT_NE(analytics().find("\"id\":5002,\"text\":\"snake_with_ai,1,,\""), std::string::npos) << analytics();
    EXPECT_NE(analytics().find("\"id\":6002"), std::string::npos) << analytics();

    const ProgramRun next = play("next.script", kNextStart);
    ASSERT_EQ(next.exitCode, 0) << tail(next.output);
    EXPECT_NE(next.output.find("passed ("), std::string::npos);
    EXPECT_NE(analytics().find("\"id\":4002,\"text\":\"fly_with_ai,1,,\""), std::string::npos) << analytics();
}

// A whole Snakes-and-Ladders match against the computer, started from the menu:
// seat 1 throws whenever it may (a throw it may not make is ignored) until the
// result dialog shows; its button leads back to a new menu.
TEST_F(MenuEndToEnd, AMatchStartedFromTheMenuEndsInTheResultDialogAndReturnsToTheMenu) {
    std::string script = "wait-visible loginAsControl 10\nwait-timeline loginAsControl TlLoginIn\ntap loginAsControl\n"
                         "wait-timeline continueControl TlGuestProfileIn\ntap continueControl\n"
                         "wait-visible playVsAIControl 5\nwait-timeline playVsAIControl TlLudoIn\n"
                         "tap toSnakeControl\nwait-timeline playVsAIControl TlSnakeIn 5\ntap playVsAIControl\n"
                         "wait-visible throwPublicControl 10\n";
    for (int turn = 0; turn < 1500; ++turn) script += "tap throwPublicControl\nwait 2\n";
    script += "wait-visible backToMenuControl 60\nwait 2\ntap backToMenuControl\nwait-visible playVsAIControl 10\n";
    const ProgramRun run = play("match.script", script.c_str());
    ASSERT_EQ(run.exitCode, 0) << tail(run.output);
    // Someone reached square 100, and the result was recorded (a win or a loss).
    EXPECT_NE(run.output.find("move to target 100"), std::string::npos);
    EXPECT_TRUE(analytics().find("\"id\":6000") != std::string::npos ||
                analytics().find("\"id\":6001") != std::string::npos)
        << analytics();
}

}  // namespace
