// Starting a match from the main menu: the setup dialogs each match button
// opens, the player count and the number dialog's hiding, the four seats the
// menu builds from "game_start" for every mode and game, the analytics of the
// start, refused payloads, and leaving the match back to a fresh menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/BackgroundDao.h"
#include "GameUI/BaseLayer/GameLayer.h"
#include "GameUI/Common/ExitDialog.h"
#include "GameUI/Main/MainLayer.h"
#include "GameUI/SelectLayer/MultiSelectDialog.h"
#include "GameUI/SelectLayer/SelectPlayerColorDialog.h"
#include "GameUI/SelectLayer/SelectPlayerNumDialog.h"
#include "GameUI/SelectLayer/SelectRoomDialog.h"
#include "GameUI/SelectLayer/SetupNotifications.h"
#include "Service/PlayerData.h"
#include "Classes/Main/MenuFixture.h"
#include "engine/events/Event.h"
#include "engine/events/NotificationCenter.h"

using namespace frond;
using menu_testing::MenuTest;

namespace {

// Follows a match from the menu's buttons through the setup dialogs to the running game and back.
// However a match is set up, its choices reach the menu as a "game_start" notification carrying
// colours and names, and the menu turns them into the four seats of the shared GameService, which
// match() and seat() read. SetUp() stores the avatar and skin, then openMenu() stores the game and
// builds the menu; it has to run before any button is tapped or notification posted. The refusal
// tests skip the dialogs and post the notification themselves.
constexpr int kThemeOneSkins = 6;  // the ball set of theme 1 in the shipped table

class MatchStartTest : public MenuTest {
protected:
    void SetUp() override {
        // Comes first because it provides the empty settings store that the lines below fill.
        MenuTest::SetUp();
        // A player who chose an avatar and wears skin 3 of the first theme.
        settings()->setStringForKey("head", "AvatarHead_5.png");
        // Theme 1, ball 3: the skin is marked as owned as well as equipped, as it would be for a
        // player who has it.
        settings()->setBoolForKey(BackgroundDao::ownedBallKey(1, 3), true);
        settings()->setIntegerForKey(BackgroundDao::equipBallKey(1), 3);
        // Drops the singleton so that its next use starts from the keys just written and not from
        // anything it read earlier.
        BackgroundDao::destroyInstance();
    }

    MainLayer* openMenu(EM_GAME_TYPE type) {
        // Must precede the menu, which reads the mode while it is built; the enum's value is what
        // is stored.
        settings()->setIntegerForKey("mode", type);
        menu = showMainMenu();
        return menu;
    }
    // Looks for a T in the running scene on every frame for up to three seconds. Without one it
    // returns null; a dialog that is there but still locked when the time is up is returned all
    // the same, so the caller's null check proves only that it opened.
    template <class T>
    T* waitForDialog() {
        T* dialog = nullptr;
        // Unlocked, and its entry timeline over (some dialogs take presses while it plays).
        advanceUntil([&] { return (dialog = find<T>()) && !dialog->isClick() && runningTimeline(dialog).empty(); }, 3);
        return dialog;
    }
    static GameService* match() { return GameService::getInstance(); }
    static PlayerData* seat(int n) { return match()->getPlayerData(n); }

    struct Seat {
        std::string name;
        int color;
        std::string head;
    };
    // Needs four entries in seat order, with an empty name for a seat nobody plays. Such a seat
    // still has its colour, head, flag and background checked.
    void expectSeats(const std::vector<Seat>& want) {
        for (int s = 1; s <= 4; ++s) {
            PlayerData* data = seat(s);
            ASSERT_NE(data, nullptr) << "seat " << s;
            // Seats count from 1 and the vector from 0, so seat 3 is compared with want[2].
            const Seat& w = want[static_cast<std::size_t>(s - 1)];
            if (!w.name.empty()) {  // the match numbers empty seats 0
                EXPECT_EQ(data->getPlayerNum(), s) << "seat " << s;
            }
            EXPECT_EQ(data->getName(), w.name) << "seat " << s;
            EXPECT_EQ(data->getColorIndex(), w.color) << "seat " << s;
            EXPECT_EQ(data->getHead(), w.head) << "seat " << s;
            EXPECT_EQ(data->getFlagIndex(), -1) << "seat " << s;
            EXPECT_EQ(data->getBackgroundIndex(), 1) << "seat " << s;
        }
    }

