// Per-frame cost of running actions: a scene of nodes, each bobbing for ever
// with a move and a scale in sequence, stepped at 60 Hz with no drawing. The
// "node_frame" counter is the time of one node's actions in one frame.

#include <benchmark/benchmark.h>

#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace frond;

namespace {

void BM_ActionsFrame(benchmark::State& state) {
    const int nodeCount = static_cast<int>(state.range(0));
    Director::resetInstance();
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->applyPendingScene();
    for (int i = 0; i < nodeCount; ++i) {
        Node* node = Node::create();
        node->setPosition(static_cast<float>(i % 40) * 18, static_cast<float>(i / 40) * 50);
        scene->addChild(node);
        // Slightly different lengths, so that parts end in different frames.
        const float length = 0.3f + 0.05f * static_cast<float>(i % 7);
        node->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(length, Vec2(10, 5)), ScaleTo::create(length, 1.2f), MoveBy::create(length, Vec2(-10, -5)),
            ScaleTo::create(length, 1.0f))));
    }
    director->step(1.0f / 60);  // drains the pool: the scene and the manager own everything now

    for (auto _ : state) director->step(1.0f / 60);

    state.counters["node_frame"] =
        benchmark::Counter(static_cast<double>(nodeCount), benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
    Director::resetInstance();
}

}  // namespace

// 1,000 nodes is the figure of record; the others show how it scales with the caches.
BENCHMARK(BM_ActionsFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
