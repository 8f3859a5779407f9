// Interval actions on their own: exact arrival with any frame length, the jump
// arc, the spline through its points, the ease curves, reversal and reuse.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "ActionTestNodes.h"
#include "engine/actions/Actions.h"
#include "support/EngineFixture.h"

using namespace frond;
using action_tests::addNode;

namespace {

// Runs actions on nodes in the running scene and reads the node's properties between frames. Time
// passes only through step, so a test picks the exact moment at which it looks, often just before
// the end and then on it. Values on the way are compared with a small tolerance, while ends are
// mostly compared exactly, because an action must land on its target and not merely near it.
// Table-driven tests take a new node for each case, so that no position, scale or action carries
// over.
class IntervalActionTest : public testing_support::EngineTest {};

TEST_F(IntervalActionTest, JumpToArrivesExactlyAtItsDurationWhateverTheFrameLength) {
    struct Frames {
        const char* name;
        float dt;
        int count;  // frames that make 0.4 s
    };
    // Sums of 0.1f or 1/60 need not give exactly 0.4f, so the last frame has to land on the target
    // in spite of rounding.
    const Frames cases[] = {{"one 0.4 s frame", 0.4f, 1}, {"0.1 s frames", 0.1f, 4}, {"60 Hz frames", 1.0f / 60, 24}};
    const Vec2 target(130, 250);
    for (const Frames& c : cases) {
        SCOPED_TRACE(c.name);
        Node* pawn = addNode(scene(), Vec2(10, 20));
        pawn->runAction(JumpTo::create(0.4f, target, 10, 1));
        // Stops one frame short of the end. With a single frame the loop does nothing, and the
        // pawn is still at (10, 20).
        for (int i = 0; i < c.count - 1; ++i) step(c.dt);
        EXPECT_NE(pawn->getPosition(), target) << "arrived early";
        EXPECT_EQ(pawn->getNumberOfRunningActions(), 1u);
        step(c.dt);
        EXPECT_EQ(pawn->getPosition(), target);
        EXPECT_EQ(pawn->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(IntervalActionTest, JumpPeaksAtItsHeightHalfWayThroughEachHop) {
    struct Case {
        int jumps;
        float at;  // seconds into a 0.4 s jump from (0, 0) to (100, 0)
        Vec2 expected;
    };
    // The height is 4·h·f·(1 - f), with f the part of the current hop that is done. Two jumps at
    // 0.1 s: a quarter of the whole is half of the first hop, so f = 0.5 and y = 4·10·0.5·0.5 =
    // 10. At 0.2 s the second hop begins with f = 0, so y = 0.
    const Case cases[] = {
        {1, 0.2f, {50, 10}},   // the one hop's top
        {1, 0.1f, {25, 7.5f}}, // 4·h·¼·¾
        {2, 0.1f, {25, 10}},   // first hop's top
        {2, 0.2f, {50, 0}},    // between the hops
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jumps << " jumps at " << c.at << " s");
        Node* pawn = addNode(scene());
        pawn->runAction(JumpTo::create(0.4f, Vec2(100, 0), 10, c.jumps));
        step(c.at);
        EXPECT_NEAR(pawn->getPositionX(), c.expected.x, 1e-3);
        EXPECT_NEAR(pawn->getPositionY(), c.expected.y, 1e-3);
        // The jump is cut off midway here; left running, it would go on moving its pawn during the
        // frames of the next cases.
        pawn->stopAllActions();
    }
}

TEST_F(IntervalActionTest, CardinalSplineStartsOnItsFirstPointAndPassesThroughEveryPoint) {
    const std::vector<Vec2> points = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // The pawn starts far from the curve on purpose: the spline has to place it on the first point
    // and not lead it there from where it stands.
    Node* pawn = addNode(scene(), Vec2(500, 500));
    pawn->runAction(CardinalSplineTo::create(3, points, 0));  // one second per segment
    // A node moves only when a frame runs, so a tiny frame shows the start. The wider tolerance of
    // 0.1 allows for the bit of way already covered.
    step(1e-4f);
    EXPECT_NEAR(pawn->getPosition().distance(points[0]), 0, 0.1);
    // Completes the first second, so that the loop below finds the pawn on points[1] and then
    // moves on one segment per pass.
    step(1 - 1e-4f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(pawn->getPosition().distance(points[i]), 0, 1e-3);
        // The last pass steps beyond the 3 s duration, so the check after the loop also shows that
        // the pawn stays on the last point.
        step(1);
    }
    EXPECT_EQ(pawn->getPosition(), points.back());
}

TEST_F(IntervalActionTest, CardinalSplineTensionShapesTheCurveBetweenPoints) {
    // Half-way along the middle segment of a square's three sides.
    struct Case {
        float tension;
        Vec2 expected;
    };
    // At 1.5 of 3 s the pawn is half-way between p1 (100, 0) and p2 (100, 100). With tension 0, x
    // = 900/16 + 900/16 = 112.5 and y = 900/16 - 100/16 = 50.
    const Case cases[] = {
        {0, {112.5f, 50}},  // Catmull-Rom: −p0/16 + 9·p1/16 + 9·p2/16 − p3/16, bulging outwards
        {1, {100, 50}},     // no tangents: straight between the points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tension);
        Node* pawn = addNode(scene());
        pawn->runAction(CardinalSplineTo::create(3, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, c.tension));
        step(1.5f);
        EXPECT_NEAR(pawn->getPositionX(), c.expected.x, 1e-3);
        EXPECT_NEAR(pawn->getPositionY(), c.expected.y, 1e-3);
        pawn->stopAllActions();
    }
}

TEST_F(IntervalActionTest, EaseCurvesRunFromZeroToOneWithoutSteppingBack) {
    struct Curve {
        const char* name;
        float (*f)(float);
        float atHalf;
    };
    // The middle values are 1 - cos(45°), sin(45°) and (1 - cos(90°)) / 2.
    const Curve curves[] = {{"sine in", sineEaseIn, 0.2928932f},
                            {"sine out", sineEaseOut, 0.7071068f},
                            {"sine in-out", sineEaseInOut, 0.5f}};
    for (const Curve& c : curves) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.f(0), 0.0f);
        // Compared exactly, because an eased action scales its way by this value: anything but 1
        // would leave the node beside its target.
        EXPECT_EQ(c.f(1), 1.0f);
        EXPECT_NEAR(c.f(0.5f), c.atHalf, 1e-6);
        float previous = 0;
        for (int i = 1; i <= 1000; ++i) {
            const float value = c.f(static_cast<float>(i) / 1000);
            // Equal neighbours are allowed and only a drop fails. ASSERT stops at the first one
            // instead of reporting up to a thousand.
            ASSERT_GE(value, previous) << "at " << i;
            previous = value;
        }
    }
}

TEST_F(IntervalActionTest, EasedMoveKeepsTheInnerEndAndDuration) {
    using MakeEase = std::function<ActionInterval*(ActionInterval*)>;
    // Each create gives its own pointer type; the wrappers turn them into one signature so that a
    // single loop can run all three.
    const MakeEase eases[] = {[](ActionInterval* a) { return EaseSineIn::create(a); },
                              [](ActionInterval* a) { return EaseSineOut::create(a); },
                              [](ActionInterval* a) { return EaseSineInOut::create(a); }};
    for (const MakeEase& ease : eases) {
        Node* node = addNode(scene(), Vec2(0, 100));
        node->runAction(ease(MoveBy::create(0.5f, Vec2(0, 10))));
        // 29 of the 30 frames that make 0.5 s. Even the sine-out curve, the furthest ahead here,
        // has covered only sin(87°) = 0.9986 of the way, so y is about 109.99 and still below 110.
        for (int i = 0; i < 29; ++i) step(1.0f / 60);
        EXPECT_LT(node->getPositionY(), 110);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        step(1.0f / 60);
        EXPECT_EQ(node->getPositionY(), 110);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(IntervalActionTest, ScaleByThenItsReverseRestoresTheScale) {
    const float factors[] = {1.0f, 1.1f, 1.3f, 0.5f};
    for (float factor : factors) {
        SCOPED_TRACE(factor);
        Node* pawn = addNode(scene());
        pawn->setScale(0.9f);
        ScaleBy* swell = ScaleBy::create(0.25f, factor);
        // The reverse is made before swell has run, so it can rest only on the factor and not on a
        // recorded start scale. With 1.3 the scale goes from 0.9 to 1.17 and back to 0.9.
        pawn->runAction(Sequence::create(swell, swell->reverse()));
        step(0.25f);
        EXPECT_NEAR(pawn->getScaleX(), 0.9f * factor, 1e-6);
        step(0.25f);
        EXPECT_NEAR(pawn->getScaleX(), 0.9f, 1e-6);
        EXPECT_NEAR(pawn->getScaleY(), 0.9f, 1e-6);
    }
}

TEST_F(IntervalActionTest, PropertyActionsPassHalfWayAndLandOnTheirEnd) {
    using Read = std::function<std::vector<float>(Node*)>;
    const Read position = [](Node* n) { return std::vector<float>{n->getPositionX(), n->getPositionY()}; };
    const Read scale = [](Node* n) { return std::vector<float>{n->getScaleX(), n->getScaleY()}; };
    const Read rotation = [](Node* n) { return std::vector<float>{n->getRotation()}; };
    const Read opacity = [](Node* n) { return std::vector<float>{static_cast<float>(n->getOpacity())}; };
    // Green is not read; red and blue are enough to tell the two different changes in the tint
    // case apart.
    const Read color = [](Node* n) {
        return std::vector<float>{static_cast<float>(n->getColor().r), static_cast<float>(n->getColor().b)};
    };
    struct Case {
        const char* name;
        std::function<void(Node*)> prepare;
        // A function and not a finished action, so that the action is made only when its case
        // runs, after prepare has set the node up.
        std::function<Action*()> make;  // 1 s long
        Read read;
        std::vector<float> half, end;
    };
    // Halves of whole numbers round up: fading between 255 and 0 passes 127.5, which reads as 128,
    // and so does red in the tint. The short way from 350 to 10 degrees is +20, so the rotation
    // passes 360 without wrapping, yet it must end as 10 and not as 370.
    const Case cases[] = {
        {"move to", [](Node* n) { n->setPosition(10, 10); }, [] { return MoveTo::create(1, Vec2(110, 50)); },
         position, {60, 30}, {110, 50}},
        {"move by", [](Node* n) { n->setPosition(10, 10); }, [] { return MoveBy::create(1, Vec2(-20, 40)); },
         position, {0, 30}, {-10, 50}},
        {"scale to", [](Node*) {}, [] { return ScaleTo::create(1, 2, 3); }, scale, {1.5f, 2}, {2, 3}},
        {"rotate to, the short way", [](Node* n) { n->setRotation(350); }, [] { return RotateTo::create(1, 10); },
         rotation, {360}, {10}},
        {"rotate by", [](Node*) {}, [] { return RotateBy::create(1, -90); }, rotation, {-45}, {-90}},
        {"fade to", [](Node*) {}, [] { return FadeTo::create(1, 55); }, opacity, {155}, {55}},
        {"fade out", [](Node*) {}, [] { return FadeOut::create(1); }, opacity, {128}, {0}},
        {"fade in", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); }, opacity, {128}, {255}},
        {"tint to", [](Node*) {}, [] { return TintTo::create(1, Color3B{0, 255, 155}); }, color, {128, 205},
         {0, 155}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode(scene());
        c.prepare(node);
        node->runAction(c.make());
        step(0.5f);
        const std::vector<float> half = c.read(node);
        for (std::size_t i = 0; i < half.size(); ++i) EXPECT_NEAR(half[i], c.half[i], 1e-4) << i;
        step(0.5f);
        EXPECT_EQ(c.read(node), c.end);
    }
}

TEST_F(IntervalActionTest, ShowAndHideSwitchVisibilityInTurn) {
    Node* node = addNode(scene());
    node->runAction(Sequence::create(Hide::create(), DelayTime::create(0.5f), Show::create()));
    step(0.25f);
    EXPECT_FALSE(node->isVisible());
    // The delay ends exactly here at 0.5 s. Show takes no time of its own, so it has to run in
    // this same frame and not in the next one.
    step(0.25f);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(IntervalActionTest, ReversedMovesComeBackToTheStart) {
    struct Case {
        const char* name;
        std::function<ActionInterval*()> make;
    };
    const Case cases[] = {
        {"move by", [] { return MoveBy::create(0.3f, Vec2(40, -25)); }},
        {"jump by", [] { return JumpBy::create(0.3f, Vec2(40, -25), 12, 2); }},
        {"spline by", [] { return CardinalSplineBy::create(0.3f, {{0, 0}, {30, 40}, {80, -10}}, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode(scene(), Vec2(200, 300));
        ActionInterval* forth = c.make();
        node->runAction(Sequence::create(forth, forth->reverse()));
        step(0.3f);
        // Without this check, an action that never moves the node would pass the return check
        // below.
        EXPECT_GT(node->getPosition().distance(Vec2(200, 300)), 1);
        step(0.3f);
        EXPECT_NEAR(node->getPosition().distance(Vec2(200, 300)), 0, 1e-3);
    }
}

// The match builds its moves once and re-initialises them before each use.
TEST_F(IntervalActionTest, ReusedActionReinitialisedWithANewTargetGoesThere) {
    // Each case pairs make with a reinitialise that casts to the same class. The pairs must stay
    // together, since static_cast does not check the type.
    struct Case {
        const char* name;
        std::function<ActionInterval*()> make;                    // built once, towards (0, 0)
        std::function<void(ActionInterval*, Vec2)> reinitialise;  // 0.4 s towards the point
    };
    const Case cases[] = {
        {"jump to", [] { return JumpTo::create(0.4f, Vec2(), 10, 1); },
         [](ActionInterval* a, Vec2 p) { static_cast<JumpTo*>(a)->initWithDuration(0.4f, p, 10, 1); }},
        {"move to", [] { return MoveTo::create(0.2f, Vec2()); },
         [](ActionInterval* a, Vec2 p) { static_cast<MoveTo*>(a)->initWithDuration(0.4f, p); }},
        {"cardinal spline to", [] { return CardinalSplineTo::create(1, {Vec2()}, 0); },
         [](ActionInterval* a, Vec2 p) {
             // The path begins at (5, 5) in each round, though only the first round finds the pawn
             // there; later ones start with a jump back to that point.
             static_cast<CardinalSplineTo*>(a)->initWithDuration(0.4f, {Vec2(5, 5), Vec2(50, 80), p}, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Holds a reference of its own, so that the action outlives each run: the node lets go of
        // it when it finishes, and the next round needs it again.
        RefPtr<ActionInterval> reused = c.make();
        Node* pawn = addNode(scene(), Vec2(5, 5));
        // The pawn is not put back between rounds, so the second one starts from (100, 40). An
        // action that kept its first start point would be caught on the way only by chance, but a
        // kept target is caught at the end.
        for (const Vec2 destination : {Vec2(100, 40), Vec2(-60, 300), Vec2(7, 7)}) {
            c.reinitialise(reused, destination);
            pawn->runAction(reused);
            step(0.3f);
            EXPECT_NE(pawn->getPosition(), destination);
            step(0.1f);
            EXPECT_EQ(pawn->getPosition(), destination);
            EXPECT_EQ(pawn->getNumberOfRunningActions(), 0u);
        }
    }
}

TEST_F(IntervalActionTest, ReinitialisedDelayWaitsItsNewLength) {
    RefPtr<DelayTime> delay = DelayTime::create(0.2f);
    Node* node = addNode(scene());
    delay->initWithDuration(0.5f);
    node->runAction(delay);
    // Twice the old length of 0.2 s, but still short of the new 0.5 s.
    step(0.4f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(0.1f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(IntervalActionTest, SplineWithoutPointsIsLoggedAndLeavesTheNodeAlone) {
    Node* node = addNode(scene(), Vec2(3, 4));
    node->runAction(CardinalSplineTo::create(0.5f, {}, 0));
    // Checked before any frame has run, so the message must come from making or starting the
    // action and not from an update.
    EXPECT_TRUE(log_.contains("CardinalSplineTo: no points"));
    // Two frames cover the full 0.5 s, so both an update on the way and the final one run without
    // a point to go to.
    step(0.25f);
    step(0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(3, 4));
}

}  // namespace
