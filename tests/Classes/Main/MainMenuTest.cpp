// The main menu as a player meets it: the profile it shows, the game switch and
// its timelines, the stored "mode", the gold refreshed on "flush_gold", the
// buttons shown disabled, quitting to the login screen and editing the profile.

#include <gtest/gtest.h>

#include "Data/UserDao.h"
#include "GameUI/LoginLayer/GuestDialog.h"
#include "GameUI/LoginLayer/LoginLayer.h"
#include "GameUI/Main/MainLayer.h"
#include "GameUI/SkinShop/SkinDialog.h"
#include "Classes/Main/MenuFixture.h"

using namespace frond;
using menu_testing::MenuTest;

namespace {

// Each test puts a real menu on a stepped clock, taps nodes by name and reads labels, sprites,
// settings and log lines back. Values the menu should read are stored before it is created,
// because it takes its profile and game from the settings while it is built. Tests that look at
// the entry timeline use show(), which runs a single frame; the others use showMainMenu(), which
// steps until the lock read through isClick() is gone. A menu pointer is good only until the next
// scene replaces its screen.
class MainMenuTest : public MenuTest {};

TEST_F(MainMenuTest, FirstStartShowsLudoWithTheLayoutsProfile) {
    // show() returns after one frame, while the entry timeline still plays; showMainMenu() would
    // wait it out and the locked state could not be seen.
    MainLayer* menu = show(MainLayer::createInstance());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getGameType(), EM_GAME_TYPE_LUDO);
    EXPECT_EQ(runningTimeline(menu), "TlLudoIn");
    EXPECT_TRUE(menu->isClick()) << "locked while the entry timeline plays";
    // The 2 is seconds of game time, about 120 steps of 1/60, so a timeline that never ends fails
    // here instead of hanging.
    ASSERT_TRUE(advanceUntil([menu] { return !menu->isClick(); }, 2));
    EXPECT_TRUE(isVisibleOnScreen(named("ludoCardSprite")));
    EXPECT_FALSE(isVisibleOnScreen(named("snakeCardSprite")));
    EXPECT_EQ(textOf("playerNameLabel"), "Guest");
    EXPECT_EQ(textOf("playerCoinCountLabel"), "0");
    EXPECT_TRUE(showsFrame(named<Sprite>("playerHeadSprite"), "AvatarHead_Default.png"));
    EXPECT_TRUE(showsFrame(named<Sprite>("playerNationIconSprite"), "Login_NoFlag.png"));
    EXPECT_EQ(SoundService::getInstance()->getCurrentMusicName(), "bg_UI");
}

TEST_F(MainMenuTest, TheStoredProfileIsShown) {
    settings()->setStringForKey("head", "AvatarHead_7.png");
    settings()->setStringForKey("name", "Zoë");
    settings()->setIntegerForKey("nationId", 14);  // France, flag 14
    // The gold is added before a menu exists, so the label can show 1250 only if the menu reads it
    // while being built, not through a later change notice.
    UserDao::getInstance()->addUerGold(1250);
    showMainMenu();
    EXPECT_EQ(textOf("playerNameLabel"), "Zoë");
    EXPECT_EQ(textOf("playerCoinCountLabel"), "1250");
    EXPECT_TRUE(showsFrame(named<Sprite>("playerHeadSprite"), "AvatarHead_7.png"));
    EXPECT_TRUE(showsFrame(named<Sprite>("playerNationIconSprite"), "nation_14.png"));
}

// Stored values the guest dialog could never have written, read back by the menu: each
// is held to the dialog's limits with one log line, and the stored value stays as it is.
struct StoredProfileCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* what;
    // A std::string rather than a C string, because one row has a NUL in the middle that must
    // reach the settings.
    std::string name;          // stored "name"
    std::string head;          // stored "head"
    const char* shownName;     // "playerNameLabel" afterwards
    const char* shownHead;     // the frame of "playerHeadSprite"
};

// Each row breaks either the name or the head, not both, which is why the test can ask for exactly
// one log line. A name is cut to eight characters, not bytes: the wide row keeps 8 characters of 3
// bytes, 24 bytes in all. Control characters drop out singly, so "An", NUL, "n", ESC, "[2J", DEL
// reads "Ann[2J", and a name with nothing left falls back to "Guest". The override row splits its
// literal because the "c" of "cod" would otherwise be read as part of the hex escape.
const StoredProfileCase kStoredProfiles[] = {
    {"aMillionCharacters", std::string(1000000, 'W'), "AvatarHead_3.png", "WWWWWWWW", "AvatarHead_3.png"},
    {"aHundredThousandWideOnes", [] { std::string s; for (int i = 0; i < 100000; ++i) s += "\xE4\xB8\xAD"; return s; }(),
     "AvatarHead_3.png", "\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD",
     "AvatarHead_3.png"},
    {"nulAndControls", std::string("An\0n\x1b[2J\x7f", 10), "AvatarHead_3.png", "Ann[2J", "AvatarHead_3.png"},
    {"directionOverride", "\xE2\x80\xAE" "cod.exe", "AvatarHead_3.png", "cod.exe", "AvatarHead_3.png"},
    {"zeroWidthOnly", "\xE2\x80\x8B\xE2\x80\x8C\xE2\x80\x8D", "AvatarHead_3.png", "Guest", "AvatarHead_3.png"},
    {"notUtf8", "Ann\xff\xfe", "AvatarHead_3.png", "Ann", "AvatarHead_3.png"},
    {"headOutsideTheAssets", "Ann", "../../../etc/passwd", "Ann", "AvatarHead_Default.png"},
    {"absoluteHead", "Ann", "/etc/passwd", "Ann", "AvatarHead_Default.png"},
    {"unknownAvatar", "Ann", "AvatarHead_10.png", "Ann", "AvatarHead_Default.png"},
};

