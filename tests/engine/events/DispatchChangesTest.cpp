// Handlers that change the listeners or the scene while a touch is delivered:
// removed listeners get nothing more, added ones wait for the next touch, and a
// handler may remove and free its own node (run under the asan preset to see
// any use after free).

#include <functional>
#include <ostream>

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "TouchProbe.h"

using namespace frond;
using namespace events_test;

namespace {

// Sends touches to small node trees whose listeners or nodes are removed, added or altered before
// the touch is over, and compares the calls that arrived with an expected log. Nodes added later
// lie above earlier siblings, and children above their parents; the upper ones hear a touch first.
// Tests that expect a node to be freed call drainPool after building the tree, because the pool's
// reference would otherwise keep the node alive through its removal. The listeners of a test share
// one CallLog, so the order of calls is checked as well as their number.
class DispatchChangesTest : public testing_support::EngineTest {
protected:
    // Frees everything only the scene graph holds now (fresh nodes sit in the pool).
    void drainPool() { step(0); }
};

// ---- A handler above changes the listener below during the same touch --------

struct ChangeBelowCase {
    const char* description;
    // Runs inside the upper listener's began handler, before the touch has reached the node below.
    std::function<void(Node* below, EventListener* belowListener)> change;
};

// Googletest finds this by argument lookup, so it must stay in the namespace of the struct.
// Failures then show the description instead of raw bytes.
void PrintTo(const ChangeBelowCase& c, std::ostream* out) { *out << c.description; }

// Some rows take the listener away, others leave it registered but hide, pause or disable. The
// same silence is expected from each.
const ChangeBelowCase kChangeBelowCases[] = {
    {"removes its listener", [](Node*, EventListener* listener) { dispatcher().removeEventListener(listener); }},
    {"removes and adds its listener again",
     [](Node* below, EventListener* listener) {
         // The dispatcher may hold the last reference, so this one carries the listener over the
         // gap between removal and adding. Being registered again does not bring it back into the
         // touch underway.
         RefPtr<EventListener> keep = listener;
         dispatcher().removeEventListener(listener);
         dispatcher().addEventListenerWithSceneGraphPriority(listener, below);
     }},
    {"hides its node", [](Node* below, EventListener*) { below->setVisible(false); }},
    {"takes its node out of the scene without cleanup",
     [](Node* below, EventListener*) { below->removeFromParentAndCleanup(false); }},
    {"removes its node", [](Node* below, EventListener*) { below->removeFromParent(); }},
    {"disables its listener", [](Node*, EventListener* listener) { listener->setEnabled(false); }},
    {"pauses its node", [](Node* below, EventListener*) { below->pause(); }},
};

class ChangeBelowTest : public DispatchChangesTest, public ::testing::WithParamInterface<ChangeBelowCase> {};

TEST_P(ChangeBelowTest, ListenerBelowGetsNothingOfTheTouchUnderway) {
    CallLog log;
    // Rows that remove the node make the scene drop its reference; this one keeps the pointer
    // valid.
    RefPtr<Node> below = Node::create();
    scene()->addChild(below);
    EventListener* belowListener = attachProbe(below, "below", log);
    Node* top = Node::create();
    scene()->addChild(top);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&log, below, belowListener](Touch*, Event*) {
        log.push_back("top began");
        GetParam().change(below, belowListener);
        // Refusing the touch leaves it free to travel on, so the silence below can only come from
        // the change.
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, top);

    tapAt(Vec2(10, 10));

    // One entry for a whole tap: top did not claim and so gets no ended, and below is passed over
    // on the way down and up.
    EXPECT_EQ(log, (CallLog{"top began"}));
}

INSTANTIATE_TEST_SUITE_P(DuringBegan, ChangeBelowTest, ::testing::ValuesIn(kChangeBelowCases));