    // Set by openMenu() and not owned; it is valid only while that menu's scene is still running.
    MainLayer* menu = nullptr;
};

TEST_F(MatchStartTest, SnakesAndLaddersAgainstTheComputerStartsAtOnceWithSeatsOneAndThree) {
    openMenu(EM_GAME_TYPE_SNAKE);
    tapNamed("playVsAIControl");
    // No dialog comes between the button and the match for this game, so it already runs after a
    // single tap.
    ASSERT_TRUE(match()->getIsRunning());
    EXPECT_EQ(match()->getGameType(), EM_GAME_TYPE_SNAKE);
    EXPECT_EQ(match()->getGameMode(), EM_GAME_MODE_VS_AI);
    EXPECT_EQ(match()->getPlayerCount(), 2);
    // The two players sit in seats 1 and 3; seats 2 and 4 stay nameless but keep their own
    // colours, so each colour is the seat number minus 1.
    expectSeats({{"YOU", 0, "AvatarHead_5.png"},
                 {"", 1, "AvatarHead_0.png"},
                 {"COMPUTER", 2, "AvatarHead_0.png"},
                 {"", 3, "AvatarHead_0.png"}});
    EXPECT_EQ(seat(1)->getBallIndex(), 3) << "the player's equipped skin";
    // The other seats may wear any ball of the theme, so only the range 1 to 6 is checked.
    for (int s : {2, 3, 4}) {
        EXPECT_GE(seat(s)->getBallIndex(), 1);
        EXPECT_LE(seat(s)->getBallIndex(), kThemeOneSkins);
    }
    // The whole list is compared, so an extra, repeated or reordered event fails too: background
    // first, then ball, then the start itself.
    EXPECT_EQ(eventIds(), (std::vector<int>{3000, 3001, 5002}));
    EXPECT_EQ(eventText(3000), "theme_bg,1,,");
    EXPECT_EQ(eventText(3001), "ball_bg,3,,");
    EXPECT_EQ(eventText(5002), "snake_with_ai,1,,");
    step(1.0f / 60);
    EXPECT_NE(find<GameLayer>(), nullptr) << "the game screen is the running scene";
    EXPECT_EQ(find<MainLayer>(), nullptr);
}

TEST_F(MatchStartTest, APlayerWithoutAnAvatarPlaysWithTheDefaultOne) {
    // Replaces the avatar stored by SetUp(). The fallback differs from the "AvatarHead_0.png" that
    // computer and empty seats get.
    settings()->setStringForKey("head", "");
    openMenu(EM_GAME_TYPE_SNAKE);
    tapNamed("playVsAIControl");
    ASSERT_NE(seat(1), nullptr);
    EXPECT_EQ(seat(1)->getHead(), "AvatarHead_Default.png");
}

TEST_F(MatchStartTest, LudoAgainstTheComputerGoesThroughTheNumberAndColourDialogs) {
    openMenu(EM_GAME_TYPE_LUDO);
    tapNamed("playVsAIControl");
    auto* numbers = waitForDialog<SelectPlayerNumDialog>();
    ASSERT_NE(numbers, nullptr);
    // The menu remembers this dialog so that it can hide it under the colour dialog and show it
    // again on the way back.
    EXPECT_EQ(menu->getPlayerNumDialog(), numbers);
    EXPECT_FALSE(match()->getIsRunning());

    tapNamed("select4PlayersControl");
    tapNamed("playControl");
    EXPECT_EQ(menu->getPlayerCount(), 4);
    EXPECT_FALSE(numbers->isVisible()) << "hidden under the colour dialog";
    ASSERT_NE(waitForDialog<SelectPlayerColorDialog>(), nullptr);

    // Both dialogs may have a node of this name; named() takes the last one in drawing order,
    // which is the one on top.
    tapNamed("backControl");  // the colour dialog's
    EXPECT_TRUE(numbers->isVisible()) << "shown again, with its choice";
    EXPECT_EQ(numbers->getPlayerCount(), 4);

    tapNamed("playControl");
    ASSERT_NE(waitForDialog<SelectPlayerColorDialog>(), nullptr);
    // Seat 1 takes colour 3, and the computers get the remaining colours 0, 1 and 2 in seat order.
    tapNamed("selectColor3Control");
    tapNamed("playControl");
    ASSERT_TRUE(match()->getIsRunning());
    EXPECT_EQ(match()->getGameType(), EM_GAME_TYPE_LUDO);
    EXPECT_EQ(match()->getPlayerCount(), 4);
    expectSeats({{"YOU", 3, "AvatarHead_5.png"},
                 {"COMPUTER1", 0, "AvatarHead_0.png"},
                 {"COMPUTER2", 1, "AvatarHead_0.png"},
                 {"COMPUTER3", 2, "AvatarHead_0.png"}});
    // Going back to the number dialog and forward again must not report anything: there is one
    // start, after the last press.
    EXPECT_EQ(eventIds(), (std::vector<int>{3000, 3001, 4004}));
    EXPECT_EQ(eventText(4004), "fly_with_ai,1,,");
}

// Local play: every seat is a person on this device, with the player's avatar and skin.
class LocalMatchStart : public MatchStartTest, public testing::WithParamInterface<EM_GAME_TYPE> {};

TEST_P(LocalMatchStart, EverySeatGetsThePlayersAvatarAndSkin) {
    const EM_GAME_TYPE type = GetParam();
    openMenu(type);
    tapNamed("playLocalMultiControl");
    ASSERT_NE(waitForDialog<MultiSelectDialog>(), nullptr);
    EXPECT_EQ(menu->getGameMode(), EM_GAME_MODE_LOCAL_MULTI);
    // Local play picks its count in a dialog of its own, so there is no number dialog for the menu
    // to hide.
    EXPECT_EQ(menu->getPlayerNumDialog(), nullptr);
    tapNamed("chooseCountControl2");  // three players
    EXPECT_EQ(menu->getPlayerCount(), 3);
    tapNamed("playControl");
    ASSERT_TRUE(match()->getIsRunning());
    EXPECT_EQ(match()->getGameMode(), EM_GAME_MODE_LOCAL_MULTI);
    EXPECT_EQ(match()->getPlayerCount(), 3);
    // Runs over all four seats although three play: seat 4 gets the avatar and skin as well, and
    // only its empty name marks it as unused.
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(seat(s)->getHead(), "AvatarHead_5.png") << "seat " << s;
        EXPECT_EQ(seat(s)->getBallIndex(), 3) << "seat " << s;
    }
    EXPECT_EQ(seat(1)->getName(), "PLAYER1");
    EXPECT_EQ(seat(4)->getName(), "");
    // The id is a base for each game plus the player count, so three players give 4103 for Ludo
    // and 5103 for Snakes and Ladders.
    const int id = (type == EM_GAME_TYPE_LUDO ? 4100 : 5100) + 3;
    EXPECT_EQ(eventIds(), (std::vector<int>{3000, 3001, id}));
    EXPECT_EQ(eventText(id), type == EM_GAME_TYPE_LUDO ? "fly_with_netive,1,," : "snake_with_netive,1,,");
}

