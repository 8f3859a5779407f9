// Node: child order, transforms, conversion between spaces, cascading, cleanup.

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace frond;

namespace {

// Builds small trees of nodes and checks what the scene graph reports about them: drawing order,
// lookup, space conversion, bounds, inherited colour and visibility, and lifecycle. Most tests
// work on detached nodes, since those results need no running scene. Tests of entering, leaving
// and timers attach their nodes to the fixture's scene(), and the timer tests advance the clock
// with step(). Ordering tests identify children by tag and compare the complete order through
// tagsOf(), so a lost or repeated child fails them as surely as a misplaced one.
class NodeTest : public testing_support::EngineTest {};

// Reads the tags in the order getChildren() returns, which the ordering tests take as back to
// front.
std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

TEST_F(NodeTest, ChildrenKeepDrawingOrderStableAmongEqualZ) {
    Node* parent = Node::create();
    parent->addChild(Node::create(), 0, 1);
    parent->addChild(Node::create(), 5, 2);
    parent->addChild(Node::create(), 0, 3);
    parent->addChild(Node::create(), -1, 4);
    parent->addChild(Node::create(), 0, 5);
    // The z values sort to -1, 0, 0, 0, 5, and the three zeros stay in the order they were added:
    // 1, 3, 5.
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{4, 1, 3, 5, 2}));
}

TEST_F(NodeTest, ReorderedChildGoesOnTopOfItsNewEquals) {
    Node* parent = Node::create();
    for (int tag = 1; tag <= 3; ++tag) parent->addChild(Node::create(), 0, tag);
    // The z is already 0, yet setting it again must still move the child behind its equals. An
    // early return for an unchanged value would leave 1 2 3 and fail here.
    parent->getChildByTag(1)->setLocalZOrder(0);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 3, 1}));
    parent->getChildByTag(3)->setLocalZOrder(-2);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{3, 2, 1}));
}

// Pawns on a board change z at every hop: the siblings they pass shift, and each must
// still be found (reordered again, removed) in its new place.
TEST_F(NodeTest, SiblingsShiftedByAReorderAreStillFoundInTheirNewPlace) {
    Node* parent = Node::create();
    // Tag and z start out equal, so the first order is 1 2 3 4 5 6.
    for (int tag = 1; tag <= 6; ++tag) parent->addChild(Node::create(), tag, tag);
    parent->getChildByTag(1)->setLocalZOrder(9);   // 2 3 4 5 6 1
    parent->getChildByTag(6)->setLocalZOrder(0);   // 6 2 3 4 5 1
    parent->getChildByTag(4)->setLocalZOrder(10);  // 6 2 3 5 1 4
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{6, 2, 3, 5, 1, 4}));
    // Tag 5 already has z 5 and sits between z 3 and z 9, so this reorder must find it and leave
    // it where it is.
    parent->getChildByTag(5)->setLocalZOrder(5);   // in place: 6 2 3 5 1 4
    parent->removeChild(parent->getChildByTag(3));
    // With 3 gone the order is 6 2 5 1 4. The new z of 11 passes tag 4's 10, so 2 moves to the
    // end.
    parent->getChildByTag(2)->setLocalZOrder(11);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{6, 5, 1, 4, 2}));
    // Takes one child from the middle, then the first, then the last, so removal is tried at each
    // kind of position after the shifts.
    for (int tag : {1, 6, 2}) parent->removeChild(parent->getChildByTag(tag));
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{5, 4}));
}

TEST_F(NodeTest, LookupByTagAndName) {
    Node* parent = Node::create();
    Node* named = Node::create();
    parent->addChild(named, 0, "panel");
    Node* deep = Node::create();
    named->addChild(deep, 0, "button");
    EXPECT_EQ(parent->getChildByName("panel"), named);
    // getChildByName() looks at direct children, so the grandchild is found by
    // findDescendantByName() and not here.
    EXPECT_EQ(parent->getChildByName("button"), nullptr);
    EXPECT_EQ(parent->findDescendantByName("button"), deep);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
}

// One parent and child arrangement with a point in the child's space and where it must land in the
// world. The child's size is fixed at 40 x 20 by the test body, and the expected values of
// anchored cases depend on it.
struct ConversionCase {
    const char* name;
    Vec2 parentPosition;
    float parentRotation;
    Vec2 parentScale;
    Vec2 childPosition;
    Vec2 childAnchor;
    Vec2 localPoint;
    Vec2 expectedWorld;
};

class NodeConversion : public NodeTest, public testing::WithParamInterface<ConversionCase> {};

TEST_P(NodeConversion, WorldAndNodeSpaceRoundTrip) {
    const ConversionCase& c = GetParam();
    Node* parent = Node::create();
    parent->setPosition(c.parentPosition);
    parent->setRotation(c.parentRotation);
    parent->setScale(c.parentScale.x, c.parentScale.y);
    Node* child = Node::create();
    child->setContentSize(Size(40, 20));
    child->setAnchorPoint(c.childAnchor);
    child->setPosition(c.childPosition);
    parent->addChild(child);
    scene()->addChild(parent);

    // Converts out and back, so an error in the inverse transform shows even when the forward
    // result is right.
    const Vec2 world = child->convertToWorldSpace(c.localPoint);
    EXPECT_NEAR(world.x, c.expectedWorld.x, 1e-3) << c.name;
    EXPECT_NEAR(world.y, c.expectedWorld.y, 1e-3) << c.name;
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, c.localPoint.x, 1e-3) << c.name;
    EXPECT_NEAR(back.y, c.localPoint.y, 1e-3) << c.name;
}