TEST_F(DispatchChangesTest, ListenerAddedDuringATouchWaitsForTheNextOne) {
    CallLog log;
    Node* base = Node::create();
    scene()->addChild(base);
    auto* listener = EventListenerTouchOneByOne::create();
    bool added = false;
    listener->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("base began");
        // The second tap runs this handler again and must not add another newcomer.
        if (!added) {
            added = true;
            Node* newcomer = Node::create();
            scene()->addChild(newcomer);  // above base
            // Without a claim the newcomer gets no ended, so the log holds began lines only.
            attachProbe(newcomer, "newcomer", log, {.claims = false});
        }
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, base);

    tapAt(Vec2(10, 10));
    tapAt(Vec2(10, 10));

    // The first tap gives only "base began", although the newcomer already lies above base by
    // then. The second tap reaches the newcomer first and then base.
    EXPECT_EQ(log, (CallLog{"base began", "newcomer began", "base began"}));
}

// ---- Losing a claimer while the finger is down --------------------------------

struct LostClaimCase {
    const char* description;
    // Called between touch-down and the first move, outside any handler.
    std::function<void(Node* node, EventListenerTouchOneByOne* listener)> lose;
};

void PrintTo(const LostClaimCase& c, std::ostream* out) { *out << c.description; }

const LostClaimCase kLostClaimCases[] = {
    {"listener removed", [](Node*, EventListenerTouchOneByOne* listener) { dispatcher().removeEventListener(listener); }},
    {"listeners of its node removed",
     [](Node* node, EventListenerTouchOneByOne*) { dispatcher().removeEventListenersForTarget(node); }},
    {"node removed from the scene", [](Node* node, EventListenerTouchOneByOne*) { node->removeFromParent(); }},
    {"parent's listeners removed recursively",
     [](Node* node, EventListenerTouchOneByOne*) { dispatcher().removeEventListenersForTarget(node->getParent(), true); }},
    {"listener removed and added again",
     [](Node* node, EventListenerTouchOneByOne* listener) {
         // Keeps the listener alive until it is added again. The claim does not pass to the new
         // registration: the listener is back before the finger moves, yet hears neither moved nor
         // ended.
         RefPtr<EventListener> keep = listener;
         dispatcher().removeEventListener(listener);
         dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
     }},
};

class LostClaimTest : public DispatchChangesTest, public ::testing::WithParamInterface<LostClaimCase> {};

TEST_P(LostClaimTest, LostClaimerGetsNoMorePhasesButTheOthersDo) {
    CallLog log;
    Node* other = Node::create();
    scene()->addChild(other);
    attachProbe(other, "other", log);
    // Gives the node a parent of its own. Directly under the scene, the recursive row would remove
    // the listeners of "other" as well.
    Node* holder = Node::create();
    scene()->addChild(holder);
    Node* node = Node::create();
    holder->addChild(node);
    auto* listener = attachProbe(node, "lost", log);
    drainPool();

    touchDown(Vec2(10, 10));
    GetParam().lose(node, listener);
    // Frees what the loss let go of before the next phases, so a claim that still pointed at it
    // would show up as a use after free.
    drainPool();
    touchMove(Vec2(20, 10));
    touchUp(Vec2(20, 10));

    // Neither probe swallows, so both claim the touch, and losing the upper claim must not disturb
    // the lower one.
    EXPECT_EQ(log, (CallLog{"lost began", "other began", "other moved", "other ended"}));
}

INSTANTIATE_TEST_SUITE_P(WhileDown, LostClaimTest, ::testing::ValuesIn(kLostClaimCases));

// ---- Handlers that free their own node ----------------------------------------

