// Spawn and repeats: a spawn lasts as long as its longest part, a repeat runs
// its count (several times in one long frame if need be), a forever repeat
// never ends.

#include <gtest/gtest.h>

#include <vector>

#include "ActionTestNodes.h"
#include "engine/actions/Actions.h"
#include "support/EngineFixture.h"

using namespace frond;
using action_tests::addNode;
using action_tests::now;

namespace {

class SpawnRepeatTest : public testing_support::EngineTest {};

// The match's way back for a captured pawn: a move side by side with a swell and shrink.
TEST_F(SpawnRepeatTest, SpawnEndsWithItsLongestPart) {
    Node* pawn = addNode(scene(), Vec2(300, 300));
    ScaleBy* swell = ScaleBy::create(0.25f, 1.2f);
    double endedAt = -1;
    const double start = now();
    pawn->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.2f, Vec2(0, 0)), Sequence::create(swell, swell->reverse())),
        CallFunc::create([&] { endedAt = now() - start; })));
    step(0.1f);
    step(0.1f);
    EXPECT_EQ(pawn->getPosition(), Vec2(0, 0));
    EXPECT_LT(endedAt, 0);
    step(0.1f);
    step(0.1f);
    EXPECT_LT(endedAt, 0);
    step(0.1f);
    EXPECT_NEAR(endedAt, 0.5, 1e-6);
    EXPECT_NEAR(pawn->getScale(), 1, 1e-6);
}

TEST_F(SpawnRepeatTest, RepeatRunsItsCountOnTimeAndThenEnds) {
    struct Case {
        const char* name;
        float dt;
        int frames;
    };
    const Case cases[] = {{"0.05 s frames", 0.05f, 20}, {"one long frame", 1.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode(scene());
        std::vector<double> runs;
        const double start = now();
        Repeat* repeat = Repeat::create(
            Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { runs.push_back(now() - start); })), 3);
        node->runAction(repeat);
        for (int i = 0; i < c.frames; ++i) step(c.dt);
        ASSERT_EQ(runs.size(), 3u);
        if (c.frames > 1) {
            EXPECT_NEAR(runs[0], 0.25, 1e-6);
            EXPECT_NEAR(runs[1], 0.5, 1e-6);
            EXPECT_NEAR(runs[2], 0.75, 1e-6);
        }
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(SpawnRepeatTest, RepeatOfZeroTimesEndsWithoutRunningItsAction) {
    Node* node = addNode(scene());
    int runs = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++runs; }), 0));
    step(0.1f);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SpawnRepeatTest, RepeatForeverNeverEnds) {
    Node* node = addNode(scene());
    int runs = 0;
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++runs; }))));
    for (int i = 0; i < 1000; ++i) step(0.1f);
    EXPECT_EQ(runs, 1000);
    step(1.0f);  // a long frame runs every repetition it spans
    EXPECT_EQ(runs, 1010);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// The floating bob: four eased 0.5 s moves, over and over, around the start.
TEST_F(SpawnRepeatTest, RepeatedBobKeepsItsShapeCycleAfterCycle) {
    Node* node = addNode(scene(), Vec2(100, 200));
    node->runAction(RepeatForever::create(Sequence::create(EaseSineOut::create(MoveBy::create(0.5f, Vec2(0, 10))),
                                                           EaseSineIn::create(MoveBy::create(0.5f, Vec2(0, -10))),
                                                           EaseSineOut::create(MoveBy::create(0.5f, Vec2(0, -10))),
                                                           EaseSineIn::create(MoveBy::create(0.5f, Vec2(0, 10))))));
    const float expected[] = {210, 200, 190, 200};  // at each half second of the cycle
    for (int cycle = 0; cycle < 5; ++cycle) {
        for (float y : expected) {
            for (int i = 0; i < 30; ++i) step(1.0f / 60);
            EXPECT_NEAR(node->getPositionY(), y, 1e-3) << "cycle " << cycle;
        }
    }
}

TEST_F(SpawnRepeatTest, ForeverRepeatedInstantRunsOncePerFrame) {
    Node* node = addNode(scene());
    int runs = 0;
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++runs; })));
    step(0.1f);
    step(0.1f);
    EXPECT_EQ(runs, 2);
}

}  // namespace
