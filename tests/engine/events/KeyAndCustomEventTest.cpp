// Keys (the phone's back key among them) and named custom events.

#include "engine/events/Event.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "TouchProbe.h"

using namespace frond;
using namespace events_test;

namespace {

// Sends key presses and named events through the shared dispatcher and checks which callbacks run,
// in what order and with what data. The key tests append a line per call to a log held by the
// fixture and compare the whole log, so a missing, extra or misplaced call fails. The custom event
// tests write into locals captured by reference instead. Both read their results straight after
// the dispatch call with no frame stepped in between, so they also depend on delivery being
// synchronous.
class KeyEventTest : public testing_support::EngineTest {
protected:
    EventListenerKeyboard* makeKeyProbe(const std::string& name, bool stops = false) {
        auto* listener = EventListenerKeyboard::create();
        // The name and the stop flag are captured by value because the parameters are gone by the
        // time a key arrives; the log is reached through the fixture, which outlives the dispatch.
        listener->onKeyPressed = [this, name, stops](KeyCode key, Event* event) {
            log_.push_back(name + " pressed " + std::to_string(static_cast<int>(key)));
            if (stops) event->stopPropagation();
        };
        listener->onKeyReleased = [this, name](KeyCode key, Event*) {
            log_.push_back(name + " released " + std::to_string(static_cast<int>(key)));
        };
        return listener;
    }
    // Nodes are added at the same z, so a later call puts its node above the earlier ones.
    void listenOnNewNode(const std::string& name, bool visible = true, bool stops = false) {
        Node* node = Node::create();
        node->setVisible(visible);
        scene()->addChild(node);
        dispatcher().addEventListenerWithSceneGraphPriority(makeKeyProbe(name, stops), node);
    }

    CallLog log_;
};

const std::string kBack = std::to_string(static_cast<int>(KeyCode::Back));

TEST_F(KeyEventTest, KeysGoTopmostFirstThenToFixedListeners) {
    dispatcher().addEventListenerWithFixedPriority(makeKeyProbe("fixed 1"), 1);
    listenOnNewNode("bottom");
    // The hidden node sits between the two visible ones, so a wrongly delivered key would show up
    // in the middle of the expected order.
    listenOnNewNode("hidden", false);
    listenOnNewNode("top");
    dispatcher().addEventListenerWithFixedPriority(makeKeyProbe("fixed -1"), -1);

    dispatcher().handleKey(KeyCode::Back, true);
    dispatcher().handleKey(KeyCode::Back, false);

    EXPECT_EQ(log_, (CallLog{"fixed -1 pressed " + kBack, "top pressed " + kBack, "bottom pressed " + kBack,
                             "fixed 1 pressed " + kBack, "fixed -1 released " + kBack, "top released " + kBack,
                             "bottom released " + kBack, "fixed 1 released " + kBack}));
}

TEST_F(KeyEventTest, StopPropagationKeepsTheKeyFromTheListenersBelow) {
    listenOnNewNode("bottom");
    listenOnNewNode("top", true, true);

    dispatcher().handleKey(KeyCode::Back, true);

    EXPECT_EQ(log_, (CallLog{"top pressed " + kBack}));
}

class CustomEventTest : public testing_support::EngineTest {};

TEST_F(CustomEventTest, EventReachesOnlyListenersOfItsNameWithItsUserData) {
    int seat = 3;
    void* received = nullptr;
    std::string receivedName;
    int otherCalls = 0;
    dispatcher().addCustomEventListener("ai_throw", [&](EventCustom* event) {
        received = event->getUserData();
        receivedName = event->getEventName();
    });
    dispatcher().addCustomEventListener("throw_enable", [&otherCalls](EventCustom*) { ++otherCalls; });

    // The address of the local travels as an untyped pointer, and the test compares addresses to
    // show that it arrives unchanged.
    dispatcher().dispatchCustomEvent("ai_throw", &seat);

    EXPECT_EQ(received, &seat);
    EXPECT_EQ(receivedName, "ai_throw");
    EXPECT_EQ(otherCalls, 0);
}

TEST_F(CustomEventTest, RemovedByNameOrByAnEarlierListenerMeansNoCall) {
    int calls = 0;
    // Filled in after the first listener is registered; capturing it by reference lets that
    // listener see the final pointer when it runs.
    EventListenerCustom* second = nullptr;
    dispatcher().addCustomEventListener("game_over", [&](EventCustom*) {
        ++calls;
        dispatcher().removeEventListener(second);
    });
    // Adding 100 rather than 1 makes a wrong call recognisable: the total would be 101 instead of
    // 1.
    second = dispatcher().addCustomEventListener("game_over", [&calls](EventCustom*) { calls += 100; });

    dispatcher().dispatchCustomEvent("game_over");
    EXPECT_EQ(calls, 1);

    dispatcher().removeCustomEventListeners("game_over");
    dispatcher().dispatchCustomEvent("game_over");
    EXPECT_EQ(calls, 1);
}

TEST_F(CustomEventTest, DispatchEventDeliversAGivenCustomEventObject) {
    int seat = 2;
    int seen = 0;
    dispatcher().addCustomEventListener("throw_enable",
                                        [&seen](EventCustom* event) { seen = *static_cast<int*>(event->getUserData()); });

    dispatcher().dispatchEvent(EventCustom::create("throw_enable", &seat));

    EXPECT_EQ(seen, 2);
}

}  // namespace
