// Throwing on the game screen: the shared die, one "move_with_point" per roll,
// the pawns offered after a roll, the computer's throw, and the debug dice row.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "GameScreenFixture.h"
#include "Service/PropertiesService.h"
#include "Widget/RichLabel.h"
#include "engine/base/Random.h"
#include "engine/storage/FileUtils.h"

using game_screen_testing::GameScreenTest;

namespace {

// Drives a live game screen and checks what one roll of the die leads to. The tests share one
// path: start a match, let the entrance play, throw by button, message or die timeline, then step
// the clock and read the match, the pawns and the die. Timing is tested by stepping just short of
// a limit and then just past it. Two fixtures put a temporary folder ahead of the real assets, so
// the screen meets other properties or a stripped layout, and both must put the asset root back
// afterwards. A parameterised fixture covers throws that move nothing.
frond::ControlButton* button(frond::Node* node) { return dynamic_cast<frond::ControlButton*>(node); }

TEST_F(GameScreenTest, BothSeatsOfATwoPlayerMatchRollTheSharedDie) {
    startMatch(EM_GAME_TYPE_SNAKE, EM_GAME_MODE_VS_AI, 2);
    advance(1);  // the screen's entrance
    DiceCell* shared = dynamic_cast<DiceCell*>(named("dicePublicCCB"));
    frond::ControlButton* throwButton = button(named("throwPublicControl"));
    ASSERT_TRUE(throwButton->isEnabled());
    tap(throwButton);
    EXPECT_FALSE(throwButton->isEnabled()) << "one throw per turn";
    EXPECT_EQ(runningTimeline(shared), "TlDiceRolling");
    // The whole list is compared, so a second sound or a different one recorded up to here fails
    // as well.
    EXPECT_EQ(effects, std::vector<std::string>{"yx_dice"});
    // The computer (seat 3) throws with the same die once its turn comes.
    ASSERT_TRUE(advanceUntil([&] { return match()->getCurPlayerNum() == 3 && match()->isAwaitingThrow(); }));
    // The shorter limit matters: once seat 3 awaits its throw, the die has to start within one
    // second.
    ASSERT_TRUE(advanceUntil([&] { return runningTimeline(shared) == "TlDiceRolling"; }, 1.0f));
    // Checked at the moment the shared die is seen rolling, so a seat's own die rolling along with
    // it would be caught.
    for (int seat = 1; seat <= 4; ++seat) {
        const std::string own = runningTimeline(dynamic_cast<DiceCell*>(named("diceCCB" + std::to_string(seat))));
        EXPECT_NE(own, "TlDiceRolling") << "die " << seat << " of the other arrangement rolled";
    }
}

TEST_F(GameScreenTest, EveryRollPostsMoveWithPointExactlyOnce) {
    startMatch(EM_GAME_TYPE_SNAKE, EM_GAME_MODE_LOCAL_MULTI, 2);
    advance(1);
    frond::ControlButton* throwButton = button(named("throwPublicControl"));
    for (int roll = 1; roll <= 6; ++roll) {
        ASSERT_TRUE(advanceUntil([&] { return throwButton->isEnabled(); })) << "roll " << roll;
        // The counter runs on through the match, so each roll is measured against its value just
        // before the tap.
        const int before = moveWithPointPosts;
        tap(throwButton);
        tap(throwButton);  // a second tap on the now disabled button does nothing
        // The two steps bracket the end of the roll: nothing may be posted 0.6 s after the tap,
        // and the post must be there at 0.7 s.
        advance(0.6f);
        EXPECT_EQ(moveWithPointPosts, before) << "the die is still rolling";
        advance(0.1f);
        EXPECT_EQ(moveWithPointPosts, before + 1);
        // Three more seconds give a late duplicate of the same roll time to show up.
        advance(3);
        EXPECT_LE(moveWithPointPosts, before + 1);
    }
}

TEST_F(GameScreenTest, AfterTheRollTheSeatsMovablePawnsGlowAndATapMovesOne) {
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 2);
    // Two pawns on the track, far from home: whatever the throw, both may move.
    place(pawn(1, 1), 10);
    // Ten squares apart, the pawns cannot meet: the first gets to 16 at most. The second is the
    // one moved later.
    place(pawn(1, 2), 20);
    advance(1);
    tap(named("throwPublicControl"));
    advance(0.7f);  // the die comes to rest
    // The throw is random, so the expectations follow from it: a 4 leaves pawn 3 dark and takes
    // pawn 2 from 20 to 24, while a 6 lights pawn 3 too and takes pawn 2 to 26.
    const int point = match()->getPoint();
    ASSERT_GE(point, 1);
    EXPECT_TRUE(pawn(1, 1)->getPlayerCell()->isSelectable());
    EXPECT_TRUE(pawn(1, 2)->getPlayerCell()->isSelectable());
    EXPECT_EQ(pawn(1, 3)->getPlayerCell()->isSelectable(), point == 6) << "base pawns come out on a 6 only";
    EXPECT_FALSE(pawn(3, 1)->getPlayerCell()->isSelectable()) << "the other seat's pawns stay";

