// The online turn rings: made from the panel's ring picture on first use,
// emptied in 30 s, restarted by a second turn notice, stopped when the move
// starts, and the human's time-out leaving the match; the seconds shown beside
// the ring and its urgent last five. Other modes have none.

#include <gtest/gtest.h>

#include <algorithm>

#include "GameScreenFixture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"

using game_screen_testing::GameScreenTest;

namespace {

// Plays online turns in game time and reads the countdown of the seat whose turn it is. A test
// first calls startOnline(), which leaves seat 1 able to throw with its ring just started; it then
// posts turn notices or taps the dice and pawns, and advances the clock to a chosen moment. The
// seat helpers turn a seat into a timer index and look the ring or label up again on each call.
// The last tests cover the modes without a countdown and the creation of rings by index.
class OnlineCountdown : public GameScreenTest {
protected:
    // An online two-player Ludo match after the waiting overlay: seat 1 may throw.
    void startOnline(EM_GAME_TYPE type = EM_GAME_TYPE_LUDO) {
        startMatch(type, EM_GAME_MODE_ONLINE_MULTI, 2);
        ASSERT_TRUE(advanceUntil([&] { return screen->getThrowButtonForSeat(1)->isEnabled(); }, 6));
    }
    frond::ProgressTimer* ringOfSeat(int seat) { return screen->getCountdown().findTimer(screen->timerIndexForSeat(seat)); }
    frond::Label* secondsOfSeat(int seat) {
        return screen->getCountdown().findSecondsLabel(screen->timerIndexForSeat(seat));
    }
    // The ring is dereferenced only after isUrgent() has answered true, so a seat that has no ring
    // yet gives false here.
    bool urgentLook(int seat) {
        return screen->getCountdown().isUrgent(screen->timerIndexForSeat(seat)) &&
               showsFrame(ringOfSeat(seat)->getSprite(), TurnCountdown::kUrgentRingFrame);
    }
};

struct SecondsCase {
    float at;  // seconds since the turn began
    const char* shown;
    bool urgent;
};

// The number shown is the time left rounded up: at 1.05 s there are 28.95 s left, shown as 29. At
// 24.9 s the 5.1 s left still read 6 and calm, while at 25.05 s the 4.95 s left read 5 and urgent.
// Most samples stand a little off a whole second, so that a frame more or less does not change the
// answer.
TEST_F(OnlineCountdown, TheRingCountsTheWholeSecondsDownAndTurnsUrgentForTheLastFive) {
    startOnline();
    post("throw_enable", 1);  // a fresh 30 s from now
    frond::Label* seconds = secondsOfSeat(1);
    ASSERT_NE(seconds, nullptr);
    EXPECT_EQ(seconds->getName(), "turnSeconds1");
    EXPECT_TRUE(seconds->isVisible());
    // Taken right after the fresh notice, while the ring is calm, because the beat changes the
    // scale later on.
    const frond::Vec2 laidOut(ringOfSeat(1)->getScaleX(), ringOfSeat(1)->getScaleY());
    const SecondsCase cases[] = {{0, "30", false},   {0.5f, "30", false}, {1.05f, "29", false}, {15.05f, "15", false},
                                 {24.9f, "6", false}, {25.05f, "5", true}, {27.05f, "3", true},   {29.5f, "1", true}};
    float now = 0;
    for (const SecondsCase& c : cases) {
        // The cases hold times since the notice and advance() takes a duration, so the table must
        // stay in ascending order.
        advance(c.at - now);
        now = c.at;
        EXPECT_EQ(seconds->getString(), c.shown) << "at " << c.at << " s";
        EXPECT_EQ(urgentLook(1), c.urgent) << "at " << c.at << " s";
        EXPECT_TRUE(showsFrame(ringOfSeat(1)->getSprite(), c.urgent ? TurnCountdown::kUrgentRingFrame
                                                                    : TurnCountdown::kCalmRingFrame));
    }
    // Urgent: the ring beats (it is not at its laid-out size all the time); the turn is not over yet.
    float largest = 0;
    // Eighteen frames are 0.3 s, from 29.5 s to about 29.8 s, which stays short of the time-out.
    // The largest scale is kept because a single frame may catch the ring at its laid-out size.
    for (int i = 0; i < 18; ++i) {
        step(1.0f / 60);
        largest = std::max(largest, ringOfSeat(1)->getScaleX() / laidOut.x);
    }
    EXPECT_GT(largest, 1.05f);
    EXPECT_TRUE(match()->getIsRunning());
    // A new turn notice starts calm again, at its laid-out size.
    post("throw_enable", 1);
    // No frame is stepped after the notice: the reset has to happen while the notice is being
    // handled.
    EXPECT_EQ(seconds->getString(), "30");
    EXPECT_FALSE(urgentLook(1));
    EXPECT_FLOAT_EQ(ringOfSeat(1)->getScaleX(), laidOut.x);
    EXPECT_FLOAT_EQ(ringOfSeat(1)->getScaleY(), laidOut.y);
}

TEST_F(OnlineCountdown, TheSecondsGoWithTheRingWhenTheMoveStarts) {
    startOnline();
    place(pawn(1, 1), 10);
    place(pawn(1, 2), 20);
    // Leaves about 4 s of the turn, and the wait for the choice below takes 2 s at most, so the
    // time-out cannot strike first.
    advance(26);  // into the urgent seconds
    ASSERT_TRUE(urgentLook(1));
    tap(screen->getThrowButtonForSeat(1));
    ASSERT_TRUE(advanceUntil([&] { return match()->isAwaitingChoice(); }, 2));
    tap(pawn(1, 1));
    EXPECT_FALSE(secondsOfSeat(1)->isVisible());
    EXPECT_FALSE(urgentLook(1));
    EXPECT_EQ(secondsOfSeat(1)->getNumberOfRunningActions(), 0u);
}

TEST_F(OnlineCountdown, TheHumansRingTakesThePictureItsPlaceAndRunsThirtySeconds) {
    startOnline();
    frond::ProgressTimer* ring = ringOfSeat(1);
    ASSERT_NE(ring, nullptr);
    // Timer indexes count from 0 while panel and sprite names count from 1, so index 0 belongs to
    // panel 1.
    EXPECT_EQ(screen->timerIndexForSeat(1), 0) << "four-player arrangement: panel 1";
    EXPECT_TRUE(ring->isVisible());
    EXPECT_TRUE(ring->isReverseDirection());
    EXPECT_EQ(ring->getType(), frond::ProgressTimer::Type::Radial);
    EXPECT_EQ(ring->getName(), "timeLimitedCover1Sprite");
    EXPECT_EQ(ring->getParent(), screen->findDescendantByName("panel1Node"));
    // A tolerance is needed since a frame may already have run between the notice and the end of
    // startOnline().
    EXPECT_NEAR(ring->getPercentage(), 100, 1);
    advance(15);
    EXPECT_NEAR(ring->getPercentage(), 50, 1);
}

TEST_F(OnlineCountdown, ASecondThrowNoticeForTheSameSeatStartsAFreshThirtySeconds) {
    startOnline();
    frond::ProgressTimer* ring = ringOfSeat(1);
    ASSERT_NE(ring, nullptr);
    advance(20);
    // 10 of the 30 s are left, a third of the ring.
    EXPECT_NEAR(ring->getPercentage(), 33.3, 1);
    post("throw_enable", 1);
    EXPECT_EQ(ringOfSeat(1), ring) << "the same ring";
    EXPECT_FLOAT_EQ(ring->getPercentage(), 100);
    EXPECT_TRUE(screen->getThrowButtonForSeat(1)->isEnabled());
    // The first countdown would have struck at 30 s; only the new one counts.
    advance(15);
    EXPECT_TRUE(match()->getIsRunning());
    EXPECT_NEAR(ring->getPercentage(), 50, 1);
    // 30.5 s after the second notice, so this time the new countdown has run out.
    advance(15.5f);
    EXPECT_FALSE(match()->getIsRunning());
}

TEST_F(OnlineCountdown, WhenTheHumanLetsTheRingRunOutTheMatchIsLeft) {
    startOnline();
    advance(29.5f);
    EXPECT_TRUE(match()->getIsRunning());
    advance(1);
    EXPECT_FALSE(match()->getIsRunning()) << "the match is cleared";
    step(1.0f / 60);  // the scene change takes effect
    EXPECT_TRUE(sceneHasLeftTheMatch());
}

// A throw does not restart the clock: 5 + 1 + 23.5 = 29.5 s after the turn began the match still
// runs, and one second later it is over.
TEST_F(OnlineCountdown, ThrowingWithoutChoosingAPawnStillTimesOut) {
    startOnline();
    // Two pawns out: every throw offers a choice, which the human never makes.
    place(pawn(1, 1), 10);
    place(pawn(1, 2), 20);
    advance(5);
    tap(screen->getThrowButtonForSeat(1));
    advance(1);
    ASSERT_TRUE(match()->isAwaitingChoice());
    EXPECT_TRUE(ringOfSeat(1)->isVisible()) << "the ring keeps running while the player chooses";
    advance(23.5f);
    EXPECT_TRUE(match()->getIsRunning());
    advance(1);
    EXPECT_FALSE(match()->getIsRunning());
}

TEST_F(OnlineCountdown, TheStartOfTheMoveStopsTheRing) {
    startOnline();
    place(pawn(1, 1), 10);
    place(pawn(1, 2), 20);
    tap(screen->getThrowButtonForSeat(1));
    advance(1);
    ASSERT_TRUE(match()->isAwaitingChoice());
    tap(pawn(1, 1));
    // A stopped ring is hidden, not removed, so it can still be looked up after the move has
    // started.
    frond::ProgressTimer* ring = ringOfSeat(1);
    EXPECT_FALSE(ring->isVisible());
    EXPECT_EQ(ring->getNumberOfRunningActions(), 0u) << "a stopped ring cannot time out";
}

TEST_F(OnlineCountdown, AComputerRingRunsWithoutATimeOut) {
    startOnline();
    // Posting the notice directly spares the test from playing seat 1's turn to reach the computer
    // in seat 3.
    post("ai_throw", 3);
    frond::ProgressTimer* ring = ringOfSeat(3);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getName(), "timeLimitedCover3Sprite");
    EXPECT_EQ(ring->getNumberOfRunningActions(), 1u);
}

