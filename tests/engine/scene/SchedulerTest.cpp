// Scheduler: keyed timers, replacement, self-unscheduling, pause and the fast-clock query.

#include <gtest/gtest.h>

#include "engine/scene/Scheduler.h"

#include <memory>

using namespace frond;

namespace {

// Runs a Scheduler of its own in each test, with no Director, and advances it by hand through
// update. A timer belongs to a target and a key, and the tests follow it through firing,
// replacement, pausing and removal, partly from inside the callbacks that update is running at
// that moment. In one update the per-frame callbacks go first, by priority, and the timers after
// them. The later tests cover changes made in the middle of a frame, which must neither skip a
// callback nor start one early.
const int targetA = 0;
// Only the addresses of these two objects are used. Separate objects have separate addresses, so
// the equal values do not make them the same target.
const int targetB = 0;

TEST(SchedulerTest, OneShotFiresOnceAtItsDelay) {
    Scheduler scheduler;
    int calls = 0;
    scheduler.scheduleOnce([&](float) { ++calls; }, &targetA, 0.5f, "once");
    scheduler.update(0.25f);
    EXPECT_EQ(calls, 0);
    scheduler.update(0.25f);
    EXPECT_EQ(calls, 1);
    scheduler.update(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(scheduler.isScheduled("once", &targetA));
}

TEST(SchedulerTest, SchedulingTheSameKeyAgainReplacesTheTimer) {
    Scheduler scheduler;
    std::vector<int> calls;
    scheduler.scheduleOnce([&](float) { calls.push_back(1); }, &targetA, 0.5f, "key");
    scheduler.scheduleOnce([&](float) { calls.push_back(2); }, &targetA, 1.0f, "key");
    scheduler.scheduleOnce([&](float) { calls.push_back(3); }, &targetB, 0.5f, "key");  // other target
    scheduler.update(0.5f);
    scheduler.update(0.5f);
    // At 0.5 s only the other target's timer is due. The first callback is gone with its timer,
    // and its replacement runs at 1.0 s, counted from its own scheduling.
    EXPECT_EQ(calls, (std::vector<int>{3, 2}));
}

TEST(SchedulerTest, IntervalTimerRepeatsTheGivenNumberOfTimes) {
    Scheduler scheduler;
    int calls = 0;
    scheduler.schedule([&](float) { ++calls; }, &targetA, 0.1f, 2, 0.0f, false, "rep");
    // Ten intervals pass, far more than the three runs need, so a fourth run would show.
    for (int i = 0; i < 10; ++i) scheduler.update(0.1f);
    EXPECT_EQ(calls, 3);  // the first run and two repeats
}

TEST(SchedulerTest, ALongFrameRunsAnIntervalTimerOncePerInterval) {
    Scheduler scheduler;
    int calls = 0;
    scheduler.schedule([&](float) { ++calls; }, &targetA, 0.1f, false, "tick");
    scheduler.update(0.35f);
    // 0.35 s holds three whole intervals of 0.1 s; the 0.05 s left over is not enough for a
    // fourth.
    EXPECT_EQ(calls, 3);
}

TEST(SchedulerTest, CallbackMayUnscheduleItselfAndOthers) {
    Scheduler scheduler;
    std::vector<std::string> calls;
    scheduler.schedule(
        [&](float) {
            calls.push_back("self");
            // Both timers are due in this same update. The one scheduled first runs first and
            // removes the other before its turn, so the scheduler must check for removal while it
            // walks through the due timers.
            scheduler.unschedule("self", &targetA);
            scheduler.unschedule("other", &targetA);
        },
        &targetA, 0.1f, false, "self");
    scheduler.schedule([&](float) { calls.push_back("other"); }, &targetA, 0.1f, false, "other");
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
}

TEST(SchedulerTest, CallbackMayRescheduleItsOwnKey) {
    Scheduler scheduler;
    int calls = 0;
    // The type is written out because the lambda names the variable it is stored in, which auto
    // does not allow. It captures by reference, so the variable has to outlive the updates below.
    std::function<void(float)> again = [&](float) {
        ++calls;
        // The key is scheduled again while its own timer is still firing, so ending the old
        // one-shot must not take the new timer with it. The third call schedules nothing, which
        // stops the chain at 3.
        if (calls < 3) scheduler.scheduleOnce(again, &targetA, 0.1f, "again");
    };
    scheduler.scheduleOnce(again, &targetA, 0.1f, "again");
    for (int i = 0; i < 10; ++i) scheduler.update(0.1f);
    EXPECT_EQ(calls, 3);
}

TEST(SchedulerTest, PausedTargetKeepsItsRemainingTime) {
    Scheduler scheduler;
    int calls = 0;
    scheduler.scheduleOnce([&](float) { ++calls; }, &targetA, 1.0f, "wait");
    scheduler.update(0.6f);
    scheduler.pauseTarget(&targetA);
    // The paused 5 s are lost to the timer, which stays at 0.6 s. After resuming, 0.3 s makes 0.9,
    // still short, and the last 0.1 s reaches 1.0.
    scheduler.update(5.0f);
    EXPECT_EQ(calls, 0);
    scheduler.resumeTarget(&targetA);
    scheduler.update(0.3f);
    EXPECT_EQ(calls, 0);
    scheduler.update(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST(SchedulerTest, UpdatesRunInPriorityOrderBeforeTimers) {
    Scheduler scheduler;
    std::vector<std::string> order;
    scheduler.scheduleOnce([&](float) { order.push_back("timer"); }, &targetA, 0, "t");
    scheduler.scheduleUpdate(&targetB, 5, false, [&](float) { order.push_back("late"); });
    scheduler.scheduleUpdate(&targetA, -5, false, [&](float) { order.push_back("early"); });
    scheduler.update(0.016f);
    // The order of registration was timer, late, early, the reverse of what is expected. Even a
    // timer with no delay waits until the updates are done.
    EXPECT_EQ(order, (std::vector<std::string>{"early", "late", "timer"}));
}

TEST(SchedulerTest, TimeToNextEventSeesTheEarliestTimer) {
    Scheduler scheduler;
    EXPECT_EQ(scheduler.timeToNextEvent(), Scheduler::kNoEvent);
    scheduler.scheduleOnce([](float) {}, &targetA, 2.0f, "a");
    scheduler.scheduleOnce([](float) {}, &targetB, 0.75f, "b");
    scheduler.update(0.25f);
    // Of the two timers the one at 0.75 s is nearer, with 0.5 s left after the update. Once its
    // target is paused it no longer counts, and the other's 2.0 - 0.25 = 1.75 s is reported.
    EXPECT_NEAR(scheduler.timeToNextEvent(), 0.5, 1e-9);
    scheduler.pauseTarget(&targetB);
    EXPECT_NEAR(scheduler.timeToNextEvent(), 1.75, 1e-9);
}

TEST(SchedulerTest, SteppingToTheReportedTimeFiresTheTimerExactly) {
    Scheduler scheduler;
    int calls = 0;
    scheduler.scheduleOnce([&](float) { ++calls; }, &targetA, 0.4f, "exact");
    scheduler.update(0.1f);
    // The answer is a double but update takes a float, so the step of about 0.3 s is rounded. The
    // timer must still fire in this step and not be left a tiny remainder short.
    scheduler.update(static_cast<float>(scheduler.timeToNextEvent()));
    EXPECT_EQ(calls, 1);
}

}  // namespace

namespace {

// A call-back holding the last reference to an object whose destruction unschedules again.
struct UnschedulesOnDestruction {
    Scheduler* scheduler;
    // Calls back into the scheduler while that is destroying a callback, so the scheduler's own
    // lists must be in order before it lets a callback go.
    ~UnschedulesOnDestruction() { scheduler->unscheduleAllForTarget(&targetB); }
};

TEST(SchedulerTest, DestroyingARemovedCallbackMayUnscheduleAgain) {
    Scheduler scheduler;
    // The temporary copied from here is destroyed at the end of this statement and already
    // unschedules targetB once. The timer for targetB must therefore be scheduled after this line.
    auto guard = std::make_shared<UnschedulesOnDestruction>(UnschedulesOnDestruction{&scheduler});
    scheduler.scheduleOnce([guard](float) {}, &targetA, 0.1f, "holder");
    scheduler.scheduleOnce([](float) {}, &targetB, 5.0f, "other");
    // From here on only the scheduled callback keeps the object alive.
    guard.reset();
    scheduler.update(0.1f);  // the one-shot ends; destroying it unschedules targetB
    EXPECT_FALSE(scheduler.isScheduled("other", &targetB));
}

}  // namespace

namespace {

TEST(SchedulerTest, UpdatesAddedDuringAFrameStartWithTheNextOneAndSkipNobody) {
    Scheduler scheduler;
    const int first = 0, added = 0, last = 0;
    std::vector<std::string> order;
    scheduler.scheduleUpdate(&first, 0, false, [&](float) {
        order.push_back("first");
        // Without this test the second frame would schedule the same target again.
        if (!scheduler.isUpdateScheduled(&added)) {
            scheduler.scheduleUpdate(&added, 1, false, [&](float) { order.push_back("added"); });
        }
    });
    scheduler.scheduleUpdate(&last, 2, false, [&](float) { order.push_back("last"); });
    scheduler.update(0.016f);
    // The new update's priority of 1 puts it between the running one and the last. It must wait a
    // frame, and its insertion must not make the loop pass over the last one.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "last"}));
    order.clear();
    scheduler.update(0.016f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "added", "last"}));
}

TEST(SchedulerTest, TimerScheduledByAnUpdateCountsFromTheNextFrame) {
    Scheduler scheduler;
    const int owner = 0;
    int fired = 0;
    bool scheduled = false;
    scheduler.scheduleUpdate(&owner, 0, false, [&](float) {
        // Lets the timer be scheduled in the first frame only; scheduling the same key again in
        // later frames would restart its delay.
        if (scheduled) return;
        scheduled = true;
        scheduler.scheduleOnce([&](float) { ++fired; }, &owner, 0.5f, "later");
    });
    scheduler.update(0.5f);  // scheduled at the end of this frame
    EXPECT_EQ(fired, 0);
    scheduler.update(0.25f);
    EXPECT_EQ(fired, 0);
    scheduler.update(0.25f);
    EXPECT_EQ(fired, 1);
}

}  // namespace
