// Sequences: call-backs in order at their exact moment, leftover time carried
// from part to part, stopping part-way, and the match's chain of hops that
// reuses the same part objects from one sequence to the next.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ActionTestNodes.h"
#include "engine/actions/Actions.h"
#include "support/EngineFixture.h"

using namespace frond;
using action_tests::addNode;
using action_tests::now;

namespace {

// Drives sequences with hand-picked frame lengths and checks when their call-backs run, where the
// node is by then and what is still running. Most checks rest on a sequence passing unused frame
// time to its next part, so that results depend on the durations and not on how the frames fall.
// The remaining tests cover stopping by tag, a null part, and part objects shared by successive
// sequences.
class SequenceTest : public testing_support::EngineTest {};

struct Call {
    std::string name;
    double time;
    Vec2 position;
};

TEST_F(SequenceTest, CallbacksAfterAJumpRunInOrderAtTheJumpsEnd) {
    // Each length divides the 0.4 s jump evenly (1, 4 and 24 frames), so a frame ends just where
    // the jump does and the clock read in the call-backs can be compared with 0.4.
    const float frameLengths[] = {0.4f, 0.1f, 1.0f / 60};
    for (float dt : frameLengths) {
        SCOPED_TRACE(dt);
        Node* pawn = addNode(scene());
        std::vector<Call> calls;
        pawn->runAction(Sequence::create(
            JumpTo::create(0.4f, Vec2(80, 0), 10, 1),
            CallFunc::create([&] { calls.push_back({"first", now(), pawn->getPosition()}); }),
            CallFuncN::create([&](Node* node) {
                EXPECT_EQ(node, pawn);
                calls.push_back({"second", now(), node->getPosition()});
            }),
            DelayTime::create(0)));
        const double start = now();
        while (calls.empty() && now() - start < 1) step(dt);
        // The loop above stops after the frame that brings the first call, so finding two here
        // also shows that both ran in the same frame.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].name, "first");
        EXPECT_EQ(calls[1].name, "second");
        for (const Call& call : calls) {
            EXPECT_NEAR(call.time - start, 0.4, 1e-6) << call.name;
            EXPECT_EQ(call.position, Vec2(80, 0)) << call.name;
        }
        EXPECT_EQ(pawn->getNumberOfRunningActions(), 0u) << "the closing delay of 0 ends in the same frame";
    }
}

TEST_F(SequenceTest, PartEndingMidFrameHandsTheRestOfTheFrameOn) {
    using Make = std::function<Action*()>;
    struct Case {
        const char* name;
        Make make;  // ends with a 1 s move by (100, 0) after 0.2 s of other parts
        float dt;
        int frames;
        float expectedX;
    };
    const auto move = [] { return MoveBy::create(1, Vec2(100, 0)); };
    // Expected x is 100 times the time left after the first 0.2 s. One 0.5 s frame leaves 0.3 s of
    // the move, so 30; two of 0.15 s leave 0.1 s, so 10. If the leftover were dropped, the
    // single-frame cases would still be at 0.
    const Case cases[] = {
        {"delay then move", [&] { return Sequence::create(DelayTime::create(0.2f), move()); }, 0.5f, 1, 30},
        {"move then move",
         [&] { return Sequence::create(MoveBy::create(0.2f, Vec2(0, 50)), move()); }, 0.15f, 2, 10},
        {"nested sequence",
         [&] {
             return Sequence::create(Sequence::create(DelayTime::create(0.1f), DelayTime::create(0.1f)), move());
         },
         0.5f, 1, 30},
        {"repeat", [&] { return Sequence::create(Repeat::create(DelayTime::create(0.05f), 4), move()); }, 0.5f, 1,
         30},
        {"spawn",
         [&] { return Sequence::create(Spawn::create(DelayTime::create(0.1f), DelayTime::create(0.2f)), move()); },
         0.3f, 1, 10},
        {"eased part", [&] { return Sequence::create(EaseSineIn::create(DelayTime::create(0.2f)), move()); }, 0.25f,
         2, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode(scene());
        node->runAction(c.make());
        for (int i = 0; i < c.frames; ++i) step(c.dt);
        EXPECT_NEAR(node->getPositionX(), c.expectedX, 1e-3);
    }
}

TEST_F(SequenceTest, ChainOfShortPartsEndsAtTheSumOfTheirDurations) {
    // Ten 0.07 s moves take 0.7 s = 42 frames at 60 Hz; a sequence that let
    // each part wait for the next frame would take 50.
    std::vector<Action*> parts;
    for (int i = 0; i < 10; ++i) parts.push_back(MoveBy::create(0.07f, Vec2(1, 0)));
    int endFrame = 0;
    int frame = 0;
    // Reads the frame counter when it runs, not when it is created; the loop counts a frame before
    // stepping it, so the number recorded is that of the frame in progress.
    parts.push_back(CallFunc::create([&] { endFrame = frame; }));
    Node* node = addNode(scene());
    node->runAction(Sequence::create(parts));
    // An end frame of 0 means the call-back has not run yet; the limit of 100 keeps a sequence
    // that never ends from hanging the test.
    while (endFrame == 0 && frame < 100) {
        ++frame;
        step(1.0f / 60);
    }
    EXPECT_EQ(endFrame, 42);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
}

TEST_F(SequenceTest, StoppingASequenceMidWayStopsItsCurrentPartAndWhatFollows) {
    Node* node = addNode(scene());
    bool called = false;
    RefPtr<Sequence> sequence =  // kept: stopping drops the manager's reference
        Sequence::create(MoveBy::create(1, Vec2(100, 0)), CallFunc::create([&] { called = true; }));
    sequence->setTag(5);
    node->runAction(sequence);
    step(0.5f);
    // A plain pointer is enough, as the sequence kept above still holds its parts after the stop.
    // The part's target is checked before and after to show that stopping the sequence reaches the
    // part in progress.
    Action* currentPart = sequence->getPart(0);
    ASSERT_EQ(currentPart->getTarget(), node);
    node->stopActionByTag(5);
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    EXPECT_EQ(currentPart->getTarget(), nullptr);
    // Long enough for the remaining 0.5 s of the move and the call-back, so a sequence still
    // running would show up as x = 100 and a call.
    step(1);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_FALSE(called);
}

TEST_F(SequenceTest, TagsFindAndStopTheRightAction) {
    Node* node = addNode(scene());
    Action* bob = RepeatForever::create(Sequence::create(MoveBy::create(0.5f, Vec2(0, 10)),
                                                         MoveBy::create(0.5f, Vec2(0, -10))));
    bob->setTag(1000);
    Action* fade = FadeOut::create(1);
    node->runAction(bob);
    node->runAction(fade);
    EXPECT_EQ(node->getActionByTag(1000), bob);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    node->stopActionByTag(1000);
    EXPECT_EQ(node->getActionByTag(1000), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(0.5f);
    // Exactly 0, because the bob was stopped before any frame was stepped; the lowered opacity
    // shows that the untagged fade went on alone.
    EXPECT_EQ(node->getPositionY(), 0);
    EXPECT_LT(node->getOpacity(), 255);
}

TEST_F(SequenceTest, NullPartIsLoggedAndLeftOut) {
    Node* node = addNode(scene());
    bool called = false;
    node->runAction(Sequence::create(DelayTime::create(0.2f), nullptr, CallFunc::create([&] { called = true; })));
    // The part number counts from 0, and the message is there before any frame has been stepped.
    EXPECT_TRUE(log_.contains("Sequence: part 1 is null"));
    step(0.2f);
    EXPECT_TRUE(called);
}

// The match moves a pawn square by square: one JumpTo and one call-back object,
// re-initialised and put into a new sequence from inside the previous sequence's
// call-back, while that sequence still has its closing delay to run.
TEST_F(SequenceTest, HopChainReusingThePartsReachesEverySquareOnTime) {
    const std::vector<Vec2> squares = {{50, 0}, {100, 0}, {100, 50}};
    Node* pawn = addNode(scene());
    // The empty target is never used: each hop sets its square first. The references held here
    // keep the three parts alive from one sequence to the next.
    RefPtr<JumpTo> hop = JumpTo::create(0.4f, Vec2(), 10, 1);
    RefPtr<DelayTime> endDelay = DelayTime::create(0);
    // Declared empty and filled in below, since the hop starter and this call-back refer to each
    // other. Both capture by reference, so the starter sees the finished object when it is called.
    RefPtr<CallFuncN> hopDone;
    std::size_t next = 0;
    std::vector<Call> arrivals;
    std::function<void()> moveFront = [&] {
        hop->initWithDuration(0.4f, squares[next], 10, 1);
        // From the second hop on, this runs inside the previous sequence's call-back, so for a
        // moment two sequences share all three parts, and the old one must not disturb the
        // restarted hop when it finishes.
        pawn->runAction(Sequence::create(hop, hopDone, endDelay));
    };
    hopDone = CallFuncN::create([&](Node* node) {
        arrivals.push_back({"hop", now(), node->getPosition()});
        // The index moves on before the next hop reads it, and the size check ends the chain after
        // the third square, which keeps the lookup in range.
        if (++next < squares.size()) moveFront();
    });
    const double start = now();
    moveFront();
    // 2 s in all, while the three hops take 1.2 s, so the extra frames would reveal an unwanted
    // further arrival.
    for (int i = 0; i < 20; ++i) step(0.1f);
    ASSERT_EQ(arrivals.size(), squares.size());
    for (std::size_t i = 0; i < squares.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(arrivals[i].position, squares[i]);
        // Arrivals are due at 0.4, 0.8 and 1.2 s: restarting from the call-back must not cost a
        // frame.
        EXPECT_NEAR(arrivals[i].time - start, 0.4 * static_cast<double>(i + 1), 1e-6);
    }
    EXPECT_EQ(pawn->getNumberOfRunningActions(), 0u);
}

}  // namespace
