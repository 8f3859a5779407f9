// The waiting overlay of an online match: it blocks every touch for a random 2 to
// 5 seconds of game time, then lets seat 1 throw and goes; time in the background
// does not count.

#include <gtest/gtest.h>

#include <vector>

#include "App/GameApplication.h"
#include "DialogTestSupport.h"
#include "GameUI/Common/WaitDialog.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Event.h"
#include "engine/events/NotificationCenter.h"

using namespace frond;

namespace {

class WaitDialogTest : public dialog_test::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The observer is registered under this fixture, and TearDown removes it by the same
        // pointer. Left in place, it would call into a destroyed fixture.
        NotificationCenter::getInstance()->addObserver(
            this,
            [this](Ref* object) {
                auto* event = dynamic_cast<EventCustom*>(object);
                // The seat arrives as a pointer to int and is copied at once. -1 marks a post
                // without an event or a seat, so a wrong post shows up in the list.
                seatsAllowedToThrow.push_back(event && event->getUserData() ? *static_cast<int*>(event->getUserData()) : -1);
                // Read inside the callback, because only at this moment can the order of posting
                // and leaving the screen be seen.
                overlayWasUpWhenPosted = overlay && overlay->getParent() != nullptr;
            },
            "throw_enable");
    }
    void TearDown() override {
        NotificationCenter::getInstance()->removeAllObservers(this);
        overlay.reset();
        DialogTest::TearDown();
    }

    // The game screen builds an online match: the overlay goes on it at depth 100.
    void startOnlineMatch() {
        overlay = WaitDialog::createInstance();
        ASSERT_TRUE(overlay);
        screen->addChild(overlay.get(), 100);
    }
    bool overlayIsUp() const { return overlay && overlay->getParent() != nullptr; }

    // A counted reference, so the dialog can still be asked for its parent after it has left the
    // screen.
    RefPtr<WaitDialog> overlay;
    std::vector<int> seatsAllowedToThrow;
    bool overlayWasUpWhenPosted = false;
};

TEST_F(WaitDialogTest, BlocksEveryTouchThenLetsSeatOneThrow) {
    startOnlineMatch();
    // Just short of the 2 s minimum, so the overlay must be up whatever wait was drawn.
    advance(1.99f);
    tapAllOverTheScreen();
    EXPECT_EQ(throws, 0);
    EXPECT_EQ(screenTouches, 0);
    EXPECT_TRUE(seatsAllowedToThrow.empty());
    EXPECT_TRUE(overlayIsUp());

    // 1.99 + 3.02 = 5.01 s, past the longest wait, so the test needs no fixed seed.
    advance(3.02f);
    EXPECT_FALSE(overlayIsUp());
    EXPECT_EQ(seatsAllowedToThrow, std::vector<int>{WaitDialog::kFirstSeat});
    EXPECT_TRUE(overlayWasUpWhenPosted) << "the first throw is allowed first, then the overlay goes";
    // The same taps now cause a throw, which shows that the earlier ones were blocked and not
    // merely aimed at nothing.
    tapAllOverTheScreen();
    EXPECT_EQ(throws, 1);
}

TEST_F(WaitDialogTest, WaitsBetweenTwoAndFiveSecondsFromEnteringTheScreen) {
    std::vector<double> waits;
    for (std::uint32_t seed : {1u, 7u, 42u, 2024u, 99999u, 123456789u}) {
        // Seeded before the overlay is made, so its draw comes after the seed.
        random::seed(seed);
        seatsAllowedToThrow.clear();
        startOnlineMatch();
        // The loop below gives up after 6 s, so a dialog that never posts fails the assertion and
        // does not hang the test.
        const double start = Director::getInstance()->getTotalTime();
        while (seatsAllowedToThrow.empty() && Director::getInstance()->getTotalTime() - start < 6.0) step(1.0f / 100);
        ASSERT_EQ(seatsAllowedToThrow.size(), 1u) << "seed " << seed;
        waits.push_back(Director::getInstance()->getTotalTime() - start);
    }
    for (double wait : waits) {
        // The tolerance covers one frame of 0.01 s plus rounding.
        EXPECT_GE(wait, 2.0 - 0.011);
        EXPECT_LT(wait, 5.0 + 0.011);
    }
    EXPECT_NE(*std::min_element(waits.begin(), waits.end()), *std::max_element(waits.begin(), waits.end()))
        << "the wait is drawn anew for every match";
}

TEST_F(WaitDialogTest, TimeInTheBackgroundDoesNotCount) {
    GameApplication app;
    startOnlineMatch();
    advance(1.0f);
    app.applicationDidEnterBackground();
    advance(30.0f);  // frames the stopped loop skips
    EXPECT_TRUE(overlayIsUp());
    EXPECT_TRUE(seatsAllowedToThrow.empty());
    app.applicationWillEnterForeground();
    // 1.0 + 0.95 = 1.95 s of game time, still under the minimum. Had the 30 s counted, the overlay
    // would be long gone.
    advance(0.95f);  // the wait is at least 2 s of game time
    EXPECT_TRUE(overlayIsUp());
    // Now 5.05 s in all, past the longest wait.
    advance(3.1f);
    EXPECT_FALSE(overlayIsUp());
    EXPECT_EQ(seatsAllowedToThrow, std::vector<int>{WaitDialog::kFirstSeat});
}

}  // namespace
