// The game screen's arrangements: which timeline a match plays, which seat groups
// go, which panel, throw button and die each seat uses, and how the panels show
// the seats.

#include <gtest/gtest.h>

#include <array>

#include "GameScreenFixture.h"
#include "GameUI/FlyLayer/FlyGameCell.h"
#include "engine/nodes/Label.h"

using game_screen_testing::GameScreenTest;

namespace {

struct ArrangementCase {
    // Used as the test's name, so letters and digits only.
    const char* name;
    EM_GAME_TYPE type;
    EM_GAME_MODE mode;
    int players;
    const char* timeline;
    bool shared;                 // one throw button and die for everyone
    // Seats whose group is taken off the screen because nobody plays there.
    std::vector<int> hiddenGroups;
    int panelOfSeat1, panelOfSeat3;
};

// Two players sit at seats 1 and 3, and three leave seat 4 free. Two-player Ludo shares one die
// only against the computer; local and online it uses the four-player timeline with groups 2 and 4
// hidden. Two-player Snake shares the die in both modes listed.
const ArrangementCase kArrangements[] = {
    {"LudoTwoAgainstComputer", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 2, "TlLudo2Players", true, {}, 5, 6},
    {"LudoTwoLocal", EM_GAME_TYPE_LUDO, EM_GAME_MODE_LOCAL_MULTI, 2, "TlLudo4Players", false, {2, 4}, 1, 3},
    {"LudoTwoOnline", EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI, 2, "TlLudo4Players", false, {2, 4}, 1, 3},
    {"LudoThreeAgainstComputer", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 3, "TlLudo4Players", false, {4}, 1, 3},
    {"LudoFourLocal", EM_GAME_TYPE_LUDO, EM_GAME_MODE_LOCAL_MULTI, 4, "TlLudo4Players", false, {}, 1, 3},
    {"SnakeTwoLocal", EM_GAME_TYPE_SNAKE, EM_GAME_MODE_LOCAL_MULTI, 2, "TlSnake2Players", true, {}, 5, 6},
    {"SnakeTwoOnline", EM_GAME_TYPE_SNAKE, EM_GAME_MODE_ONLINE_MULTI, 2, "TlSnake2Players", true, {}, 5, 6},
    {"SnakeThreeLocal", EM_GAME_TYPE_SNAKE, EM_GAME_MODE_LOCAL_MULTI, 3, "TlSnake4Players", false, {4}, 1, 3},
};

class Arrangement : public GameScreenTest, public testing::WithParamInterface<ArrangementCase> {};

TEST_P(Arrangement, PlaysItsTimelineAndGivesEachSeatItsPanelButtonAndDie) {
    const ArrangementCase& c = GetParam();
    startMatch(c.type, c.mode, c.players);
    EXPECT_EQ(screen->getPlayedTimeline(), c.timeline);
    EXPECT_EQ(screen->isTwoPlayerLayout(), c.shared);
    advance(1);  // the entrance is over
    for (int seat = 1; seat <= 4; ++seat) {
        // All four seats are checked, so a group hidden by mistake is caught as well as one left
        // showing.
        const bool hidden = std::find(c.hiddenGroups.begin(), c.hiddenGroups.end(), seat) != c.hiddenGroups.end();
        EXPECT_EQ(named("playerController" + std::to_string(seat) + "Node")->isVisible(), !hidden) << "seat " << seat;
    }
    // The arrangement's panels show, the other arrangement's do not.
    for (int panel = 1; panel <= GameLayer::kPanelCount; ++panel) {
        // Panels from kBottomPanel up belong to the two-player arrangement, the lower ones to the
        // four-player one. Comparing this with c.shared expects a panel to show exactly when both
        // are true or both are false.
        const bool twoPlayerPanel = panel >= GameLayer::kBottomPanel;
        EXPECT_EQ(named("panel" + std::to_string(panel) + "Node")->isVisible(), twoPlayerPanel == c.shared)
            << "panel " << panel;
    }
    EXPECT_EQ(named("publicThrowNode")->isVisible(), c.shared);

    // With a shared die, seats 1 and 3 map to panels 5 and 6; otherwise the panel has the seat's
    // own number.
    EXPECT_EQ(screen->panelForSeat(1), c.panelOfSeat1);
    EXPECT_EQ(screen->panelForSeat(3), c.panelOfSeat3);
    auto* shared = dynamic_cast<frond::ControlButton*>(named("throwPublicControl"));
    auto* ownOfSeat3 = dynamic_cast<frond::ControlButton*>(named("throwControl3"));
    // Seat 3 is the one to ask because it is in play in every case of the table, and its answer
    // differs between the shared arrangement and the others.
    EXPECT_EQ(screen->getThrowButtonForSeat(3), c.shared ? shared : ownOfSeat3);
    EXPECT_EQ(screen->getDiceForSeat(3), named(c.shared ? "dicePublicCCB" : "diceCCB3"));
}

INSTANTIATE_TEST_SUITE_P(Matches, Arrangement, testing::ValuesIn(kArrangements),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A human's turn lights that seat's panel and enables its button (local play: every seat is human).
struct TurnCase {
    const char* name;
    EM_GAME_TYPE type;
    int players;
    int seat;
    int panel;
    const char* button;
    const char* diceLook;  // the die's look while the seat may throw
};

// The same seat leads to different panels: seat 3 lights panel 6 in two-player Snake but panel 3
// in local Ludo for two. The shared die keeps its stable look, while a seat's own die takes a left
// or right one.
const TurnCase kTurns[] = {
    {"SnakeTwoSeat1", EM_GAME_TYPE_SNAKE, 2, 1, 5, "throwPublicControl", "TlDiceStable"},
    {"SnakeTwoSeat3", EM_GAME_TYPE_SNAKE, 2, 3, 6, "throwPublicControl", "TlDiceStable"},
    {"LudoFourSeat2", EM_GAME_TYPE_LUDO, 4, 2, 2, "throwControl2", "TlDiceRollableLeft"},
    {"LudoFourSeat4", EM_GAME_TYPE_LUDO, 4, 4, 4, "throwControl4", "TlDiceRollableRight"},
    {"LudoTwoLocalSeat3", EM_GAME_TYPE_LUDO, 2, 3, 3, "throwControl3", "TlDiceRollableRight"},
};

class HumanTurn : public GameScreenTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(HumanTurn, LightsTheSeatsPanelAndEnablesItsButton) {
    const TurnCase& c = GetParam();
    startMatch(c.type, EM_GAME_MODE_LOCAL_MULTI, c.players);
    // Ends whatever turn the start of the match left open, so the highlight checked below comes
    // from the event posted next.
    screen->turnEnd();
    post("throw_enable", c.seat);
    EXPECT_EQ(screen->getCurrentSeat(), c.seat);
    // Compares the whole list, so a second panel left lit fails too.
    EXPECT_EQ(highlightedPanels(), std::vector<int>{c.panel});
    // A reference, so the checks after the turn ends read the same panel in its new state.
    const GameLayer::Panel& lit = screen->getPanel(c.panel);
    EXPECT_FALSE(lit.panelCover->isVisible());
    EXPECT_FALSE(lit.headCover->isVisible());
    auto* button = dynamic_cast<frond::ControlButton*>(named(c.button));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(runningTimeline(screen->getDiceForSeat(c.seat)), c.diceLook);
    // The turn ends: every highlight goes and every cover comes back.
    screen->turnEnd();
    EXPECT_TRUE(highlightedPanels().empty());
    EXPECT_TRUE(lit.panelCover->isVisible());
    EXPECT_TRUE(lit.headCover->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Seats, HumanTurn, testing::ValuesIn(kTurns),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(GameScreenTest, AComputerTurnOnTheTwoPlayerScreenLightsTheTopPanelAndEnablesNoButton) {
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 2);
    auto* shared = dynamic_cast<frond::ControlButton*>(named("throwPublicControl"));
    // The button must start out enabled, or finding it disabled at the end would say nothing about
    // the computer's turn.
    ASSERT_TRUE(shared->isEnabled()) << "seat 1 throws first";
    advance(1);  // the screen's entrance
    tap(shared);
    advance(0.1f);
    screen->turnEnd();
    post("ai_throw", 3);
    EXPECT_EQ(highlightedPanels(), std::vector<int>{6});
    // Both seats use this one button, so leaving it enabled would let the player throw for the
    // computer.
    EXPECT_FALSE(shared->isEnabled());
}

TEST_F(GameScreenTest, PanelsShowNamesAvatarsAndColoursAndTheTwoPlayerScreenCallsTheComputerCom) {
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 2);
    const GameLayer::Panel& you = screen->getPanel(5);
    const GameLayer::Panel& computer = screen->getPanel(6);
    EXPECT_EQ(you.name->getString(), "P1");
    // This short form belongs to the two-player panels; the next test and the base names on the
    // board keep "COMPUTER".
    EXPECT_EQ(computer.name->getString(), "COM");
    EXPECT_TRUE(showsFrame(you.head, "AvatarHead_3.png"));
    EXPECT_TRUE(showsFrame(computer.head, "AvatarHead_0.png"));
    EXPECT_FALSE(computer.flag->isVisible()) << "a seat without a nation shows no flag";
    // Seat 3 plays colour 2: its panel and highlight take that colour.
    frond::SpriteFrame* panel = frond::SpriteFrameCache::getInstance()->getSpriteFrameByName("PlayerHeadPanel_2_1.png");
    EXPECT_EQ(computer.background->getSpriteFrame(), panel);
}

TEST_F(GameScreenTest, FourPlayerPanelsKeepTheNameAsGivenAndShowTheFlag) {
    // Built by hand instead of through startMatch, so that the test can choose each seat's name,
    // avatar and nation.
    screen = GameLayer::createInstance();
    ASSERT_NE(screen, nullptr);
    scene()->addChild(screen);
    screen->addGameCell(EM_GAME_TYPE_LUDO, 4, 1, EM_GAME_MODE_VS_AI);
    screen->setPlayerData(2, 1, "COMPUTER", "AvatarHead_5.png", 7, true);
    screen->setPlayerData(4, 3, "Noor", "", 9, true);  // no avatar: the panel stays as laid out
    EXPECT_EQ(screen->getPanel(2).name->getString(), "COMPUTER");
    EXPECT_TRUE(screen->getPanel(2).flag->isVisible());
    EXPECT_TRUE(showsFrame(screen->getPanel(2).flag, "nation_7.png"));
    // Without an avatar the name and the flag are skipped as well, although both a name and nation
    // 9 were given.
    EXPECT_NE(screen->getPanel(4).name->getString(), "Noor");
    EXPECT_FALSE(screen->getPanel(4).flag->isVisible());
}

TEST_F(GameScreenTest, OnlineThereIsNoQuitButtonAndTheWaitingOverlayCoversTheScreen) {
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI, 4);
    EXPECT_FALSE(named("backControl")->isVisible());
    frond::Node* wait = nullptr;
    // The overlay is looked up by its depth among the screen's direct children, so it has to stay
    // a direct child at kWaitDialogZ.
    for (frond::Node* child : screen->getChildren()) {
        if (child->getLocalZOrder() == GameLayer::kWaitDialogZ) wait = child;
    }
    ASSERT_NE(wait, nullptr) << "the waiting overlay is a child at z 100";
    auto* own = dynamic_cast<frond::ControlButton*>(named("throwControl1"));
    EXPECT_FALSE(own->isEnabled()) << "no throw before the overlay lets seat 1 throw";
    // Nothing is tapped or posted in between: the overlay has to run its course and hand seat 1
    // its throw within this time.
    advance(5.1f);
    EXPECT_TRUE(own->isEnabled());
}

}  // namespace

