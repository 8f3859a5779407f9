// Clipping on the off-screen canvas: a nested clip draws only inside the
// intersection of both rectangles, and the outer rectangle (then none) is back
// in force for what is drawn after each clip node.

#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "NodeTestSupport.h"

using namespace frond;
using namespace testing_support;

namespace {

class ClippingRectangleNodeTest : public NodeDrawTest {};

LayerColor* fill(const Color4B& color) { return LayerColor::create(color, 64, 64); }

TEST_F(ClippingRectangleNodeTest, NestedClipsIntersectAndRestoreTheOuterRectangle) {
    // Outer: world 8..40 on both axes. Inner: its own space 8..40, placed at
    // (16, 16) inside the outer node, so world 24..56; the intersection is 24..40.
    ClippingRectangleNode* outer = ClippingRectangleNode::create(Rect(8, 8, 32, 32));
    ClippingRectangleNode* inner = ClippingRectangleNode::create(Rect(8, 8, 32, 32));
    inner->setPosition(16, 16);
    inner->addChild(fill(kRed));
    outer->addChild(inner);
    // Drawn after the inner clip, inside the outer one: the outer rectangle applies again.
    LayerColor* afterInner = LayerColor::create(kGreen, 12, 12);
    afterInner->setPosition(4, 4);  // world 4..16, half outside the outer clip
    outer->addChild(afterInner);
    scene()->addChild(outer);
    // Drawn after the outer clip: no clip at all.
    LayerColor* afterOuter = LayerColor::create(kBlue, 4, 4);
    afterOuter->setPosition(58, 58);
    scene()->addChild(afterOuter);
    canvas_.draw();

    EXPECT_PRED2(near, canvas_.at(24, 24), kRed);
    EXPECT_PRED2(near, canvas_.at(39, 39), kRed);
    EXPECT_PRED2(near, canvas_.at(32, 45), kBlack);  // inside the inner rectangle only
    EXPECT_PRED2(near, canvas_.at(45, 32), kBlack);
    EXPECT_PRED2(near, canvas_.at(20, 20), kBlack);  // inside the outer rectangle only
    EXPECT_PRED2(near, canvas_.at(40, 40), kBlack);

    EXPECT_PRED2(near, canvas_.at(10, 10), kGreen);
    EXPECT_PRED2(near, canvas_.at(6, 6), kBlack);
    EXPECT_PRED2(near, canvas_.at(60, 60), kBlue);
}

TEST_F(ClippingRectangleNodeTest, WithoutARegionTheContentRectangleClipsAndTheTransformApplies) {
    ClippingRectangleNode* clip = ClippingRectangleNode::create();
    clip->setContentSize(Size(10, 10));
    clip->setPosition(20, 20);
    clip->setScale(2);  // anchor (0, 0): world 20..40
    clip->addChild(fill(kRed));
    scene()->addChild(clip);
    canvas_.draw();
    EXPECT_PRED2(near, canvas_.at(21, 21), kRed);
    EXPECT_PRED2(near, canvas_.at(39, 39), kRed);
    EXPECT_PRED2(near, canvas_.at(41, 30), kBlack);
    EXPECT_PRED2(near, canvas_.at(19, 30), kBlack);

    clip->setClippingEnabled(false);
    canvas_.draw();
    EXPECT_PRED2(near, canvas_.at(60, 60), kRed);
}

TEST_F(ClippingRectangleNodeTest, DisjointNestedClipsDrawNothing) {
    ClippingRectangleNode* outer = ClippingRectangleNode::create(Rect(0, 0, 16, 16));
    ClippingRectangleNode* inner = ClippingRectangleNode::create(Rect(32, 32, 16, 16));
    inner->addChild(fill(kRed));
    outer->addChild(inner);
    scene()->addChild(outer);
    canvas_.draw();
    for (const Vec2 p : {Vec2(8, 8), Vec2(40, 40), Vec2(0, 0), Vec2(63, 63)}) {
        EXPECT_PRED2(near, canvas_.at(p.x, p.y), kBlack) << p.x << "," << p.y;
    }
}

}  // namespace
