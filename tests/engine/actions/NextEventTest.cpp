// The fast-clock query: every action answers the time to its next discrete
// moment, and a fast clock lands on each of them in one frame.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ActionTestNodes.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scheduler.h"
#include "support/EngineFixture.h"

using namespace frond;
using action_tests::addNode;
using action_tests::now;

namespace {

// Checks how long each action says it is until its next discrete moment, and that the fast clock
// moves from one such moment to the next. The first test runs a table of actions through chosen
// frames, then compares each answer with a worked figure and with the scheduler's own answer. The
// second leaves the frame length to the Director and reads the clock from inside the call-backs.
class NextEventTest : public testing_support::EngineTest {};

TEST_F(NextEventTest, EachActionAnswersTheTimeToItsNextMoment) {
    const auto delay = [](float s) { return DelayTime::create(s); };
    const auto call = [] { return CallFunc::create([] {}); };
    const auto move = [](float s) { return MoveBy::create(s, Vec2(10, 0)); };
    struct Case {
        const char* name;
        // A maker rather than a finished action: stepping an earlier case drains the pool, which
        // would free actions created together with the table.
        std::function<Action*()> make;
        std::vector<float> frames;  // stepped before asking
        double expected;
    };
    // Each expected value is what is left after the frames. Repeating a 0.4 s delay for 0.5 s
    // leaves 0.1 s spent in the second repetition, so 0.3 s to go; a spawn of 0.3 s and 1 s parts
    // after 0.4 s has only the longer one left, so 0.6 s.
    const Case cases[] = {
        {"delay", [&] { return delay(1); }, {0.25f}, 0.75},
        {"call-back not yet run", [&] { return call(); }, {}, 0},
        {"sequence: its first part", [&] { return Sequence::create(delay(0.5f), call(), move(1)); }, {0.2f}, 0.3},
        {"sequence: the part after the call-back",
         [&] { return Sequence::create(delay(0.5f), call(), move(1)); }, {0.2f, 0.3f}, 1.0},
        {"sequence starting with a call-back", [&] { return Sequence::create(call(), delay(1)); }, {}, 0},
        {"nested sequence: the inner part",
         [&] { return Sequence::create(Sequence::create(delay(0.1f), delay(0.2f)), call()); }, {0.15f}, 0.15},
        {"spawn: its earliest part", [&] { return Spawn::create(delay(0.3f), move(1)); }, {0.1f}, 0.2},
        {"spawn: the part left", [&] { return Spawn::create(delay(0.3f), move(1)); }, {0.4f}, 0.6},
        {"repeat: the current repetition", [&] { return Repeat::create(delay(0.4f), 3); }, {0.5f}, 0.3},
        {"repeat of a sequence", [&] { return Repeat::create(Sequence::create(delay(0.2f), call()), 2); }, {0.3f},
         0.1},
        {"repeat forever", [&] { return RepeatForever::create(delay(0.25f)); }, {0.6f}, 0.15},
        {"repeat forever of a sequence",
         [&] { return RepeatForever::create(Sequence::create(delay(0.2f), call())); }, {0.3f}, 0.1},
        {"repeat forever of an instant", [&] { return RepeatForever::create(call()); }, {0.1f}, Action::kNoEvent},
        {"eased move: its end", [&] { return EaseSineIn::create(move(1)); }, {0.25f}, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode(scene());
        Action* action = c.make();
        node->runAction(action);
        for (float dt : c.frames) step(dt);
        if (c.expected == Action::kNoEvent) {
            EXPECT_EQ(action->timeToNextEvent(), Action::kNoEvent);
        } else {
            EXPECT_NEAR(action->timeToNextEvent(), c.expected, 1e-6);
        }
        // The two agree exactly only while this action is the sole source of events, which is why
        // each case stops its actions before the next begins.
        EXPECT_EQ(Director::getInstance()->getScheduler()->timeToNextEvent(), action->timeToNextEvent());
        node->stopAllActions();
    }
}

TEST_F(NextEventTest, FastClockLandsOnEachMomentOfASequenceInOneFrame) {
    Director* director = Director::getInstance();
    director->setClockMode(Director::ClockMode::Fast);
    Node* pawn = addNode(scene());
    std::vector<double> calls;
    const double start = now();
    const auto record = [&] { calls.push_back(now() - start); };
    pawn->runAction(Sequence::create(JumpTo::create(0.4f, Vec2(60, 0), 10, 1), CallFunc::create(record),
                                     DelayTime::create(0.2f), CallFunc::create(record), DelayTime::create(0)));
    // No time is passed in, so the advance comes from the fast clock: this frame goes 0.4 s to the
    // end of the jump, the next one 0.2 s to the end of the delay.
    director->mainLoop(0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0], 0.4, 1e-6);
    EXPECT_EQ(pawn->getPosition(), Vec2(60, 0));
    director->mainLoop(0);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NEAR(calls[1], 0.6, 1e-6);
    // The closing delay of 0 ends in the frame of the second call-back and needs no third one.
    EXPECT_EQ(pawn->getNumberOfRunningActions(), 0u);
}

}  // namespace