// A point goes through the child's anchor and position, then the parent's scale, rotation and
// position. For "rotated and scaled", (0, 5) plus (10, 0) is (10, 5), doubled (20, 10), turned
// clockwise (10, -20), and moved by (50, 50) it is (60, 30). For "anchor centred", half of 40 x 20
// comes off (50, 50), leaving (30, 40).
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeConversion,
    testing::Values(
        ConversionCase{"plain", {100, 200}, 0, {1, 1}, {10, 20}, {0, 0}, {5, 5}, {115, 225}},
        ConversionCase{"anchor centred", {0, 0}, 0, {1, 1}, {50, 50}, {0.5f, 0.5f}, {0, 0}, {30, 40}},
        // 90 degrees clockwise: local +x points down the screen (−y).
        ConversionCase{"rotated parent", {100, 100}, 90, {1, 1}, {10, 0}, {0, 0}, {0, 0}, {100, 90}},
        ConversionCase{"scaled parent", {0, 0}, 0, {2, 3}, {10, 10}, {0, 0}, {1, 1}, {22, 33}},
        ConversionCase{"rotated and scaled", {50, 50}, 90, {2, 2}, {10, 0}, {0, 0}, {0, 5}, {60, 30}}),
    [](const testing::TestParamInfo<ConversionCase>& param) {
        std::string name = param.param.name;
        // GoogleTest accepts no spaces in a parameter name, so "anchor centred" becomes
        // "anchor_centred". The cast matters because isalnum() is undefined for negative char
        // values.
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST_F(NodeTest, BoundingBoxIsInParentSpace) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(200, 300);
    node->setScale(2);
    // Scaling works around the anchor: 200 x 100 centred on (200, 300) starts at (100, 250).
    const Rect box = node->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), 100);
    EXPECT_FLOAT_EQ(box.getMinY(), 250);
    EXPECT_FLOAT_EQ(box.size.width, 200);
    EXPECT_FLOAT_EQ(box.size.height, 100);
}

TEST_F(NodeTest, IgnoringTheAnchorPlacesTheCorner) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The position now names the corner itself. With the anchor in force the box would start at
    // (-40, -5).
    node->setIgnoreAnchorPointForPosition(true);
    node->setPosition(10, 20);
    EXPECT_FLOAT_EQ(node->getBoundingBox().getMinX(), 10);
    EXPECT_FLOAT_EQ(node->getBoundingBox().getMinY(), 20);
}

TEST_F(NodeTest, OpacityAndColourCascadeToChildren) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(128);
    parent->setOpacity(128);
    // The two opacities multiply: 128 * 128 / 255 is about 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setColor(Color3B{255, 0, 0});
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 0}));
    parent->setCascadeOpacityEnabled(false);
    // With the cascade off the child shows its own opacity again, so the cascade must not have
    // overwritten the stored value.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, VisibilityInTreeFollowsAncestors) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_TRUE(child->isVisibleInTree());
    parent->setVisible(false);
    // The child's own flag was never changed; the hidden parent alone decides this.
    EXPECT_FALSE(child->isVisibleInTree());
}

// Writes its line before calling the base class, which passes the event on to the children. That
// order puts the parent's line ahead of the child's for both enter and exit. The journal is
// borrowed and may be null, in which case nothing is recorded.
class LifecycleNode : public Node {
public:
    FROND_CREATE_FUNC(LifecycleNode)
    std::vector<std::string>* journal = nullptr;
    void onEnter() override {
        if (journal) journal->push_back("enter " + getName());
        Node::onEnter();
    }
    void onExit() override {
        if (journal) journal->push_back("exit " + getName());
        Node::onExit();
    }
};

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtree) {
    std::vector<std::string> journal;
    LifecycleNode* parent = LifecycleNode::create();
    parent->setName("parent");
    parent->journal = &journal;
    LifecycleNode* child = LifecycleNode::create();
    child->setName("child");
    child->journal = &journal;
    parent->addChild(child);
    // The child was added while its parent was still outside the scene, so both enter here, in one
    // pass.
    scene()->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(journal, (std::vector<std::string>{"enter parent", "enter child", "exit parent", "exit child"}));
}

TEST_F(NodeTest, CleanupStopsTimersSoNoCallbackReachesARemovedNode) {
    int calls = 0;
    Node* node = Node::create();
    scene()->addChild(node);
    node->schedule([&](float) { ++calls; }, 0.1f, "tick");
    step(0.1f);
    EXPECT_EQ(calls, 1);
    node->removeFromParent();
    // Two more intervals pass, so a timer that survived the removal would have raised the count to
    // 3.
    step(0.1f);
    step(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeTest, TimersOfANodeOutsideTheSceneWaitUntilItEnters) {
    int calls = 0;
    Node* node = Node::create();
    // No parent owns the node during the first step, so the test holds its own reference and gives
    // it up at the end.
    node->retain();
    node->scheduleOnce([&](float) { ++calls; }, 0.1f, "later");
    // Twice the timer's delay goes by, yet nothing may fire while the node is outside the scene.
    step(0.2f);
    EXPECT_EQ(calls, 0);
    scene()->addChild(node);
    step(0.1f);
    EXPECT_EQ(calls, 1);
    node->release();
}

}  // namespace
