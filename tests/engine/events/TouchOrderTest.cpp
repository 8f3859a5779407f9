// Which listeners a touch reaches, and in which order: topmost drawn node
// first, fixed priorities around the scene graph, nothing for nodes that are
// hidden, paused, disabled or not in the running scene.

#include <functional>
#include <map>
#include <ostream>

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "TouchProbe.h"

using namespace frond;
using namespace events_test;

namespace {

// ---- Drawing order ------------------------------------------------------------

struct NodeSpec {
    // Serves both as the name in the log and as the key by which later specs find their parent, so
    // it has to be unique within a case.
    const char* name;
    // A named parent must come earlier in the list, because the lookup throws for a name that has
    // not been added yet.
    const char* parent;  // "" for the scene
    int z = 0;
    bool visible = true;
};

struct OrderCase {
    const char* description;
    std::vector<NodeSpec> nodes;  // added in this order, each with a listener that passes the touch on
    std::vector<std::string> expectedOrder;
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.description; }

// The expected orders list the topmost node first. In the case where z does not lift a child out,
// a has z 2 and b has z 1, so the whole subtree of a comes before that of b. Within each, the sign
// of the child's z decides: a1 at -5 goes below a, and b1 at 10 goes above b, giving a, a1, b1, b.
const OrderCase kOrderCases[] = {
    {"equal z: the later sibling is on top", {{"a", ""}, {"b", ""}}, {"b", "a"}},
    {"higher z is on top whatever the arrival", {{"a", "", 5}, {"b", ""}}, {"a", "b"}},
    {"a child is above its parent", {{"p", ""}, {"c", "p"}}, {"c", "p"}},
    {"a negative-z child is below its parent", {{"p", ""}, {"c", "p", -1}}, {"p", "c"}},
    {"a negative-z child is still above its parent's earlier sibling",
     {{"s", ""}, {"p", ""}, {"c", "p", -1}},
     {"p", "c", "s"}},
    {"a later sibling is above the whole subtree of an earlier one",
     {{"a", ""}, {"a1", "a"}, {"b", ""}},
     {"b", "a1", "a"}},
    {"a child's z does not lift it out of its parent",
     {{"a", "", 2}, {"a1", "a", -5}, {"b", "", 1}, {"b1", "b", 10}},
     {"a", "a1", "b1", "b"}},
    {"a hidden node gets nothing", {{"a", ""}, {"b", "", 0, false}}, {"a"}},
    {"a hidden ancestor hides the whole subtree",
     {{"p", "", 0, false}, {"c", "p"}, {"d", ""}},
     {"d"}},
};

class TouchOrderTest : public testing_support::EngineTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TouchOrderTest, BeganReachesListenersTopmostFirst) {
    const OrderCase& c = GetParam();
    CallLog log;
    std::map<std::string, Node*> nodes;
    for (const NodeSpec& spec : c.nodes) {
        Node* node = Node::create();
        node->setVisible(spec.visible);
        Node* parent = *spec.parent ? nodes.at(spec.parent) : scene();
        parent->addChild(node, spec.z);
        // Refusing the touch lets it travel on to the next listener, so a single tap reveals the
        // complete order.
        attachProbe(node, spec.name, log, {.claims = false});
        nodes[spec.name] = node;
    }

    tapAt(Vec2(10, 10));

    EXPECT_EQ(namesWith(log, "began"), c.expectedOrder);
}

INSTANTIATE_TEST_SUITE_P(DrawingOrder, TouchOrderTest, ::testing::ValuesIn(kOrderCases));

class TouchPriorityTest : public testing_support::EngineTest {};

