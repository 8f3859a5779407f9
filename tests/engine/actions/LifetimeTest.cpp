// Actions whose call-back removes (and so frees) their own node, inside every
// kind of composite: nothing after the removal runs and nothing is touched
// after it is freed (the asan build checks the latter).

#include <gtest/gtest.h>

#include <functional>

#include "ActionTestNodes.h"
#include "engine/actions/Actions.h"
#include "engine/actions/ActionManager.h"
#include "support/EngineFixture.h"

using namespace frond;
using action_tests::addNode;
using action_tests::TrackedNode;

namespace {

class LifetimeTest : public testing_support::EngineTest {};

TEST_F(LifetimeTest, CallbackThatFreesItsOwnNodeEndsTheActionSafely) {
    using Wrap = std::function<Action*(Action* removal, Action* after)>;
    struct Case {
        const char* name;
        Wrap wrap;
    };
    const auto delay = [] { return DelayTime::create(0.1f); };
    const Case cases[] = {
        {"sequence", [&](Action* r, Action* a) { return Sequence::create(delay(), r, a); }},
        {"spawn", [&](Action* r, Action* a) { return Spawn::create(Sequence::create(delay(), r), Sequence::create(delay(), a)); }},
        {"repeat", [&](Action* r, Action* a) { return Repeat::create(Sequence::create(delay(), r, a), 3); }},
        {"repeat forever", [&](Action* r, Action* a) { return RepeatForever::create(Sequence::create(delay(), r, a)); }},
        {"eased sequence",
         [&](Action* r, Action* a) { return EaseSineInOut::create(Sequence::create(delay(), r, a, delay())); }},
        {"nested sequences",
         [&](Action* r, Action* a) { return Sequence::create(Sequence::create(delay(), Sequence::create(r)), a); }},
    };
    const std::function<Action*()> removals[] = {
        [] { return CallFuncN::create([](Node* node) { node->removeFromParent(); }); },
        [] { return RemoveSelf::create(); },
    };
    for (const Case& c : cases) {
        for (const auto& makeRemoval : removals) {
            SCOPED_TRACE(c.name);
            bool freed = false;
            bool ranAfter = false;
            TrackedNode* node = addNode<TrackedNode>(scene());
            node->freed = &freed;
            node->runAction(c.wrap(makeRemoval(), CallFunc::create([&] { ranAfter = true; })));
            node->runAction(MoveBy::create(1, Vec2(10, 0)));  // a second action of the same node
            step(1.0f / 60);  // drains the pool: the scene holds the only reference now
            ASSERT_FALSE(freed);
            for (int i = 0; i < 12; ++i) step(1.0f / 60);
            EXPECT_TRUE(freed);
            EXPECT_FALSE(ranAfter);
            EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0u);
        }
    }
}

TEST_F(LifetimeTest, CallbackThatStopsAndRestartsItsOwnSequenceStartsItAfresh) {
    Node* node = addNode(scene());
    int firstCalls = 0;
    int secondCalls = 0;
    RefPtr<Sequence> sequence;
    sequence = Sequence::create(CallFunc::create([&] {
                                    if (++firstCalls == 1) {
                                        node->stopAction(sequence);
                                        node->runAction(sequence);
                                    }
                                }),
                                DelayTime::create(0.1f), CallFunc::create([&] { ++secondCalls; }));
    node->runAction(sequence);
    step(0.1f);  // first call-back restarts the sequence: the rest of this run is dropped
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
    step(0.1f);
    step(0.1f);
    EXPECT_EQ(firstCalls, 2);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A finished action may hold the last reference to another node (a call-back
// keeping it alive); freeing that node stops its actions while the manager is
// still clearing out the finished one.
TEST_F(LifetimeTest, FinishedActionReleasingTheLastReferenceToAnotherNodeIsSafe) {
    bool freed = false;
    TrackedNode* kept = TrackedNode::create();
    kept->freed = &freed;
    kept->runAction(MoveBy::create(5, Vec2(1, 0)));  // never in a scene: paused, but registered
    RefPtr<Node> keeper = kept;
    Node* node = addNode(scene());
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([keeper] {})));
    keeper.reset();
    step(0.05f);  // drains the pool: the call-back holds the only reference
    ASSERT_FALSE(freed);
    step(0.05f);
    EXPECT_TRUE(freed);
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0u);
}

}  // namespace
