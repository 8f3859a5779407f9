// The end of a match: who wins in which mode, the four-player online finishing
// orders with their hidden first place, and the single throw notice the next
// seat gets when a seat finishes mid-match.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchFixture.h"

namespace {

// Replaces the result dialog with a recorder: what the match asks of the dialog becomes lines of
// text, such as "hidden win place 1", and the tests compare the whole list, so a dialog opened
// twice fails too.
class GameEnd : public match_testing::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        ResultDialogHooks hooks;
        hooks.open = [this](const MatchOutcome& outcome) {
            dialog.push_back(std::string(outcome.hidden ? "hidden " : "") + (outcome.won ? "win" : "loss") + " place " +
                             std::to_string(outcome.place) + (outcome.notLocal ? "" : " local"));
            if (outcome.hidden) hiddenOpen = true;
        };
        hooks.showOpened = [this] {
            if (hiddenOpen) dialog.push_back("show hidden");
            return hiddenOpen;
        };
        match()->setResultDialogHooks(hooks);
    }

    // The current seat brings its last pawn home (three are home already).
    void finishCurrentSeat() {
        const int seat = match()->getCurPlayerNum();
        // The throw below is 3 in both games: 52 + 3 = 55 reaches home in Ludo, and 97 + 3 = 100
        // ends the snake board. In Ludo the other three pawns are put home first, so this one move
        // finishes the seat and needs no tap.
        if (match()->getGameType() == EM_GAME_TYPE_LUDO) {
            for (int n = 1; n <= 3; ++n) place(pawn(seat, n), 55);
            place(pawn(seat, 4), 52);
        } else {
            place(pawn(seat, 1), 97);
        }
        throwDie(3);
        finishRoll();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(waitForRest());
    }
    // The current seat throws a value no pawn in base can use.
    void passTurn() {
        // Ludo's 5 passes only while every pawn that is not home is still in base; a pawn on the
        // ring could move 5.
        throwDie(match()->getGameType() == EM_GAME_TYPE_LUDO ? 5 : 2);
        finishRoll();
    }
    void play(const std::string& steps) {
        // Steps follow the seats in turn order, since both helpers act on whoever is current.
        // Other letters are ignored. "pfppf" with four seats: seat 1 passes, 2 finishes, 3 and 4
        // pass, and 1 finishes.
        for (char step : steps) {
            if (step == 'f') finishCurrentSeat();
            if (step == 'p') passTurn();
        }
    }

    std::vector<std::string> dialog;
    bool hiddenOpen = false;
};

struct FirstFinishCase {
    const char* name;
    EM_GAME_TYPE game;
    EM_GAME_MODE mode;
    int players;
    const char* steps;       // p: the current seat passes; f: it finishes
    const char* dialogShown;
};

class FirstFinish : public GameEnd, public testing::WithParamInterface<FirstFinishCase> {};

TEST_P(FirstFinish, EndsTheMatchWithTheResultOfTheMode) {
    const FirstFinishCase& c = GetParam();
    startMatch(c.game, c.mode, c.players);
    play(c.steps);
    EXPECT_EQ(dialog, (std::vector<std::string>{c.dialogShown}));
    EXPECT_TRUE(match()->isResultShown());
    EXPECT_EQ(match()->throwPoint(0), 0) << "no further throw has any effect";
    const int current = match()->getCurPlayerNum();
    match()->nextPlayer();
    EXPECT_EQ(match()->getCurPlayerNum(), current);
}