    tap(pawn(1, 2));
    EXPECT_FALSE(pawn(1, 1)->getPlayerCell()->isSelectable()) << "the choice is made";
    // The squares are compared only once the pawn has no running action and no kick is pending, so
    // a half-finished move is not measured.
    ASSERT_TRUE(advanceUntil([&] { return pawn(1, 2)->getNumberOfRunningActions() == 0 && !screen->hasPendingKick(); }));
    EXPECT_EQ(pawn(1, 2)->getCurIndex(), 20 + point);
    EXPECT_EQ(pawn(1, 1)->getCurIndex(), 10);
}

TEST_F(GameScreenTest, TheComputerThrowsHalfASecondAfterItsTurnComes) {
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 2);
    advance(1);
    // Seat 1 plays its turn (a 6 brings a pawn out and throws again) until seat 3's comes.
    auto* throwButton = button(named("throwPublicControl"));
    // The condition also plays the game: on each check it taps whatever seat 1 may use, then looks
    // at the turn. A 3 from the base passes the turn, while a 6 makes pawn 1 selectable, so it is
    // tapped and the button is tried again. It stops at the first check that finds seat 3, which
    // is where the half second is measured from.
    ASSERT_TRUE(advanceUntil([&] {
        if (throwButton->isEnabled()) tap(throwButton);
        if (pawn(1, 1)->getPlayerCell()->isSelectable()) tap(pawn(1, 1));
        return match()->getCurPlayerNum() == 3;
    }));
    DiceCell* shared = screen->getDiceForSeat(3);
    // At 0.45 s the die must be still and at 0.55 s it must roll, which pins the wait to about 0.5
    // s.
    advance(0.45f);
    EXPECT_NE(runningTimeline(shared), "TlDiceRolling");
    advance(0.1f);
    EXPECT_EQ(runningTimeline(shared), "TlDiceRolling");
}

TEST_F(GameScreenTest, OnlineTheComputerThinksHalfASecondToTwoAndAHalfAndNowAndThenMuchLonger) {
    // A fixed seed repeats the same draws on each run, so the counts below do not vary by chance.
    frond::random::seed(4242);
    screen = GameLayer::createInstance();
    ASSERT_NE(screen, nullptr);
    scene()->addChild(screen);
    // No time passes between this call and the removal of the overlay, so the overlay cannot act
    // first.
    screen->addGameCell(EM_GAME_TYPE_LUDO, 4, 1, EM_GAME_MODE_ONLINE_MULTI);
    // Only computer turns here: the waiting overlay would start seat 1's timed turn.
    for (frond::Node* child : std::vector<frond::Node*>(screen->getChildren())) {
        // The loop walks a copy of the child list, because removing a child changes the list
        // itself.
        if (child->getLocalZOrder() == GameLayer::kWaitDialogZ) child->removeFromParent();
    }
    // This is both the clock step and the tolerance: a wait is only seen to end on a whole step,
    // so each range below is widened by 0.05 s at both ends.
    constexpr float kStep = 0.05f;
    int shortWaits = 0, longWaits = 0;
    for (int turn = 0; turn < 400; ++turn) {
        // The message is posted directly for seat 2, so 400 waits can be measured without playing
        // any turns.
        post("ai_throw", 2);
        float waited = 0;
        // The 10 s limit ends the loop if the throw never comes; such a wait fits neither range
        // and is reported as a failure.
        while (screen->isScheduled("aiThrow") && waited < 10) {
            step(kStep);
            waited += kStep;
        }
        // A wait of 1.3 s counts as short and one of 4 s as long, but 3 s falls in the gap between
        // the ranges and fails.
        if (waited >= 0.5f - kStep && waited <= 2.5f + kStep) ++shortWaits;
        else if (waited >= 3.5f - kStep && waited <= 6.5f + kStep) ++longWaits;
        else ADD_FAILURE() << "a computer throw after " << waited << " s";
    }
    // 999 draws in 10000 wait long: about 40 of 400.
    EXPECT_GE(longWaits, 20);
    // With 400 draws at about one in ten the standard deviation is about 6, so both bounds lie
    // more than three deviations from 40.
    EXPECT_LE(longWaits, 65);
    EXPECT_EQ(shortWaits + longWaits, 400);
}

// ---- The debug dice row ---------------------------------------------------------------