TEST_F(DispatchChangesTest, BeganHandlerThatRemovesItsOwnNodeFreesItAfterwards) {
    CallLog log;
    Node* below = Node::create();
    scene()->addChild(below);
    attachProbe(below, "below", log);
    bool destroyed = false;
    Node* closer = WatchedNode::create(&destroyed);
    closer->setName("closer");
    scene()->addChild(closer);
    std::string nameAfterRemoval;
    // Starts as the failing value, so a false below proves that the handler ran to this check.
    bool destroyedDuringHandler = true;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Copies the bare pointer and takes no reference, so the capture does not keep the node alive.
    listener->onTouchBegan = [&, closer](Touch*, Event*) {
        closer->removeFromParent();
        // Still safe to use until the handler returns.
        nameAfterRemoval = closer->getName();
        destroyedDuringHandler = destroyed;
        // Claims the touch for a node already out of the scene. With swallowing on, this must
        // still keep the touch from below.
        return true;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, closer);
    drainPool();

    touchDown(Vec2(10, 10));

    EXPECT_EQ(nameAfterRemoval, "closer");
    EXPECT_FALSE(destroyedDuringHandler);
    // No step came after touchDown, so the node was freed by the time the delivery returned.
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(log.empty()) << "its swallow still stands";
    // The claimer is gone and below never claimed, so the lift has nobody to tell.
    touchUp(Vec2(10, 10));
    EXPECT_TRUE(log.empty());
}

// A close button that removes its whole dialog on touch-up: the dialog, the
// button and every other listener inside it go at once.
TEST_F(DispatchChangesTest, EndedHandlerThatRemovesItsDialogStopsEveryListenerInIt) {
    CallLog log;
    bool dialogDestroyed = false;
    Node* dialog = WatchedNode::create(&dialogDestroyed);
    scene()->addChild(dialog);
    attachProbe(dialog, "dialog", log, {.claims = true, .swallows = true});
    Node* backdropWatcher = Node::create();
    dialog->addChild(backdropWatcher);
    // Lets the touch through to the dialog behind it, so three claims are open when the finger
    // lifts.
    attachProbe(backdropWatcher, "watcher", log, {.claims = true, .swallows = false});
    Node* closeButton = Node::create();
    dialog->addChild(closeButton);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&log](Touch*, Event*) {
        log.push_back("close began");
        return true;
    };
    listener->onTouchEnded = [&log, dialog](Touch*, Event*) {
        log.push_back("close ended");
        // The button claimed first and hears ended first, so the watcher and the dialog are
        // removed before their turn. That is why the log has no ended line for them.
        dialog->removeFromParent();
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, closeButton);
    drainPool();

    tapAt(Vec2(10, 10));

    EXPECT_EQ(log, (CallLog{"close began", "watcher began", "dialog began", "close ended"}));
    EXPECT_TRUE(dialogDestroyed);
    // The touch must be closed even though its remaining claimers vanished before their ended.
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
}

TEST_F(DispatchChangesTest, HandlerThatRemovesTheLayerHoldingItAndTheListenersBelow) {
    CallLog log;
    // Stands outside the layer and below it, to show that delivery goes on past the removed
    // listeners.
    Node* screen = Node::create();
    scene()->addChild(screen);
    attachProbe(screen, "screen", log);
    bool layerDestroyed = false;
    Node* layer = WatchedNode::create(&layerDestroyed);
    scene()->addChild(layer);
    Node* lower = Node::create();
    layer->addChild(lower);
    attachProbe(lower, "lower", log);
    Node* upper = Node::create();
    layer->addChild(upper);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&log, layer](Touch*, Event*) {
        log.push_back("upper began");
        layer->removeFromParent();
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, upper);
    drainPool();

    tapAt(Vec2(10, 10));

    // The touch would reach lower between upper and screen, but it left with the layer. Screen
    // still gets its full tap.
    EXPECT_EQ(log, (CallLog{"upper began", "screen began", "screen ended"}));
    EXPECT_TRUE(layerDestroyed);
}

TEST_F(DispatchChangesTest, FreedNodeLeavesNoListenerBehind) {
    bool destroyed = false;
    Node* node = WatchedNode::create(&destroyed);
    CallLog log;
    EventListener* listener = attachProbe(node, "node", log);
    // Lets the listener outlive its node, so the checks below read a live object.
    RefPtr<EventListener> keep = listener;

    drainPool();  // never added: the pool held the only reference

    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(dispatcher().hasEventListener(listener));
    EXPECT_FALSE(listener->isRegistered());
    // The node is destroyed, so a pointer left here would dangle for anyone still holding the
    // listener.
    EXPECT_EQ(listener->getAssociatedNode(), nullptr);
}

}  // namespace
