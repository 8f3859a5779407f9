// The dice history panel over a running match: it shows each seat's last throws
// and how often each value came up, follows the match while open, and never
// takes a throw away from a seat — a tap outside the panel closes it and still
// reaches the throw button beneath.

#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "GameUI/BaseLayer/DiceHistoryDialog.h"
#include "Scene/SceneManager.h"

using game_screen_testing::GameScreenTest;

namespace {

class DiceHistory : public GameScreenTest {
protected:
    DiceHistoryDialog* panel() const { return SceneManager::getInstance()->isNodeAlreadyAdded<DiceHistoryDialog>(); }
    std::string text(const std::string& name) const {
        auto* label = dynamic_cast<frond::Label*>(panel() ? panel()->findDescendantByName(name) : nullptr);
        return label ? label->getString() : "<no " + name + ">";
    }
    // Taps the current seat's throw button, picks the first offered pawn when asked,
    // and waits until the next throw is awaited.
    void throwOnce() {
        ASSERT_TRUE(advanceUntil([&] { return match()->isAwaitingThrow(); }));
        tap(screen->getThrowButtonForSeat(match()->getCurPlayerNum()));
        auto done = [&] { return match()->isAwaitingThrow() || match()->isAwaitingChoice(); };
        ASSERT_TRUE(advanceUntil(done));
        if (match()->isAwaitingChoice()) tap(match()->getMovableCells().front());
        ASSERT_TRUE(advanceUntil([&] { return match()->isAwaitingThrow(); }));
    }
    std::string expectedThrows(int seat) const {
        std::string out;
        for (int v : match()->getJournal().lastThrows(seat, DiceHistoryDialog::kLastThrows)) {
            out += (out.empty() ? "" : "  ") + std::to_string(v);
        }
        return out.empty() ? "-" : out;
    }
};

TEST_F(DiceHistory, ShowsEachSeatsLastThrowsAndTheCountOfEachValue) {
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_LOCAL_MULTI, 2);
    for (int i = 0; i < 6; ++i) throwOnce();
    tap(named("diceHistoryControl"));
    step(1.0f / 60);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(text("seat1NameLabel"), "P1");
    EXPECT_EQ(text("seat1ThrowsLabel"), expectedThrows(1));
    EXPECT_EQ(text("seat3ThrowsLabel"), expectedThrows(3));
    EXPECT_FALSE(panel()->findDescendantByName("seat2RowNode")->isVisible()) << "seat 2 is empty";
    int counted = 0;
    for (int v = 1; v <= 6; ++v) counted += std::stoi(text("count" + std::to_string(v) + "Label"));
    EXPECT_EQ(counted, match()->getJournal().throwCount());
    EXPECT_NE(text("bonusLabel").find("entering value more often after every miss"), std::string::npos);
}

TEST_F(DiceHistory, ATapOutsideClosesItAndStillThrows) {
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 2);
    ASSERT_TRUE(advanceUntil([&] { return match()->isAwaitingThrow() && match()->getCurPlayerNum() == 1; }));
    tap(named("diceHistoryControl"));
    advance(0.6f);  // the panel has slid in
    ASSERT_NE(panel(), nullptr);
    const int throws = match()->getJournal().throwCount();
    tap(screen->getThrowButtonForSeat(1));  // below the panel
    EXPECT_EQ(match()->getJournal().throwCount(), throws + 1) << "the tap reached the throw button";
    step(1.0f / 60);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(DiceHistory, ItsCloseButtonClosesItAndTheMatchGoesOnWhileItIsOpen) {
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4);
    // Seat 1 throws until the turn passes; then the three computer seats play on beneath the open panel.
    do {
        throwOnce();
    } while (match()->getCurPlayerNum() == 1);
    const int throws = match()->getJournal().throwCount();
    tap(named("diceHistoryControl"));
    step(1.0f / 60);
    ASSERT_NE(panel(), nullptr);
    ASSERT_TRUE(advanceUntil([&] { return match()->getJournal().throwCount() >= throws + 2; }, 20));
    advance(0.3f);  // the panel's refresh
    EXPECT_EQ(text("seat2ThrowsLabel"), expectedThrows(2));
    tap(panel()->findDescendantByName("closeButton"));
    step(1.0f / 60);
    EXPECT_EQ(panel(), nullptr);
}

}  // namespace
