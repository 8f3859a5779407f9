// Claiming and swallowing: who gets a touch's began, and who then gets its
// moved, ended and cancelled phases; several fingers at once.

#include <ostream>

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "TouchProbe.h"

using namespace frond;
using namespace events_test;

namespace {

// Plays finger sequences against stacked listeners and compares the log of phases each one
// received. A began goes from the topmost listener downwards until a claiming listener swallows it
// or propagation is stopped; the listeners that claimed it then receive the later phases. A probe
// logs its began before it decides whether to claim, so a refusal or a missed hit test still
// leaves a began line but no later ones. Several tests also check the active touch count, which
// has to fall back to zero once the fingers are up, cancelled or ignored.
struct SwallowCase {
    const char* description;
    bool topClaims;
    bool topSwallows;
    CallLog expected;  // the bottom listener always claims and swallows
};

void PrintTo(const SwallowCase& c, std::ostream* out) { *out << c.description; }

// Swallowing counts only together with a claim. In the third row the top would swallow but
// refuses, so the bottom still gets its began, and the top has no ended line because it never
// claimed.
const SwallowCase kSwallowCases[] = {
    {"a claiming, swallowing top hides the touch", true, true, {"top began", "top ended"}},
    {"a claiming top that does not swallow passes it on",
     true,
     false,
     {"top began", "bottom began", "top ended", "bottom ended"}},
    {"a swallowing top that refuses passes it on", false, true, {"top began", "bottom began", "bottom ended"}},
    {"a refusing top passes it on", false, false, {"top began", "bottom began", "bottom ended"}},
};

class SwallowTest : public testing_support::EngineTest, public ::testing::WithParamInterface<SwallowCase> {};

TEST_P(SwallowTest, TopListenerDecidesWhatTheBottomOneSees) {
    const SwallowCase& c = GetParam();
    CallLog log;
    Node* bottom = Node::create();
    scene()->addChild(bottom);
    // Options that are not named keep the defaults of the struct, so this probe has no hit test
    // and claims a touch anywhere.
    attachProbe(bottom, "bottom", log, {.claims = true, .swallows = true});
    // Added second at the same z, which places it above the bottom node and gives it the first
    // say.
    Node* top = Node::create();
    scene()->addChild(top);
    attachProbe(top, "top", log, {.claims = c.topClaims, .swallows = c.topSwallows});

    tapAt(Vec2(10, 10));

    EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Swallowing, SwallowTest, ::testing::ValuesIn(kSwallowCases));

class TouchClaimTest : public testing_support::EngineTest {};

// The nodes are added from the bottom up, so the began runs watcher, refuser, swallower. The
// swallower ends the round before the floor is asked, and the refuser drops out after its began,
// which leaves two claimers for the moved and ended phases.
TEST_F(TouchClaimTest, EveryClaimerGetsTheLaterPhasesInClaimOrder) {
    CallLog log;
    Node* floor = Node::create();
    scene()->addChild(floor);
    attachProbe(floor, "floor", log);
    Node* swallower = Node::create();
    scene()->addChild(swallower);
    attachProbe(swallower, "swallower", log, {.claims = true, .swallows = true});
    Node* refuser = Node::create();
    scene()->addChild(refuser);
    attachProbe(refuser, "refuser", log, {.claims = false});
    Node* watcher = Node::create();
    scene()->addChild(watcher);
    attachProbe(watcher, "watcher", log, {.claims = true, .swallows = false});

    touchDown(Vec2(10, 10));
    touchMove(Vec2(20, 10));
    touchUp(Vec2(30, 10));

    EXPECT_EQ(log, (CallLog{"watcher began", "refuser began", "swallower began",  //
                            "watcher moved", "swallower moved",                    //
                            "watcher ended", "swallower ended"}));
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
}

TEST_F(TouchClaimTest, CancelledGoesToTheClaimerInsteadOfEnded) {
    CallLog log;
    Node* node = Node::create();
    scene()->addChild(node);
    attachProbe(node, "node", log);

    touchDown(Vec2(10, 10));
    dispatcher().handleTouchCancelled(0, Vec2(10, 10));
    // The cancel has already finished this touch, so the lift that follows must add no line.
    touchUp(Vec2(10, 10));

    EXPECT_EQ(log, (CallLog{"node began", "node cancelled"}));
}

TEST_F(TouchClaimTest, TwoFingersEachStayWithTheButtonTheyPressed) {
    CallLog log;
    // The boxes cover x from 50 to 250 and from 450 to 650, so no touch can hit both and each
    // finger has a single possible claimer.
    Node* left = addBox(scene(), 50, 100, 200, 200);
    attachProbe(left, "left", log, {.swallows = true, .hitTest = true});
    Node* right = addBox(scene(), 450, 100, 200, 200);
    attachProbe(right, "right", log, {.swallows = true, .hitTest = true});

    touchDown(worldCentreOf(left), 0);
    touchDown(worldCentreOf(right), 1);
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 2u);
    // Finger 1 moves while finger 0 is still down, and finger 0 is lifted first. A dispatcher that
    // mixed up the ids would send these phases to the wrong box.
    touchMove(worldCentreOf(right) + Vec2(5, 0), 1);
    touchUp(worldCentreOf(left), 0);
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 1u);
    touchUp(worldCentreOf(right), 1);

    EXPECT_EQ(log, (CallLog{"right began", "left began", "right began",  // finger 0 misses the right box first
                            "right moved", "left ended", "right ended"}));
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
}