// With two players seats 1 and 3 play, so "pf" lets seat 3 finish; with three or four it is seat
// 2. A loss here still carries place 1, so the place has to be read together with won.
INSTANTIATE_TEST_SUITE_P(
    Modes, FirstFinish,
    testing::Values(FirstFinishCase{"HumanBeatsTheComputer", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 2, "f", "win place 1"},
                    FirstFinishCase{"ComputerFinishesFirst", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 2, "pf", "loss place 1"},
                    FirstFinishCase{"LocalSeatTwoWins", EM_GAME_TYPE_LUDO, EM_GAME_MODE_LOCAL_MULTI, 3, "pf",
                                    "win place 1 local"},
                    FirstFinishCase{"OnlineTwoPlayers", EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI, 2, "pf",
                                    "loss place 1"},
                    FirstFinishCase{"SnakeComputerWins", EM_GAME_TYPE_SNAKE, EM_GAME_MODE_VS_AI, 4, "pf", "loss place 1"}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct OnlineOrderCase {
    const char* name;
    const char* steps;
    std::vector<std::string> dialog;  // what the result dialog was asked to do, in order
};

class OnlineFourPlayers : public GameEnd, public testing::WithParamInterface<OnlineOrderCase> {};

TEST_P(OnlineFourPlayers, TheMatchGoesOnUntilTwoSeatsHaveFinished) {
    const OnlineOrderCase& c = GetParam();
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI, 4);
    const std::string steps = c.steps;
    // All but the last step are played first, to look at the match between the first finisher and
    // the second.
    play(steps.substr(0, steps.size() - 1));
    EXPECT_FALSE(match()->isResultShown()) << "one seat has finished: play goes on";
    const int stopsBefore = screen->getStopCDCount();
    play(steps.substr(steps.size() - 1));
    EXPECT_EQ(dialog, c.dialog);
    EXPECT_TRUE(match()->isResultShown());
    // The last move stopped the turn timer when it started, the end stops it once more.
    EXPECT_EQ(screen->getStopCDCount() - stopsBefore, 2);
    EXPECT_EQ(match()->throwPoint(0), 0);
}

// Seat 1 is the human. Finishing first, it gets a hidden dialog that is shown when seat 2
// finishes; finishing after one computer, it gets place 2. If seats 2 and 3 both finish before it,
// the result is a loss with place 0.
INSTANTIATE_TEST_SUITE_P(
    Orders, OnlineFourPlayers,
    testing::Values(OnlineOrderCase{"HumanFirst", "ff", {"hidden win place 1", "show hidden"}},
                    OnlineOrderCase{"ComputerThenHuman", "pfppf", {"win place 2"}},
                    OnlineOrderCase{"TwoComputers", "pff", {"loss place 0"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(GameEnd, TheSeatAfterAFinisherGetsOneThrowNoticeOnly) {
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI, 4);
    play("p");
    ASSERT_EQ(match()->getCurPlayerNum(), 2);
    play("f");  // seat 2 finishes first; reaching home would also give it another throw
    EXPECT_EQ(match()->getCurPlayerNum(), 3);
    EXPECT_EQ(notices(3), 1);
    // The log line shows that a second notice was attempted and dropped; the count alone could not
    // tell that from a single attempt.
    EXPECT_TRUE(log_.contains("throw for seat 3 already posted"));
    EXPECT_EQ(notices(2), 1);
    EXPECT_FALSE(match()->isResultShown());
}

TEST_F(GameEnd, ASnakeFinisherPassesTheTurnToTheNextSeatOnly) {
    startMatch(EM_GAME_TYPE_SNAKE, EM_GAME_MODE_ONLINE_MULTI, 4);
    play("p");
    play("f");
    EXPECT_EQ(match()->getCurPlayerNum(), 3) << "seat 3 is not skipped";
    EXPECT_EQ(notices(3), 1);
    EXPECT_EQ(notices(4), 0);
    EXPECT_TRUE(log_.contains("turn already passed to seat 3"));
}

TEST_F(GameEnd, WithoutARegisteredDialogTheOutcomesAreStillRecorded) {
    // Empty hooks replace the recorder set in SetUp, so the match has no dialog to call and the
    // test looks at its own list of outcomes.
    match()->setResultDialogHooks({});
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI, 4);
    play("ff");
    // Two seats finish but one outcome is recorded, the hidden first place.
    ASSERT_EQ(match()->getOutcomes().size(), 1u);
    EXPECT_TRUE(match()->getOutcomes().front().hidden);
    EXPECT_EQ(match()->getOutcomes().front().place, 1);
    EXPECT_TRUE(match()->isResultShown()) << "the hidden first place stands for the dialog";
}

}  // namespace