class StoredProfileTest : public MainMenuTest, public testing::WithParamInterface<StoredProfileCase> {};

TEST_P(StoredProfileTest, IsHeldToTheLimitsOfItsWriter) {
    const StoredProfileCase& c = GetParam();
    settings()->setStringForKey("name", c.name);
    settings()->setStringForKey("head", c.head);
    showMainMenu();
    EXPECT_EQ(textOf("playerNameLabel"), c.shownName);
    EXPECT_TRUE(showsFrame(named<Sprite>("playerHeadSprite"), c.shownHead));
    // One line for the one bad field; the field that is in order must not be logged as well.
    EXPECT_EQ(log_.count("GuestProfile: the stored"), 1) << testing::PrintToString(log_.errors());
    // The limits apply to what is shown, so a menu that wrote the shortened name back would fail
    // here.
    EXPECT_EQ(settings()->getStringForKey("name"), c.name) << "the stored value is left alone";
    EXPECT_EQ(settings()->getStringForKey("head"), c.head);
}

// The lambda names each run after its row, for example
// Values/StoredProfileTest.IsHeldToTheLimitsOfItsWriter/notUtf8, so a single row can be picked
// with a test filter.
INSTANTIATE_TEST_SUITE_P(Values, StoredProfileTest, testing::ValuesIn(kStoredProfiles),
                         [](const auto& p) { return std::string(p.param.what); });

TEST_F(MainMenuTest, ANationIdNoNationHasKeepsTheLayoutsFlag) {
    settings()->setIntegerForKey("nationId", 999);
    showMainMenu();
    // The same frame as on a first start, so an unknown id looks like no nation at all.
    EXPECT_TRUE(showsFrame(named<Sprite>("playerNationIconSprite"), "Login_NoFlag.png"));
}

TEST_F(MainMenuTest, TheGoldLabelFollowsEveryGoldChange) {
    showMainMenu();
    // No frame is stepped between a change and its check, so the label must be updated within the
    // addUerGold() call itself: 0 + 500 = 500, then 500 - 120 = 380.
    UserDao::getInstance()->addUerGold(500);
    EXPECT_EQ(textOf("playerCoinCountLabel"), "500");
    UserDao::getInstance()->addUerGold(-120);
    EXPECT_EQ(textOf("playerCoinCountLabel"), "380");
    // A change below zero is refused and posts nothing: the label keeps the gold.
    UserDao::getInstance()->addUerGold(-1000);
    EXPECT_EQ(textOf("playerCoinCountLabel"), "380");
}

TEST_F(MainMenuTest, AMenuThatLeftTheSceneNoLongerHearsGoldChanges) {
    showMainMenu();
    show(LoginLayer::createInstance());
    step(1.0f / 60);
    UserDao::getInstance()->addUerGold(10);  // must not reach the destroyed menu
    // The lookup only confirms that the menu is gone; the point of the test is that the gold
    // change before it runs without touching a dead listener.
    EXPECT_EQ(find<MainLayer>(), nullptr);
}

TEST_F(MainMenuTest, SwitchingToSnakesAndLaddersStoresTheModeForTheNextMenu) {
    MainLayer* menu = showMainMenu();
    tapNamed("toSnakeControl");
    // The mode and the game type change on the press itself, while the cards swap only once the
    // two timelines have played, so leaving halfway still keeps the choice.
    EXPECT_EQ(settings()->getIntegerForKey("mode"), 2);
    EXPECT_EQ(menu->getGameType(), EM_GAME_TYPE_SNAKE);
    EXPECT_EQ(runningTimeline(menu), "TlLudoOut");
    EXPECT_TRUE(menu->isClick());
    ASSERT_TRUE(advanceUntil([menu] { return !menu->isClick(); }, 2)) << "TlLudoOut then TlSnakeIn clear the lock";
    EXPECT_TRUE(isVisibleOnScreen(named("snakeCardSprite")));
    EXPECT_FALSE(isVisibleOnScreen(named("ludoCardSprite")));

    // A second menu learns the game from the stored mode alone. The first menu goes with its scene
    // here, so its pointer must not be used below.
    MainLayer* next = show(MainLayer::createInstance());
    EXPECT_EQ(next->getGameType(), EM_GAME_TYPE_SNAKE);
    EXPECT_EQ(runningTimeline(next), "TlSnakeIn");
}

