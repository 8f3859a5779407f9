// The room dialog: the player's gold, rooms priced as the room table says, a
// room entered with gold exactly equal to its fee (which leaves 0) or refused
// one coin short with the notice and the gold unchanged, and buttons that wait
// for the intro.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Data/RoomInfo.h"
#include "GameUI/Common/CommonDialog.h"
#include "GameUI/SelectLayer/OnlineSearchLayer.h"
#include "GameUI/SelectLayer/SelectRoomDialog.h"
#include "SetupFixture.h"
#include "engine/base/RefPtr.h"

using namespace frond;
using setup_testing::SetupTest;

namespace {

// The tests set the stored gold, open the room dialog through the scene manager and tap room
// buttons by their built names. They then check the gold, the notice and, one frame later, whether
// the search has replaced the menu. Fees and prizes come from the room table, so the expected
// numbers follow the table. Gold has to be set before the dialog opens, and the intro must finish
// before a tap counts.
class RoomDialogTest : public SetupTest {
protected:
    SelectRoomDialog* openRooms(int players, int colour = 0, EM_GAME_TYPE type = EM_GAME_TYPE_LUDO) {
        return show("SelectRoomDialog",
                    SelectRoomDialog::createInstance(players, colour, type, EM_GAME_MODE_ONLINE_MULTI));
    }
    static std::string roomButton(int players, int level) {
        // Two players at level 3 gives "room2P3Control".
        return "room" + std::to_string(players) + "P" + std::to_string(level) + "Control";
    }
    // Meant for table rows that exist, as the result of the lookup is used without a check.
    static int fee(int players, int level) { return UserDao::getInstance()->getRoomInfo(players, level)->getCost(); }
    // "10,000" -> 10000
    static int number(std::string text) {
        // std::remove moves the kept characters to the front and erase cuts off the rest. Without
        // this, atoi would stop at the comma and read "10,000" as 10.
        text.erase(std::remove(text.begin(), text.end(), ','), text.end());
        return std::atoi(text.c_str());
    }
};

TEST_F(RoomDialogTest, ShowsTheGoldAndTheRoomsOfThePlayerCountAsTheTablePricesThem) {
    setGold(2345);
    for (int players : {2, 4}) {
        SelectRoomDialog* rooms = openRooms(players);
        ASSERT_NE(rooms, nullptr);
        letIntroPlay();
        EXPECT_EQ(textOf(rooms, "playerCoinCountLabel"), "2345");
        const int other = players == 2 ? 4 : 2;
        EXPECT_TRUE(named(rooms, "rooms" + std::to_string(players) + "PNode")->isVisible());
        EXPECT_FALSE(named(rooms, "rooms" + std::to_string(other) + "PNode")->isVisible());
        for (int level = 1; level <= 4; ++level) {
            Node* button = named(rooms, roomButton(players, level));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->getParent()->getTag(), level) << "the button's parent carries the stake level";
            RoomInfo* room = UserDao::getInstance()->getRoomInfo(players, level);
            ASSERT_NE(room, nullptr);
            EXPECT_EQ(number(textOf(button, "feeLabel")), room->getCost()) << roomButton(players, level);
            // The prize label has four characters in front of its number; atoi would stop at them
            // and return 0, so they are cut off first.
            EXPECT_EQ(number(textOf(button, "prizeLabel").substr(4)), room->getAdd()) << roomButton(players, level);
        }
        // Takes the dialog away before the next player count opens its own.
        rooms->removeFromParent();
    }
}

struct EntryCase {
    const char* what;
    int players;
    int level;
    int goldMinusFee;  // the player's gold compared with the room's fee
};

class RoomEntry : public RoomDialogTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(RoomEntry, EntersWithEnoughGoldAndIsRefusedOneCoinShort) {
    const EntryCase& c = GetParam();
    // With -1 the player starts one coin below the fee, with 0 exactly on it.
    const int start = fee(c.players, c.level) + c.goldMinusFee;
    setGold(start);
    SelectRoomDialog* rooms = openRooms(c.players, 3);
    ASSERT_NE(rooms, nullptr);
    letIntroPlay();

    tapNamed(rooms, roomButton(c.players, c.level));

    if (c.goldMinusFee >= 0) {
        // The start was fee + goldMinusFee, so taking the fee leaves goldMinusFee: 0 for an exact
        // fee, 77 in the case with change.
        EXPECT_EQ(gold(), c.goldMinusFee) << "the fee is taken";
        EXPECT_EQ(inScene<CommonDialog>(), nullptr);
        step(1.0f / 60);  // the scene changes at the next frame
        auto* search = inScene<OnlineSearchLayer>();
        ASSERT_NE(search, nullptr) << "the search replaces the menu";
        EXPECT_EQ(search->getPlayerCount(), c.players);
        EXPECT_EQ(search->getColorIndex(), 3);
        EXPECT_EQ(search->getRoomIndex(), c.level);
        EXPECT_EQ(search->getGameType(), EM_GAME_TYPE_LUDO);
        EXPECT_EQ(search->getGameMode(), EM_GAME_MODE_ONLINE_MULTI);
        EXPECT_EQ(inScene<SelectRoomDialog>(), nullptr);
    } else {
        EXPECT_EQ(gold(), start) << "nothing is taken";
        EXPECT_NE(inScene<CommonDialog>(), nullptr) << "the \"not enough gold\" notice";
        // Runs the frame in which a scene change would happen, so the checks below would notice a
        // search started in spite of the refusal.
        step(1.0f / 60);
        EXPECT_EQ(rooms->getParent(), scene()) << "the rooms stay open";
        EXPECT_EQ(inScene<OnlineSearchLayer>(), nullptr);
    }
}