class DebugRow : public GameScreenTest {
protected:
    // The properties file is read from the asset root first: a folder of its own
    // with "debug=1" becomes the root, and the real assets are searched after it.
    void SetUp() override {
        GameScreenTest::SetUp();
        // The process id in the name keeps test processes running side by side out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("brackenfold-debug-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before it is read below.
        std::ofstream(folder / PropertiesService::kFileName) << "useEncImage=0\ndebug=1\n";
        frond::FileUtils* files = frond::FileUtils::getInstance();
        assetRoot = files->getAssetRoot();
        files->setAssetRoot(folder.string());
        files->addSearchPath(assetRoot, true);
        // Has to follow the change of root, or the properties would come from the real assets.
        PropertiesService::getInstance()->readFile();
    }
    void TearDown() override {
        GameScreenTest::TearDown();
        frond::FileUtils* files = frond::FileUtils::getInstance();
        auto paths = files->getSearchPaths();
        // Takes the first search path to be the one SetUp added, so a test must not put another in
        // front of it.
        paths.erase(paths.begin());
        files->setSearchPaths(paths);
        files->setAssetRoot(assetRoot);
        // The service outlives the test, so it is read again from the restored root; otherwise
        // "debug=1" would stay on for later tests.
        PropertiesService::getInstance()->readFile();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::string assetRoot;
};

TEST_F(DebugRow, SixGreenButtonsForceTheirValueOnlyWhileAThrowIsAllowed) {
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 2);
    RichLabel* row = screen->getDebugRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getPosition(), frond::Vec2(420, 1200));
    EXPECT_EQ(row->getLocalZOrder(), GameLayer::kDebugRowZ);
    ASSERT_EQ(row->getButtonNum(), 6);
    advance(1);  // the screen's entrance; the row lays itself out

    tap(row->getButton(6));  // the button titled "6"
    EXPECT_TRUE(log_.contains("throw point 6"));
    DiceCell* shared = screen->getDiceForSeat(1);
    EXPECT_EQ(runningTimeline(shared), "TlDiceRolling");
    // The first press logged "throw point 6", which also contains the shorter text searched for
    // next, so the log must be emptied first.
    log_.clear();
    tap(row->getButton(2));  // the throw is used up: ignored
    EXPECT_FALSE(log_.contains("throw point"));
    advance(0.7f);
    // The forced value has to be the face the die stops on, not just the number in the log.
    EXPECT_TRUE(showsFrame(shared->getDiceSprite(), "Dice_6.png"));
    EXPECT_TRUE(pawn(1, 1)->getPlayerCell()->isSelectable()) << "a 6 brings pawns out of the base";
}

TEST_F(GameScreenTest, WithoutDebugThereIsNoDiceRow) {
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 2);
    EXPECT_EQ(screen->getDebugRow(), nullptr);
    EXPECT_EQ(named("debugDiceRow"), nullptr);
}

// ---- A broken layout ---------------------------------------------------------------

// A "GameLayer.ccbi" of its own, with a throw button and nothing else, read first.
class StrippedLayout : public GameScreenTest {
protected:
    // Replaces one layout file and nothing else; the real root stays on the search path for the
    // rest. The properties are not read again, so TearDown need not reload them.
    void SetUp() override {
        GameScreenTest::SetUp();
        folder = std::filesystem::temp_directory_path() / ("brackenfold-stripped-" + std::to_string(::getpid()));
        // An output file stream creates no folders, so the path to the layout must exist before it
        // is written.
        std::filesystem::create_directories(folder / "ui" / "ccb");
        std::ofstream(folder / "ui" / "ccb" / "GameLayer.ccbi") << R"({"version": 1, "root": {
            "class": "Layer", "customClass": "GameLayer", "children": [
              {"class": "ControlButton", "name": "throwPublicControl", "preferredSize": [100, 100],
               "position": [360, 200], "handlers": [{"event": "upInside", "selector": "onStart"}]}]}})";
        frond::FileUtils* files = frond::FileUtils::getInstance();
        assetRoot = files->getAssetRoot();
        files->setAssetRoot(folder.string());
        files->addSearchPath(assetRoot, true);
    }
    void TearDown() override {
        GameScreenTest::TearDown();
        frond::FileUtils* files = frond::FileUtils::getInstance();
        auto paths = files->getSearchPaths();
        paths.erase(paths.begin());
        files->setSearchPaths(paths);
        files->setAssetRoot(assetRoot);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::string assetRoot;
};