namespace {

struct BaseNamesCase {
    int players;
    // Indexed from 0, so seat n is found at n - 1.
    std::array<bool, 4> named;  // seats 1..4
};

class BaseNames : public GameScreenTest, public testing::WithParamInterface<BaseNamesCase> {};

TEST_P(BaseNames, OnlyABaseSomeonePlaysFromShowsAName) {
    const BaseNamesCase& c = GetParam();
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, c.players);
    FlyGameCell* board = screen->getLudoBoard();
    ASSERT_NE(board, nullptr);
    for (int seat = 1; seat <= 4; ++seat) {
        // A base nobody plays from must have an empty label, not a hidden one with text. Of the
        // played ones, seat 1 is the human and the rest are computers, so with 2 players the
        // labels read "P1", empty, "COMPUTER", empty.
        const std::string expected = !c.named[static_cast<std::size_t>(seat - 1)] ? ""
                                     : seat == 1                                   ? "P1"
                                                                                   : "COMPUTER";
        EXPECT_EQ(board->getNameLabel(seat)->getString(), expected) << c.players << " players, seat " << seat;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, BaseNames,
                         testing::Values(BaseNamesCase{2, {true, false, true, false}},
                                         BaseNamesCase{3, {true, true, true, false}},
                                         BaseNamesCase{4, {true, true, true, true}}),
                         [](const auto& tested) { return std::to_string(tested.param.players) + "Players"; });

}  // namespace