TEST_F(MainMenuTest, GameSwitchesDoNothingWhileATimelinePlaysOrForTheGameShown) {
    MainLayer* menu = show(MainLayer::createInstance());
    tapNamed("toSnakeControl");  // TlLudoIn still plays
    EXPECT_EQ(menu->getGameType(), EM_GAME_TYPE_LUDO);
    // The store starts empty, so 0 means that the press wrote nothing; an accepted switch would
    // have left 2.
    EXPECT_EQ(settings()->getIntegerForKey("mode"), 0);
    advanceUntil([menu] { return !menu->isClick(); }, 2);
    tapNamed("toLudoControl");  // Ludo is shown already
    EXPECT_FALSE(menu->isClick());
    // An empty name means that no timeline is running: a press for the game already shown must not
    // start the out and in pair again.
    EXPECT_EQ(runningTimeline(menu), "");
    EXPECT_EQ(settings()->getIntegerForKey("mode"), 0);
}

TEST_F(MainMenuTest, AStoredModeThatIsNoGameShowsLudo) {
    settings()->setIntegerForKey("mode", 7);
    MainLayer* menu = show(MainLayer::createInstance());
    EXPECT_EQ(menu->getGameType(), EM_GAME_TYPE_LUDO);
    EXPECT_TRUE(log_.contains("stored mode 7 is no game"));
}

TEST_F(MainMenuTest, FeaturesNotOfferedShowDisabledButtons) {
    showMainMenu();
    for (const char* name : {"playWithFriendsControl", "rateControl", "shareControl", "fbLikeControl"}) {
        auto* button = named<ControlButton>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->isEnabled()) << name;
    }
    // The counterpart of the first list, so that a menu with every button disabled does not pass.
    for (const char* name : {"playVsAIControl", "playLocalMultiControl", "onLineMultiControl", "gameThemesControl",
                             "changePlayerInfoControl", "quitControl"}) {
        EXPECT_TRUE(named<ControlButton>(name)->isEnabled()) << name;
    }
}

TEST_F(MainMenuTest, TheThemesButtonOpensTheThemeShopOverTheMenu) {
    MainLayer* menu = showMainMenu();
    tapNamed("gameThemesControl");
    EXPECT_NE(find<SkinDialog>(), nullptr);
    // The same pointer as before shows that the shop was laid over the menu and did not replace
    // its scene.
    EXPECT_EQ(find<MainLayer>(), menu);
}

TEST_F(MainMenuTest, QuitGoesBackToTheLoginScreen) {
    showMainMenu();
    tapNamed("quitControl");
    step(1.0f / 60);
    EXPECT_NE(find<LoginLayer>(), nullptr);
    EXPECT_EQ(find<MainLayer>(), nullptr);
}

TEST_F(MainMenuTest, EditingTheProfileFromTheMenuRefreshesItWhenTheDialogCloses) {
    MainLayer* menu = showMainMenu();
    tapNamed("changePlayerInfoControl");
    auto* dialog = find<GuestDialog>();
    ASSERT_NE(dialog, nullptr);
    // False when opened from the menu: closing the dialog must leave the running scene in place.
    EXPECT_FALSE(dialog->getIsChangeScene());
    // The dialog has an entry lock of its own, apart from the menu's, which has to clear before it
    // is used.
    advanceUntil([dialog] { return !dialog->isClick(); }, 2);
    dialog->selectHead(dialog->getHeadCell(3));
    // Typing follows the order of a real edit: the keyboard opens, the text goes in, and return
    // ends the edit before the profile is confirmed.
    dialog->getNameEditBox()->openKeyboard();
    dialog->getNameEditBox()->insertText("Ravi");
    dialog->getNameEditBox()->pressReturn();
    tapNamed("continueControl");
    step(1.0f / 60);
    // The dialog is looked up again instead of using its old pointer, which is dead once it has
    // closed.
    EXPECT_EQ(find<GuestDialog>(), nullptr) << "the dialog only closes";
    EXPECT_EQ(find<MainLayer>(), menu) << "the same menu stays";
    EXPECT_EQ(textOf("playerNameLabel"), "Ravi");
    EXPECT_TRUE(showsFrame(named<Sprite>("playerHeadSprite"), "AvatarHead_3.png"));
    EXPECT_EQ(settings()->getIntegerForKey("createGuest"), 1);
}

TEST_F(MainMenuTest, AProfileDialogOutlivingItsMenuDoesNotCallBackIntoIt) {
    showMainMenu();
    tapNamed("changePlayerInfoControl");
    ASSERT_NE(find<GuestDialog>(), nullptr);
    // The whole scene goes at once; whichever is destroyed last, nothing calls a dead menu.
    show(LoginLayer::createInstance());
    // One more frame after the scene change, so that a late callback from the dialog would show up
    // here.
    step(1.0f / 60);
    EXPECT_EQ(find<MainLayer>(), nullptr);
}

}  // namespace