TEST_F(StrippedLayout, MissingMembersAreLoggedAndTheScreenCopesWithoutThem) {
    screen = GameLayer::createInstance();
    ASSERT_NE(screen, nullptr);
    // The screen is not in the scene yet, so the missing members must be reported while it is
    // being created.
    EXPECT_TRUE(log_.contains("GameLayer: the layout has no dicePublicCCB"));
    EXPECT_TRUE(log_.contains("GameLayer: the layout has no middleNode"));
    EXPECT_TRUE(log_.contains("function:reportMissingMembers"));
    scene()->addChild(screen);
    // Every operation of the match still answers, with nothing to show.
    screen->addGameCell(EM_GAME_TYPE_LUDO, 2, 1, EM_GAME_MODE_VS_AI);
    EXPECT_EQ(screen->getGridByTag(1), nullptr);
    EXPECT_FALSE(screen->isProtectCell(4));
    screen->setPlayerData(1, 0, "P1", "AvatarHead_3.png", 3, false);
    screen->turnEnd();
    screen->stopCD();
    EXPECT_EQ(screen->getProgressTimer(4), nullptr);
    int calls = 0;
    screen->showKickAction([&] { ++calls; }, true, true, true);
    // No time was advanced after the call, so the callback must have run inside it, and just once.
    EXPECT_EQ(calls, 1) << "without the kick overlay the movement starts at once";
    // The throw button is the one control this layout has, so it must still obey the message.
    post("throw_enable", 1);
    EXPECT_TRUE(screen->getThrowButtonForSeat(1)->isEnabled());
}

}  // namespace

namespace {

struct NoMoveCase {
    // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* name;
    EM_GAME_TYPE type;
    int players;
    int useless;  // a throw no pawn of seat 1 can use from the start
};

class NoMove : public GameScreenTest, public testing::WithParamInterface<NoMoveCase> {};

TEST_P(NoMove, AThrowThatCannotBeUsedSaysSoOverTheDieWhileTheTurnPassesAtOnce) {
    const NoMoveCase& c = GetParam();
    startMatch(c.type, EM_GAME_MODE_LOCAL_MULTI, c.players);
    advance(1);
    ASSERT_TRUE(match()->isAwaitingThrow());
    ASSERT_EQ(match()->getCurPlayerNum(), 1);
    // The match gets the throw without the button, so the test itself has to roll the die, with
    // the same number, to bring on the post that follows a roll.
    ASSERT_EQ(match()->throwPoint(c.useless), c.useless);
    DiceCell* die = screen->getDiceForSeat(1);
    die->playTimeLine(EM_DICE_CELL_TIMELINE_ROLLING, c.useless);
    // This is the first roll of the match, so a counter above zero is enough.
    ASSERT_TRUE(advanceUntil([&] { return moveWithPointPosts > 0; }, 2));
    // The same frame the die comes to rest: the turn has passed and the hint shows.
    EXPECT_EQ(match()->getCurPlayerNum(), 3);
    EXPECT_TRUE(match()->isAwaitingThrow());
    frond::Label* hint = screen->getNoMoveHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->getString(), "NO MOVE");
    // The die and the hint hang under different parents, so both positions are converted to world
    // space before they are compared.
    const frond::Vec2 dieOnScreen = die->getParent()->convertToWorldSpace(die->getPosition());
    const frond::Vec2 hintOnScreen = screen->convertToWorldSpace(hint->getPosition());
    EXPECT_NEAR(hintOnScreen.x, dieOnScreen.x, 1);
    EXPECT_GT(hintOnScreen.y, dieOnScreen.y) << "above the die";
    advance(1.5f);
    EXPECT_FALSE(hint->isVisible()) << "a short hint";
}

// In Ludo the pawns start in the base and only a 6 brings one out, so a 3 moves nothing; a 4 is
// equally useless at the start of Snakes.
INSTANTIATE_TEST_SUITE_P(Games, NoMove,
                         testing::Values(NoMoveCase{"LudoWithoutASix", EM_GAME_TYPE_LUDO, 2, 3},
                                         NoMoveCase{"SnakesWithoutAOne", EM_GAME_TYPE_SNAKE, 2, 4}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(GameScreenTest, AThrowThatMovesAPawnShowsNoHint) {
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_LOCAL_MULTI, 2);
    advance(1);
    // The counterpart of the cases above: a 6 does bring a pawn out of the base.
    ASSERT_EQ(match()->throwPoint(6), 6);
    screen->getDiceForSeat(1)->playTimeLine(EM_DICE_CELL_TIMELINE_ROLLING, 6);
    ASSERT_TRUE(advanceUntil([&] { return moveWithPointPosts > 0; }, 2));
    // The label may not exist at all or may exist hidden; the null test comes first so that the
    // second half can use the pointer.
    EXPECT_TRUE(screen->getNoMoveHint() == nullptr || !screen->getNoMoveHint()->isVisible());
}

}  // namespace