// Covers both sides of the limit for the cheapest room of two and the dearest room of four, plus
// one entry that leaves change.
INSTANTIATE_TEST_SUITE_P(Gold, RoomEntry,
                         testing::Values(EntryCase{"TwoPlayersCheapestExactFee", 2, 1, 0},
                                         EntryCase{"TwoPlayersCheapestOneShort", 2, 1, -1},
                                         EntryCase{"FourPlayersDearestExactFee", 4, 4, 0},
                                         EntryCase{"FourPlayersDearestOneShort", 4, 4, -1},
                                         EntryCase{"TwoPlayersThirdWithChange", 2, 3, 77}),
                         [](const testing::TestParamInfo<EntryCase>& param) { return param.param.what; });

TEST_F(RoomDialogTest, ACheaperRoomCanBeChosenAfterTheNotice) {
    // Exactly enough for the second room, which makes the third one too dear.
    setGold(fee(2, 2));
    SelectRoomDialog* rooms = openRooms(2);
    ASSERT_NE(rooms, nullptr);
    letIntroPlay();
    tapNamed(rooms, roomButton(2, 3));
    ASSERT_NE(inScene<CommonDialog>(), nullptr);
    advance(2.0f);  // the notice goes by itself
    EXPECT_EQ(inScene<CommonDialog>(), nullptr);
    tapNamed(rooms, roomButton(2, 2));
    // Zero shows that the refused tap cost nothing and the second room was paid in full.
    EXPECT_EQ(gold(), 0);
}

TEST_F(RoomDialogTest, ButtonsWaitForTheIntro) {
    setGold(100000);
    SelectRoomDialog* rooms = openRooms(4);
    ASSERT_NE(rooms, nullptr);
    // The two Back taps fall about 0.02 s and 0.12 s into the intro, so both must be ignored.
    step(1.0f / 60);
    tapNamed(rooms, "backControl");
    EXPECT_EQ(rooms->getParent(), scene()) << "Back waits too";
    advance(0.1f);
    tapNamed(rooms, "backControl");
    EXPECT_EQ(rooms->getParent(), scene());
    letIntroPlay();
    tapNamed(rooms, roomButton(4, 1));
    EXPECT_EQ(gold(), 100000 - fee(4, 1)) << "after the intro a room can be entered";
}

TEST_F(RoomDialogTest, ButtonsDoNothingDuringTheIntro) {
    setGold(100000);
    SelectRoomDialog* rooms = openRooms(2);
    ASSERT_NE(rooms, nullptr);
    advance(0.7f);  // the rooms have slid in, the intro is not over yet
    // Makes sure the intro is really still running at 0.7 s; without that the tap below would
    // prove nothing.
    ASSERT_EQ(rooms->getAnimationManager()->getRunningSequenceName(), "TlSelectRoom2PIn");
    tapNamed(rooms, roomButton(2, 1));
    EXPECT_EQ(gold(), 100000);
    // A search started by the tap would appear in this frame.
    step(1.0f / 60);
    EXPECT_EQ(inScene<OnlineSearchLayer>(), nullptr);
}

TEST_F(RoomDialogTest, AnEnteredRoomIsPaidOnceHoweverOftenItIsTapped) {
    // Enough for three entries, so a second payment would not be stopped by lack of gold. One
    // payment leaves two fees, two would leave one.
    setGold(fee(2, 1) * 3);
    SelectRoomDialog* rooms = openRooms(2);
    ASSERT_NE(rooms, nullptr);
    letIntroPlay();
    tapNamed(rooms, roomButton(2, 1));
    tapNamed(rooms, roomButton(2, 1));  // before the scene has changed
    EXPECT_EQ(gold(), fee(2, 1) * 2);
}

TEST_F(RoomDialogTest, ACountWithoutRoomsOffersOnlyBack) {
    SelectRoomDialog* rooms = openRooms(3);
    ASSERT_NE(rooms, nullptr);
    // Opening the dialog for three players still succeeds, but it logs the lack of rooms and shows
    // neither group of them.
    EXPECT_TRUE(log_.contains("no rooms for 3 players"));
    letIntroPlay();
    EXPECT_FALSE(named(rooms, "rooms2PNode")->isVisible());
    EXPECT_FALSE(named(rooms, "rooms4PNode")->isVisible());
    tapNamed(rooms, "backControl");
    EXPECT_EQ(inScene<SelectRoomDialog>(), nullptr) << "the player is not stuck";
}

TEST_F(RoomDialogTest, BackClosesTheRooms) {
    SelectRoomDialog* rooms = openRooms(2);
    ASSERT_NE(rooms, nullptr);
    letIntroPlay();
    // Tapped after the intro, since Back is ignored while it plays.
    tapNamed(rooms, "backControl");
    EXPECT_EQ(inScene<SelectRoomDialog>(), nullptr);
}

}  // namespace
