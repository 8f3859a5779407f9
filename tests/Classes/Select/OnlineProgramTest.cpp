// End to end with the real desktop program, headless on the fast clock: a
// player with a profile and 1000 gold goes online from the main menu, picks four
// players and a colour, is refused the room they cannot pay for, enters a 500
// room, watches the search and lands in the match. Afterwards the stored gold
// is 500.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class OnlineProgramTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.empty()) << "no folder under /tmp";
        previous_ = frond::FileUtils::getInstance()->getWritablePath();
    }
    void TearDown() override {
        frond::UserDefault::destroyInstance();
        frond::FileUtils::getInstance()->setWritablePath(previous_);
    }
    // Opens the program's settings store in `dataDir` here, in the test.
    frond::UserDefault* storeOf(const std::string& dataDir) {
        frond::UserDefault::destroyInstance();
        frond::FileUtils::getInstance()->setWritablePath(dataDir);
        return frond::UserDefault::getInstance();
    }

    testing_support::TempFolder temp_{"setup-e2e"};
    const std::string dir_ = temp_.path().string();
    std::string previous_;
};

TEST_F(OnlineProgramTest, APlayerPaysForAFourPlayerRoomAndTheSearchStartsTheMatch) {
    const std::string data = dir_ + "/data";
    fs::create_directories(data);
    frond::UserDefault* store = storeOf(data);
    store->setIntegerForKey("createGuest", 1);
    store->setStringForKey("name", "Ana");
    store->setIntegerForKey("gold", 1000);
    store->flush();
    frond::UserDefault::destroyInstance();  // the program opens the store itself

    const std::string script = dir_ + "/online.script";
    std::ofstream(script) << R"(wait-visible onLineMultiControl 15
wait 2
tap onLineMultiControl
wait-timeline select2PlayersControl TlSelectPlayersAIIn
expect-hidden select3PlayersControl
tap select4PlayersControl
tap playControl
wait 1
tap selectColor2Control
tap playControl
wait-timeline room4P1Control TlSelectRoom4pIn
expect-text playerCoinCountLabel "1000"
tap room4P3Control
wait 0.2
expect-text messageLabel "Not enough gold!"
wait 2
tap room4P2Control
wait 0.3
expect-text playerNameLabel "Ana"
expect-text enemy1NameLabel "???"
wait-visible ludoGameCellNode 60
log "the match runs"
)";
    const testing_support::ProgramRun run = testing_support::runProgram(
        "--headless --fast --seed 5 --data-dir " + testing_support::shellQuote(data) + " --script " +
        testing_support::shellQuote(script));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("the match runs"), std::string::npos) << run.output;

    EXPECT_EQ(storeOf(data)->getIntegerForKey("gold"), 500) << "the fee of the 500 room, once";
}

}  // namespace
