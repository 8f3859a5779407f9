// The glide and fling interpolator on the game clock: where a scroll stands at
// chosen moments, the early end that jumps to the target, and flings that slow
// down inside their bounds.

#include <gtest/gtest.h>

#include <cmath>

#include "Widget/Scroller.h"
#include "engine/base/RefPtr.h"
#include "support/EngineFixture.h"

using namespace frond;

namespace {

// Moves the game clock by hand and checks where a scroll stands after each move. A test starts a
// glide or a fling, then calls after, which runs one frame and asks the scroller for its new
// place. The answer is true while there is something to report, and the call that ends the scroll
// still returns true. Times passed to after add up, since they are frame lengths and not moments
// since the start.
class ScrollerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scroller = Scroller::make();
    }
    // Lets `ms` of game time pass in one frame, then asks the scroller where it stands.
    bool after(int ms) {
        step(static_cast<float>(ms) / 1000.0f);
        return scroller->computeScrollOffset();
    }
    RefPtr<Scroller> scroller;
};

TEST_F(ScrollerTest, TheEasingCurveRunsFromZeroToOne) {
    scroller->startScroll(0, 0, 100, 0, 1000);
    EXPECT_NEAR(scroller->viscousFluid(0), 0.0f, 1e-6);
    EXPECT_NEAR(scroller->viscousFluid(1), 1.0f, 1e-6);
    float previous = 0;
    for (int i = 1; i <= 20; ++i) {
        const float f = scroller->viscousFluid(i / 20.0f);
        EXPECT_GT(f, previous) << "the curve rises everywhere";
        previous = f;
    }
}

struct GlideMoment {
    int atMs;        // since the glide started
    float expectX;   // where it stands then
    bool finished;
};

TEST_F(ScrollerTest, AOneSecondGlideEasesThenJumpsToItsEnd300MsEarly) {
    scroller->startScroll(100, 50, -400, 0, 1000);
    // Eased positions (start + delta * curve, rounded), then the end at 700 ms.
    const GlideMoment moments[] = {{0, 100, false}, {100, 0, false}, {400, -272, false}, {699, -298, false},
                                   {700, -300, true}};
    int now = 0;
    for (const GlideMoment& m : moments) {
        SCOPED_TRACE(m.atMs);
        // The moments count from the start, so only the gaps are stepped: 0, 100, 300, 299 and 1
        // ms.
        ASSERT_TRUE(after(m.atMs - now));
        now = m.atMs;
        EXPECT_EQ(scroller->getCurrX(), m.expectX);
        EXPECT_EQ(scroller->getCurrY(), 50);
        EXPECT_EQ(scroller->isFinished(), m.finished);
    }
    EXPECT_FALSE(after(16)) << "a finished glide reports nothing more";
}

TEST_F(ScrollerTest, AGlideOf300MsOrLessEndsAtTheFirstUpdate) {
    // With 300 ms taken off, no time is left, so even a frame of zero length reaches the end.
    for (int duration : {0, 250, 300}) {
        SCOPED_TRACE(duration);
        scroller->startScroll(10, 10, 30, -20, duration);
        ASSERT_TRUE(after(0));
        EXPECT_TRUE(scroller->isFinished());
        EXPECT_EQ(scroller->getCurrX(), 40);
        EXPECT_EQ(scroller->getCurrY(), -10);
    }
}

TEST_F(ScrollerTest, AFlingWithoutSpeedEndsWhereItStarts) {
    scroller->fling(42, 7, 0, 0, -1000, 1000, -1000, 1000);
    EXPECT_EQ(scroller->getDuration(), 0);
    ASSERT_TRUE(after(0));
    EXPECT_EQ(scroller->getCurrX(), 42);
    EXPECT_EQ(scroller->getCurrY(), 7);
    EXPECT_TRUE(scroller->isFinished());
}

TEST_F(ScrollerTest, AFlingSlowsDownAndStopsAtItsBound) {
    // 1200 points per second to the right: it would travel about 777 points.
    scroller->fling(0, 0, 1200, 0, -500, 500, 0, 0);
    EXPECT_EQ(scroller->getDuration(), static_cast<int>(1200 * 1000 / Scroller::kDeceleration));
    EXPECT_EQ(scroller->getFinalX(), 500) << "the end is kept inside the bounds";
    float previous = 0, previousStep = 1e9f;
    for (int ms = 100; ms < scroller->getDuration() - Scroller::kEarlyEndMs; ms += 100) {
        ASSERT_TRUE(after(100));
        const float moved = scroller->getCurrX() - previous;
        EXPECT_GE(moved, 0);
        // Once the bound holds x at 500 the steps become 0, and a strict "slower" check would fail
        // on 0 against 0.
        if (scroller->getCurrX() < 500) {
            EXPECT_LT(moved, previousStep) << "slower at " << ms << " ms";
        }
        previous = scroller->getCurrX();
        previousStep = moved;
        EXPECT_LE(scroller->getCurrX(), 500);
    }
    // The loop stops less than one 100 ms step short of the early end, so this frame surely
    // crosses it.
    ASSERT_TRUE(after(Scroller::kEarlyEndMs));
    EXPECT_EQ(scroller->getCurrX(), 500);
    EXPECT_TRUE(scroller->isFinished());
}

TEST_F(ScrollerTest, AbortingJumpsToTheEnd) {
    scroller->startScroll(0, 0, 0, 300, 1000);
    ASSERT_TRUE(after(100));
    scroller->abortAnimation();
    EXPECT_EQ(scroller->getCurrY(), 300);
    EXPECT_FALSE(scroller->computeScrollOffset());
}

TEST_F(ScrollerTest, AMovedEndAndAnExtendedDurationKeepTheGlideGoing) {
    scroller->startScroll(0, 0, 100, 0, 1000);
    ASSERT_TRUE(after(650));
    scroller->setFinalX(200);
    // The extension counts from now, not from the old end: 650 ms passed + 1000 = 1650.
    scroller->extendDuration(1000);
    EXPECT_EQ(scroller->getDuration(), 1650);
    // 990 ms in all: past the old early end at 700, but before the new one at 1350.
    ASSERT_TRUE(after(340));
    EXPECT_FALSE(scroller->isFinished());
    EXPECT_LT(scroller->getCurrX(), 200);
    ASSERT_TRUE(after(1000));
    EXPECT_EQ(scroller->getCurrX(), 200);
}

}  // namespace