TEST_F(TouchPriorityTest, ReorderingAChildPutsItOnTopOfItsNewEquals) {
    CallLog log;
    Node* a = Node::create();
    Node* b = Node::create();
    scene()->addChild(a);
    scene()->addChild(b);
    attachProbe(a, "a", log, {.claims = false});
    attachProbe(b, "b", log, {.claims = false});

    // The z stays 0, as it was. Reordering still counts as a new arrival among equals, so a moves
    // above b, which had been on top as the later sibling.
    scene()->reorderChild(a, 0);
    tapAt(Vec2(10, 10));

    EXPECT_EQ(namesWith(log, "began"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(TouchPriorityTest, NegativeFixedPrioritiesComeBeforeTheSceneGraphAndTheOthersAfter) {
    CallLog log;
    // The name is copied into each callback because the parameter ends with this call, while the
    // log is shared by reference.
    auto addFixed = [&log](const std::string& name, int priority) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [name, &log](Touch*, Event*) {
            log.push_back(name + " began");
            return false;
        };
        dispatcher().addEventListenerWithFixedPriority(listener, priority);
    };
    // Registration deliberately does not follow the priorities, so the expected order cannot come
    // from arrival alone. The two listeners at 3 share a priority and show that ties keep
    // registration order.
    addFixed("fixed 3 first", 3);
    Node* bottom = Node::create();
    scene()->addChild(bottom);
    attachProbe(bottom, "bottom", log, {.claims = false});
    addFixed("fixed -1", -1);
    addFixed("fixed 0", 0);
    Node* top = Node::create();
    scene()->addChild(top);
    attachProbe(top, "top", log, {.claims = false});
    addFixed("fixed -5", -5);
    addFixed("fixed 3 second", 3);

    tapAt(Vec2(10, 10));

    // Sorted out, -5 and -1 come first, then the scene graph from top to bottom, then 0 and the
    // two at 3. A fixed priority of 0 therefore falls after the scene graph.
    EXPECT_EQ(namesWith(log, "began"), (std::vector<std::string>{"fixed -5", "fixed -1", "top", "bottom", "fixed 0",
                                                                "fixed 3 first", "fixed 3 second"}));
}

// A dialog over a screen: its own button answers first, the dialog swallows what
// its button refuses, and the screen underneath never hears of either touch.
TEST_F(TouchPriorityTest, ModalDialogTakesEveryTouchItsButtonsRefuse) {
    CallLog log;
    Node* screen = addBox(scene(), 0, 0, 720, 1280);
    Node* screenButton = addBox(screen, 300, 600, 120, 80);
    attachProbe(screenButton, "screen button", log, {.swallows = true, .hitTest = true});
    // The z of 100 lifts the dialog and its button above the screen's whole subtree, whatever the
    // order of adding.
    Node* dialog = addBox(scene(), 0, 0, 720, 1280, 100);
    // There is no hit test here, so the dialog claims any touch that gets down to it.
    attachProbe(dialog, "dialog", log, {.claims = true, .swallows = true});
    Node* closeButton = addBox(dialog, 500, 900, 100, 100);
    attachProbe(closeButton, "close button", log, {.swallows = true, .hitTest = true});

    tap(closeButton);
    // The centre of the screen button is (360, 640), outside the close button, which covers x 500
    // to 600 and y 900 to 1000. The close button logs a began and misses, then the dialog takes
    // the touch before the screen button is asked.
    tap(screenButton);

    EXPECT_EQ(log, (CallLog{"close button began", "close button ended",  // the dialog's button
                            "close button began", "dialog began", "dialog ended"}));  // outside it
}

// ---- Nodes that get nothing ---------------------------------------------------

struct IneligibleCase {
    const char* description;
    // Takes `node` (child of `holder`, both in the running scene) out of reach.
    std::function<void(Node* holder, Node* node, EventListener* listener, Scene* otherScene)> takeOutOfReach;
};

void PrintTo(const IneligibleCase& c, std::ostream* out) { *out << c.description; }

const IneligibleCase kIneligibleCases[] = {
    {"hidden", [](Node*, Node* node, EventListener*, Scene*) { node->setVisible(false); }},
    {"parent hidden", [](Node* holder, Node*, EventListener*, Scene*) { holder->setVisible(false); }},
    {"removed from the scene without cleanup",
     [](Node*, Node* node, EventListener*, Scene*) { node->removeFromParentAndCleanup(false); }},
    {"parent removed from the scene without cleanup",
     [](Node* holder, Node*, EventListener*, Scene*) { holder->removeFromParentAndCleanup(false); }},
    {"moved to a scene that is not running",
     [](Node*, Node* node, EventListener*, Scene* other) {
         // The node has to leave its holder before it can join another parent. Skipping the
         // cleanup keeps its listener registered, so the silence comes from the scene that is not
         // running.
         node->removeFromParentAndCleanup(false);
         other->addChild(node);
     }},
    {"paused", [](Node*, Node* node, EventListener*, Scene*) { node->pause(); }},
    {"listener disabled", [](Node*, Node*, EventListener* listener, Scene*) { listener->setEnabled(false); }},
    {"listener removed", [](Node*, Node*, EventListener* listener, Scene*) { dispatcher().removeEventListener(listener); }},
};

class IneligibleNodeTest : public testing_support::EngineTest, public ::testing::WithParamInterface<IneligibleCase> {};

TEST_P(IneligibleNodeTest, GetsNoTouch) {
    CallLog log;
    // The strong references keep the holder and node alive when a case takes them out of their
    // parent, so that the second tap meets a node out of reach and not a destroyed one.
    RefPtr<Node> holder = Node::create();
    scene()->addChild(holder);
    RefPtr<Node> node = Node::create();
    holder->addChild(node);
    // Held too, because one case removes the listener from the dispatcher.
    RefPtr<EventListener> listener = attachProbe(node, "node", log);
    // Not attached to anything, so this reference is what keeps the second scene alive through the
    // test.
    RefPtr<Scene> otherScene = Scene::create();
    tapAt(Vec2(10, 10));
    // Proves that the setup works before the change; otherwise a listener that never worked would
    // pass the test. The fatal form stops here, since the rest would mean nothing.
    ASSERT_EQ(log, (CallLog{"node began", "node ended"})) << "reachable before the change";
    log.clear();

    GetParam().takeOutOfReach(holder, node, listener, otherScene);
    tapAt(Vec2(10, 10));

    // The streamed message is evaluated only when the check fails, which means the log is not
    // empty and has a first line to read.
    EXPECT_TRUE(log.empty()) << log.front();
}

INSTANTIATE_TEST_SUITE_P(OutOfReach, IneligibleNodeTest, ::testing::ValuesIn(kIneligibleCases));

TEST_F(TouchPriorityTest, NodeNeverAddedToASceneGetsNothing) {
    CallLog log;
    // No parent owns this node, so the reference keeps it alive for the tap.
    RefPtr<Node> loose = Node::create();
    attachProbe(loose, "loose", log);

    tapAt(Vec2(10, 10));

    EXPECT_TRUE(log.empty());
}

TEST_F(TouchPriorityTest, NodeBackInTheSceneTakesTouchesAgain) {
    CallLog log;
    RefPtr<Node> node = Node::create();
    scene()->addChild(node);
    attachProbe(node, "node", log);
    // Without cleanup the listener stays attached to the node, and the test does not register it
    // again before the second tap.
    node->removeFromParentAndCleanup(false);
    // Leaves no line: the final log holds a single began and ended pair, which belongs to the tap
    // after the return.
    tapAt(Vec2(10, 10));

    scene()->addChild(node);
    tapAt(Vec2(10, 10));

    EXPECT_EQ(log, (CallLog{"node began", "node ended"}));
}

TEST_F(TouchPriorityTest, ListenerAddedToAPausedNodeStaysSilentUntilResumed) {
    CallLog log;
    Node* node = Node::create();
    scene()->addChild(node);
    // Pausing comes before the listener is attached, so the listener has to take on the paused
    // state of its node; the pause call itself could not have silenced it.
    node->pause();
    attachProbe(node, "node", log);
    tapAt(Vec2(10, 10));
    EXPECT_TRUE(log.empty());

    // Resuming has to wake a listener that was not there when the node was paused.
    node->resume();
    tapAt(Vec2(10, 10));

    EXPECT_EQ(log, (CallLog{"node began", "node ended"}));
}

}  // namespace