INSTANTIATE_TEST_SUITE_P(BothGames, LocalMatchStart, testing::Values(EM_GAME_TYPE_LUDO, EM_GAME_TYPE_SNAKE));

TEST_F(MatchStartTest, OnlineLudoAsksForThePlayerCountWithoutTheMenuHidingThatDialog) {
    openMenu(EM_GAME_TYPE_LUDO);
    tapNamed("playVsAIControl");  // remembered as the vs-computer number dialog …
    ASSERT_NE(waitForDialog<SelectPlayerNumDialog>(), nullptr);
    tapNamed("backControl");
    step(1.0f / 60);
    // The menu has to be unlocked again after the dialog closes, or the next button press would be
    // ignored.
    advanceUntil([this] { return !menu->isClick(); }, 1);
    tapNamed("onLineMultiControl");  // … and forgotten by the online button
    auto* numbers = waitForDialog<SelectPlayerNumDialog>();
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->getGameMode(), EM_GAME_MODE_ONLINE_MULTI);
    EXPECT_EQ(menu->getGameMode(), EM_GAME_MODE_ONLINE_MULTI);
    EXPECT_EQ(menu->getPlayerNumDialog(), nullptr);
    // Posted by hand, so the count arrives without the dialog's play button. The menu takes the 4
    // but has no remembered dialog to hide, unlike in play against the computer.
    setup::postPlayerCount(4);
    EXPECT_EQ(menu->getPlayerCount(), 4);
    EXPECT_TRUE(numbers->isVisible());
}

TEST_F(MatchStartTest, OnlineSnakesAndLaddersOpensTheRoomDialogForTwo) {
    openMenu(EM_GAME_TYPE_SNAKE);
    tapNamed("onLineMultiControl");
    step(1.0f / 60);
    // A plain lookup is enough, since the dialog is only read and not tapped, so its lock does not
    // matter.
    auto* rooms = find<SelectRoomDialog>();
    ASSERT_NE(rooms, nullptr);
    EXPECT_EQ(rooms->getGameType(), EM_GAME_TYPE_SNAKE);
    EXPECT_EQ(rooms->getGameMode(), EM_GAME_MODE_ONLINE_MULTI);
    EXPECT_EQ(rooms->getColorIndex(), 0);
    EXPECT_EQ(find<SelectPlayerNumDialog>(), nullptr);
}

// Payloads the menu refuses: one error line, no match, the menu stays.
struct BadStart {
    // Appears only in failure messages, so unlike a test name it may contain spaces.
    const char* what;
    bool withColors;
    bool withNames;
    // The menu needs four. The row without colours also says 4, so that the absent key is its only
    // defect.
    std::size_t colorCount;
};