TEST_F(OnlineCountdown, OnTheTwoPlayerSnakeScreenTheRingsArePanelFivesAndSixs) {
    startOnline(EM_GAME_TYPE_SNAKE);
    EXPECT_EQ(screen->timerIndexForSeat(1), 4);
    EXPECT_EQ(screen->timerIndexForSeat(3), 5);
    ASSERT_NE(ringOfSeat(1), nullptr);
    EXPECT_EQ(ringOfSeat(1)->getName(), "timeLimitedCover5Sprite");
}

struct QuietCase {
    const char* name;
    EM_GAME_MODE mode;
};

class NoCountdown : public GameScreenTest, public testing::WithParamInterface<QuietCase> {};

TEST_P(NoCountdown, ATurnShowsNoRingAndNeverTimesOut) {
    startMatch(EM_GAME_TYPE_LUDO, GetParam().mode, 2);
    // Twice the length of an online turn, with nobody touching the screen.
    advance(60);
    EXPECT_TRUE(match()->getIsRunning());
    for (int i = 0; i < GameLayer::kPanelCount; ++i) EXPECT_EQ(screen->getCountdown().findTimer(i), nullptr);
}

// The generator's result becomes part of the test name, so each case name must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Modes, NoCountdown,
                         testing::Values(QuietCase{"AgainstTheComputer", EM_GAME_MODE_VS_AI},
                                         QuietCase{"Local", EM_GAME_MODE_LOCAL_MULTI}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Valid indexes run from 0 to 5. Unlike findTimer(), which only looks, getProgressTimer() makes
// the ring when there is none, even in a match against the computer, and hands it back full and
// visible on each call. The percentage and visibility are spoiled in between so that this reset
// shows.
TEST_F(GameScreenTest, RingsOutOfRangeOrWithoutAPictureAreNone) {
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 2);
    EXPECT_EQ(screen->getProgressTimer(-1), nullptr);
    EXPECT_EQ(screen->getProgressTimer(6), nullptr);
    frond::ProgressTimer* ring = screen->getProgressTimer(2);
    ASSERT_NE(ring, nullptr);
    ring->setPercentage(40);
    ring->setVisible(false);
    EXPECT_EQ(screen->getProgressTimer(2), ring) << "made once";
    EXPECT_FLOAT_EQ(ring->getPercentage(), 100);
    EXPECT_TRUE(ring->isVisible());
}

}  // namespace
