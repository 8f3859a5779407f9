// Whole matches that end with the result dialog: the match finds the outcome,
// the installed dialog books and pays it. Against the computer a win or a loss,
// a local match always a win, online two players, and the four-player orders
// (the human's first place booked while hidden and shown at the second finish,
// a second place paying a third of the prize, two computers first a loss).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "Classes/Match/MatchFixture.h"
#include "Data/RoomInfo.h"
#include "GameUI/Main/WinAndLoseDialog.h"
#include "ProfileScene.h"
#include "Scene/SceneManager.h"
#include "engine/nodes/Label.h"
#include "engine/storage/FileUtils.h"
#include "support/TempFolder.h"

using namespace frond;
using profile_scene::FreshProfile;
using profile_scene::RecordedServices;

namespace {

class MatchEnd : public match_testing::MatchTest {
protected:
    void SetUp() override {
        profile = std::make_unique<FreshProfile>();
        services = std::make_unique<RecordedServices>();
        MatchTest::SetUp();
        WinAndLoseDialog::installAsResultDialog();
    }
    void TearDown() override {
        MatchTest::TearDown();
        services.reset();
        profile.reset();
    }

    // Starts a match the way the menus do, online with the room of the player count.
    void start(EM_GAME_TYPE type, EM_GAME_MODE mode, int players) {
        std::map<int, PlayerData*> seats;
        for (int seat = 1; seat <= 4; ++seat) {
            seats[seat] = PlayerData::create(seat, seat - 1, "Player " + std::to_string(seat), "AvatarHead_1.png", -1, 1, 1);
        }
        room = mode == EM_GAME_MODE_ONLINE_MULTI ? UserDao::getInstance()->getRoomInfo(players, 1) : nullptr;
        match()->initGameData(type, mode, screen, players, room, seats);
        ASSERT_TRUE(match()->getIsRunning());
    }
    // p: the current seat throws a value it cannot use; f: it brings its last pawn home.
    void play(const std::string& steps) {
        for (char s : steps) {
            const int seat = match()->getCurPlayerNum();
            if (s == 'f') {
                for (int n = 1; n <= 3; ++n) place(pawn(seat, n), 55);
                place(pawn(seat, 4), 52);
                throwDie(3);
            } else {
                throwDie(5);
            }
            finishRoll();
            ASSERT_TRUE(waitForRest());
        }
    }
    WinAndLoseDialog* dialog() const { return SceneManager::getInstance()->isNodeAlreadyAdded<WinAndLoseDialog>(); }
    std::string text(const char* name) const {
        auto* label = dialog() ? dynamic_cast<Label*>(dialog()->findDescendantByName(name)) : nullptr;
        return label ? label->getString() : "<none>";
    }

    std::unique_ptr<FreshProfile> profile;
    std::unique_ptr<RecordedServices> services;
    RoomInfo* room = nullptr;
};

struct EndCase {
    const char* name;
    EM_GAME_MODE mode;
    int players;
    const char* steps;
    bool won;
    const char* title;  // of a win
    int gold;           // after the match
};

class MatchEnds : public MatchEnd, public testing::WithParamInterface<EndCase> {};

TEST_P(MatchEnds, WithTheResultDialogShowingTheOutcome) {
    const EndCase& c = GetParam();
    start(EM_GAME_TYPE_LUDO, c.mode, c.players);
    play(c.steps);
    ASSERT_NE(dialog(), nullptr) << "the match ended without its dialog";
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(FreshProfile::stored("winNum"), c.won ? 1 : 0);
    EXPECT_EQ(FreshProfile::stored("loseNum"), c.won ? 0 : 1);
    EXPECT_EQ(FreshProfile::gold(), c.gold);
    EXPECT_EQ(text("winCoinCountLabel"), std::to_string(c.gold));
    if (c.won) {
        EXPECT_EQ(text("winTitleLabel"), c.title);
    }
    EXPECT_EQ(RecordedServices::playing(c.won ? "yx_Victory" : "yx_Failure"), true);
}

// Rooms of stake level 1 (data/RoomInfo.csv): two players win 180, four players 350.
INSTANTIATE_TEST_SUITE_P(
    Modes, MatchEnds,
    testing::Values(EndCase{"TheHumanBeatsTheComputer", EM_GAME_MODE_VS_AI, 2, "f", true, "YOU WIN!", 500},
                    EndCase{"TheComputerFinishesFirst", EM_GAME_MODE_VS_AI, 2, "pf", false, "", 0},
                    EndCase{"ALocalMatchIsAlwaysAWin", EM_GAME_MODE_LOCAL_MULTI, 3, "pf", true, "VICTORY!", 0},
                    EndCase{"OnlineTwoPlayersWon", EM_GAME_MODE_ONLINE_MULTI, 2, "f", true, "YOU WIN!", 180},
                    EndCase{"OnlineTwoPlayersLost", EM_GAME_MODE_ONLINE_MULTI, 2, "pf", false, "", 0},
                    EndCase{"OnlineFourSecondPlacePaysAThird", EM_GAME_MODE_ONLINE_MULTI, 4, "pfppf", true,
                            "2ND PLACE!", 350 / 3},
                    EndCase{"OnlineFourTwoComputersFirst", EM_GAME_MODE_ONLINE_MULTI, 4, "pff", false, "", 0}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(MatchEnd, OnlineFourPlayersTheHumansFirstPlaceIsBookedHiddenAndShownAtTheSecondFinish) {
    start(EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI, 4);
    play("f");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FALSE(dialog()->isVisible()) << "nothing shows while the others play on";
    EXPECT_EQ(FreshProfile::gold(), 350) << "first place is paid at once";
    EXPECT_EQ(FreshProfile::stored("winNum"), 1);
    EXPECT_TRUE(match()->getIsRunning());
    EXPECT_EQ(match()->getCurPlayerNum(), 2);

    play("pf");  // seat 2 passes, seat 3 finishes second
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(text("winTitleLabel"), "1ST PLACE!");
    EXPECT_EQ(text("winCoinCountLabel"), "350");
    EXPECT_EQ(FreshProfile::gold(), 350) << "not paid again";
    EXPECT_EQ(FreshProfile::stored("winNum"), 1);
    EXPECT_EQ(FreshProfile::stored("loseNum"), 0);
    EXPECT_TRUE(RecordedServices::playing("yx_Victory"));
    int dialogs = 0;
    for (Node* child : scene()->getChildren()) dialogs += dynamic_cast<WinAndLoseDialog*>(child) != nullptr;
    EXPECT_EQ(dialogs, 1);
}

// The result layout cannot be read (a folder searched before the assets holds a broken
// copy): the match's end still books the win with its prize, and says so.
TEST_F(MatchEnd, AWinIsBookedWithItsPrizeEvenWhenTheResultLayoutIsBroken) {
    const testing_support::TempFolder temp("broken-result");
    ASSERT_FALSE(temp.path().empty()) << "no folder under /tmp";
    const std::string folder = temp.path().string();
    std::filesystem::create_directories(folder + "/ui/ccb");
    std::ofstream(folder + "/ui/ccb/" + WinAndLoseDialog::kLayoutFile) << "{ not a layout";
    FileUtils* files = FileUtils::getInstance();
    const std::string assets = files->getAssetRoot();
    files->setAssetRoot(folder);
    files->addSearchPath(assets);

    start(EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 2);
    play("f");
    files->setAssetRoot(assets);

    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(FreshProfile::stored("winNum"), 1);
    EXPECT_EQ(FreshProfile::gold(), 500);
    EXPECT_TRUE(log_.contains("the result is booked but not shown"));
}

}  // namespace