class RefusedStart : public MatchStartTest, public testing::WithParamInterface<BadStart> {};

TEST_P(RefusedStart, StartsNoMatch) {
    const BadStart& bad = GetParam();
    openMenu(EM_GAME_TYPE_LUDO);
    std::vector<int> colors(bad.colorCount, 0);
    std::vector<std::string> names(4);
    // Holds pointers to the two vectors above, which must therefore outlive the post; the checks
    // right after it rely on the menu handling the notification before the call returns.
    setup::GameStartPayload payload;
    if (bad.withColors) payload[setup::kColorDataKey] = &colors;
    if (bad.withNames) payload[setup::kNameDataKey] = &names;
    NotificationCenter::getInstance()->postNotification(setup::kGameStart, EventCustom::create(setup::kGameStart, &payload));
    EXPECT_FALSE(match()->getIsRunning()) << bad.what;
    EXPECT_TRUE(log_.contains("game_start needs colorData and nameData")) << bad.what;
    // A match started by mistake would change the scene, so a frame is run before checking that
    // the same menu is still there.
    step(1.0f / 60);
    EXPECT_EQ(find<MainLayer>(), menu);
}

INSTANTIATE_TEST_SUITE_P(Payloads, RefusedStart,
                         testing::Values(BadStart{"no names", true, false, 4}, BadStart{"no colours", false, true, 4},
                                         BadStart{"three colours", true, true, 3}));

TEST_F(MatchStartTest, AGameStartWithoutAPayloadIsRefused) {
    openMenu(EM_GAME_TYPE_LUDO);
    // No event object at all, which gets a different log line from a payload that lacks one of its
    // keys.
    NotificationCenter::getInstance()->postNotification(setup::kGameStart);
    EXPECT_FALSE(match()->getIsRunning());
    EXPECT_TRUE(log_.contains("game_start without a payload"));
}

TEST_F(MatchStartTest, ASecondGameStartWhileTheMenuLeavesStartsNothingMore) {
    openMenu(EM_GAME_TYPE_SNAKE);
    tapNamed("playVsAIControl");
    ASSERT_TRUE(match()->getIsRunning());
    // Counted after the first start has been reported, so that any event from the second one shows
    // as a difference.
    const std::size_t events = sent.size();
    std::vector<int> colors{0, 1, 2, 3};
    std::vector<std::string> names{"YOU", "", "COMPUTER", ""};
    // Four colours and four names make this payload complete, so it cannot be turned down for its
    // contents.
    setup::postGameStart(colors, names);
    EXPECT_EQ(sent.size(), events) << "no second start reported";
}

// Leaving a match against the computer, for both games, lands on a new main menu.
class LeaveMatch : public MatchStartTest, public testing::WithParamInterface<EM_GAME_TYPE> {};

TEST_P(LeaveMatch, TheExitDialogReturnsToAFreshMainMenu) {
    const EM_GAME_TYPE type = GetParam();
    // A weak reference does not keep the menu alive and turns null when it is destroyed, which a
    // raw pointer could not show.
    WeakRef<MainLayer> first(openMenu(type));
    if (type == EM_GAME_TYPE_SNAKE) {
        tapNamed("playVsAIControl");
    } else {
        tapNamed("playVsAIControl");
        ASSERT_NE(waitForDialog<SelectPlayerNumDialog>(), nullptr);
        // Ludo goes through both dialogs with their preset choices, since only reaching a running
        // match matters here.
        tapNamed("playControl");
        ASSERT_NE(waitForDialog<SelectPlayerColorDialog>(), nullptr);
        tapNamed("playControl");
    }
    ASSERT_TRUE(match()->getIsRunning());
    step(1.0f / 60);
    ASSERT_NE(find<GameLayer>(), nullptr);

    tapNamed("backControl");  // the game screen's quit button
    auto* exit = waitForDialog<ExitDialog>();
    ASSERT_NE(exit, nullptr);
    tapNamed("okayButton");
    step(1.0f / 60);
    EXPECT_FALSE(match()->getIsRunning());
    // This menu comes from the factory that the fixture installs in MainMenuReturn, and it finds
    // its game in the stored mode.
    MainLayer* back = find<MainLayer>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(first.get(), nullptr) << "the first menu went with its scene";
    EXPECT_EQ(back->getGameType(), type) << "the game last shown";
    EXPECT_EQ(SoundService::getInstance()->getCurrentMusicName(), "bg_UI");
}

INSTANTIATE_TEST_SUITE_P(BothGames, LeaveMatch, testing::Values(EM_GAME_TYPE_LUDO, EM_GAME_TYPE_SNAKE));

}  // namespace
