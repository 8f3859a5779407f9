// Actions that need a particular kind of node: the progress actions on a
// progress timer, Animate on a sprite; on any other node they log and wait.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ActionTestNodes.h"
#include "engine/actions/Actions.h"
#include "support/EngineFixture.h"

using namespace frond;
using action_tests::addNode;
using action_tests::FakeProgressTimer;
using action_tests::FakeSprite;
using action_tests::now;

namespace {

// Runs progress and sprite-frame actions on fake nodes that record what they are given, then
// compares that record and the end time with worked values. Plain nodes get the same kinds of
// action to show that a mismatch is logged but leaves the timing of the surrounding sequence
// intact.
class TargetInterfacesTest : public testing_support::EngineTest {};

// The online turn countdown: 100 % to 0 in 30 s, then the time-out.
TEST_F(TargetInterfacesTest, CountdownEmptiesTheRingThenTimesOut) {
    FakeProgressTimer* ring = addNode<FakeProgressTimer>(scene());
    double timedOutAt = -1;
    const double start = now();
    ring->runAction(Sequence::create(ProgressFromTo::create(30, 100, 0),
                                     CallFunc::create([&] { timedOutAt = now() - start; })));
    // 900 frames of 1/60 s make 15 s, half the countdown, so the ring should stand at 50.
    for (int i = 0; i < 15 * 60; ++i) step(1.0f / 60);
    EXPECT_NEAR(ring->getPercentage(), 50, 1e-3);
    EXPECT_LT(timedOutAt, 0);
    for (int i = 0; i < 15 * 60; ++i) step(1.0f / 60);
    EXPECT_EQ(ring->getPercentage(), 0);
    EXPECT_NEAR(timedOutAt, 30, 1e-4);
}

TEST_F(TargetInterfacesTest, ProgressToStartsFromThePercentageShown) {
    FakeProgressTimer* ring = addNode<FakeProgressTimer>(scene());
    ring->setPercentage(80);
    ring->runAction(ProgressTo::create(2, 40));
    step(1);
    // Half way from the 80 set before the action ran to 40; a start at 0 or 100 would give 20 or
    // 70.
    EXPECT_NEAR(ring->getPercentage(), 60, 1e-4);
    step(1);
    EXPECT_EQ(ring->getPercentage(), 40);
}

TEST_F(TargetInterfacesTest, ActionsOnTheWrongKindOfNodeLogAndStillTakeTheirTime) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
        const char* logged;
    };
    // Both actions last 0.5 s, the second as two pictures of 0.25 s, so one pair of steps fits
    // either: still running after the first, ended after the second.
    const Case cases[] = {
        {"progress", [] { return ProgressFromTo::create(0.5f, 100, 0); }, "not a progress timer"},
        {"animate", [] { return Animate::create(Animation::create({"a.png", "b.png"}, 0.25f)); },
         "does not show sprite frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        Node* node = addNode(scene());
        bool ended = false;
        node->runAction(Sequence::create(c.make(), CallFunc::create([&] { ended = true; })));
        // Checked before any step, so the message comes from starting the action.
        EXPECT_EQ(log_.count(c.logged), 1);
        step(0.25f);
        EXPECT_FALSE(ended);
        step(0.25f);
        EXPECT_TRUE(ended);
    }
}

// The dice: eighteen rolling frames, then the thrown value, 0.033 s each.
TEST_F(TargetInterfacesTest, DiceAnimationShowsEveryFrameInOrderAndRestsOnTheValue) {
    std::vector<std::string> names;
    for (int i = 1; i <= 18; ++i) names.push_back("DiceFrame_0" + std::to_string(i) + ".png");
    names.push_back("Dice_6.png");
    FakeSprite* dice = addNode<FakeSprite>(scene());
    double endedAt = -1;
    const double start = now();
    dice->runAction(Sequence::create(Animate::create(Animation::create(names, 0.033f)),
                                     CallFunc::create([&] { endedAt = now() - start; })));
    // A picture's 0.033 s is longer than a 1/60 s frame, so none is skipped. The end, due at 0.627
    // s, is noticed in the 38th frame at about 0.633 s, hence the tolerance of one frame below.
    for (int i = 0; i < 60 && endedAt < 0; ++i) step(1.0f / 60);
    EXPECT_EQ(dice->shown, names);
    EXPECT_NEAR(endedAt, 19 * 0.033, 1.0 / 60);
}

TEST_F(TargetInterfacesTest, LoopedAnimationCyclesItsFramesAndEndsOnTheLast) {
    Animation* animation = Animation::create({"a", "b", "c"}, 0.1f, 2);
    FakeSprite* sprite = addNode<FakeSprite>(scene());
    sprite->runAction(Animate::create(animation));
    // Three pictures of 0.1 s played twice take 0.6 s, which is exactly these 12 steps.
    for (int i = 0; i < 12; ++i) step(0.05f);
    EXPECT_EQ(sprite->shown, (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(TargetInterfacesTest, FrameObjectGivenWithTheNameReachesTheSprite) {
    RefPtr<Node> frameObject = Node::create();  // any engine object stands in for a sprite frame
    Animation* animation = Animation::create();
    animation->addFrame("first", frameObject);
    animation->addFrameName("second");
    animation->setDelayPerFrame(0.1f);
    FakeSprite* sprite = addNode<FakeSprite>(scene());
    sprite->runAction(Animate::create(animation));
    step(0.05f);
    EXPECT_EQ(sprite->lastFrameObject, frameObject.get());
    // Brings the time to 0.15 s, inside the second picture. That one was added by name alone, so
    // the sprite must now receive a null object and not keep the first one's.
    step(0.1f);
    EXPECT_EQ(sprite->shown, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(sprite->lastFrameObject, nullptr);
}

// The die runs one Animate again and again; run on another node (or on a new one
// in the place of a node that is gone) it must find that node's kind afresh.
TEST_F(TargetInterfacesTest, ReusedAnimateFollowsTheNodeItIsRunOn) {
    RefPtr<Animate> roll = Animate::create(Animation::create({"a", "b"}, 0.1f));
    auto playOn = [&](Node* node) {
        node->runAction(roll.get());
        for (int i = 0; i < 4; ++i) step(0.05f);
    };
    RefPtr<FakeSprite> first = addNode<FakeSprite>(scene());
    playOn(first.get());
    EXPECT_EQ(first->shown, (std::vector<std::string>{"a", "b"}));

    log_.clear();
    Node* plain = addNode(scene());
    playOn(plain);
    EXPECT_EQ(log_.count("does not show sprite frames"), 1) << "a plain node shows no frames";

    first->removeFromParent();
    first = nullptr;  // gone: a new sprite may take its place in memory
    FakeSprite* second = addNode<FakeSprite>(scene());
    playOn(second);
    EXPECT_EQ(second->shown, (std::vector<std::string>{"a", "b"}));
    log_.clear();
    playOn(second);
    EXPECT_EQ(second->shown, (std::vector<std::string>{"a", "b", "a", "b"})) << "again on the same sprite";
    EXPECT_EQ(log_.count("does not show sprite frames"), 0);
}

}  // namespace