TEST_F(TouchClaimTest, SecondBeganForAFingerAlreadyDownCancelsTheFirst) {
    CallLog log;
    Node* left = addBox(scene(), 50, 100, 200, 200);
    attachProbe(left, "left", log, {.swallows = true, .hitTest = true});
    // The z of -1 puts the right box below the left one, so the left is asked first for each
    // began.
    Node* right = addBox(scene(), 450, 100, 200, 200, -1);
    attachProbe(right, "right", log, {.swallows = true, .hitTest = true});

    touchDown(worldCentreOf(left));
    // The new began reuses the default finger id. The left box first gets a cancelled for its old
    // touch, then is asked about the new one and misses, and the right box claims it.
    touchDown(worldCentreOf(right));  // the first touch's end was lost
    touchUp(worldCentreOf(right));

    EXPECT_EQ(log, (CallLog{"left began", "left cancelled", "left began", "right began", "right ended"}));
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
}

TEST_F(TouchClaimTest, PhasesForFingersThatAreNotDownAreIgnored) {
    CallLog log;
    Node* node = Node::create();
    scene()->addChild(node);
    attachProbe(node, "node", log);

    // Finger 3 was never pressed, so none of its three phases has a claimer; the ordinary tap
    // afterwards shows that the listener still works.
    touchMove(Vec2(10, 10), 3);
    touchUp(Vec2(10, 10), 3);
    dispatcher().handleTouchCancelled(3, Vec2(10, 10));
    tapAt(Vec2(10, 10));
    touchUp(Vec2(10, 10));  // a second end for the same finger

    EXPECT_EQ(log, (CallLog{"node began", "node ended"}));
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
}

// The touch object lives across frames (the autorelease pool drains every frame)
// and tracks where the finger started, was and is.
TEST_F(TouchClaimTest, TouchIsKeptAndTrackedWhileTheFingerIsDown) {
    Node* node = Node::create();
    scene()->addChild(node);
    auto* listener = EventListenerTouchOneByOne::create();
    Touch* began = nullptr;
    Touch* ended = nullptr;
    Vec2 start, previous, last;
    listener->onTouchBegan = [&began](Touch* touch, Event*) {
        began = touch;
        return true;
    };
    listener->onTouchEnded = [&](Touch* touch, Event*) {
        ended = touch;
        // The locations are copied out during the callback, so the test need not read the touch
        // object after the touch has ended.
        start = touch->getStartLocation();
        previous = touch->getPreviousLocation();
        last = touch->getLocation();
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);

    touchDown(Vec2(10, 20));
    // Stepping a frame between the phases drains the pool while the finger is down. Without it the
    // touch could survive merely because no drain had happened yet.
    step(1.0f / 60);
    touchMove(Vec2(15, 25));
    step(1.0f / 60);
    touchUp(Vec2(40, 60));

    EXPECT_EQ(ended, began);
    EXPECT_EQ(start, Vec2(10, 20));
    // The previous location is that of the last move, not the start: the finger went from (10, 20)
    // to (15, 25) to (40, 60).
    EXPECT_EQ(previous, Vec2(15, 25));
    EXPECT_EQ(last, Vec2(40, 60));
}

TEST_F(TouchClaimTest, CurrentTargetIsTheListenersNode) {
    Node* node = Node::create();
    scene()->addChild(node);
    auto* listener = EventListenerTouchOneByOne::create();
    Node* seenInBegan = nullptr;
    Node* seenInEnded = nullptr;
    listener->onTouchBegan = [&seenInBegan](Touch*, Event* event) {
        // Read inside the callback because the current target belongs to the delivery in progress;
        // the ended phase is checked separately since it goes directly to the claimer.
        seenInBegan = event->getCurrentTarget();
        return true;
    };
    listener->onTouchEnded = [&seenInEnded](Touch*, Event* event) { seenInEnded = event->getCurrentTarget(); };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);

    tapAt(Vec2(10, 10));

    EXPECT_EQ(seenInBegan, node);
    EXPECT_EQ(seenInEnded, node);
}

TEST_F(TouchClaimTest, StopPropagationEndsTheBeganRoundEvenWithoutSwallowing) {
    CallLog log;
    Node* bottom = Node::create();
    scene()->addChild(bottom);
    attachProbe(bottom, "bottom", log);
    Node* top = Node::create();
    scene()->addChild(top);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&log](Touch*, Event* event) {
        log.push_back("top began");
        event->stopPropagation();
        // A refusal would normally let the touch pass on to the bottom node, so its silence can
        // come only from the stopped propagation.
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, top);

    tapAt(Vec2(10, 10));

    EXPECT_EQ(log, (CallLog{"top began"}));
}

TEST_F(TouchClaimTest, DisabledDispatcherDeliversNothingAndForgetsEndedTouches) {
    CallLog log;
    Node* node = Node::create();
    scene()->addChild(node);
    attachProbe(node, "node", log);
    // This touch is claimed while the dispatcher is still enabled, so there is an active touch to
    // clean up when its end arrives after disabling.
    touchDown(Vec2(10, 10));

    dispatcher().setEnabled(false);
    // The end is not delivered, hence no ended line, but the touch must still be dropped from the
    // active ones or the finger would count as down after enabling again.
    touchUp(Vec2(10, 10));
    tapAt(Vec2(10, 10));
    dispatcher().setEnabled(true);

    EXPECT_EQ(log, (CallLog{"node began"}));
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
}

}  // namespace
