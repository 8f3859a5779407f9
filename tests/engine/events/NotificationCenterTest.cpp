// The notification centre: synchronous posts in registration order, payloads
// carried by custom events, and observers that come and go during a post.

#include <ostream>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/events/NotificationCenter.h"
#include "support/EngineFixture.h"

using namespace frond;

namespace {

// Registers callbacks on the singleton notification centre, posts by name and checks what was
// called. An observer is identified by a target address together with a name, so the tests use
// plain local ints as targets whose values mostly do not matter. Callbacks append to a local
// string or counter, and because posts are synchronous the result can be compared as soon as the
// post returns. Several tests change the registrations from inside a callback, then post a second
// time to see which changes took effect at once and which waited.
NotificationCenter& centre() { return *NotificationCenter::getInstance(); }

class NotificationCenterTest : public testing_support::EngineTest {};

TEST_F(NotificationCenterTest, PostCarriesTheSeatNumberInACustomEvent) {
    int target = 0;
    int seatSeen = 0;
    std::string nameSeen;
    centre().addObserver(
        &target,
        [&](Ref* object) {
            auto* event = dynamic_cast<EventCustom*>(object);
            // A fatal assertion returns from the enclosing function, here just the lambda, so the
            // null event is not dereferenced but the test body carries on.
            ASSERT_NE(event, nullptr);
            nameSeen = event->getEventName();
            seatSeen = *static_cast<int*>(event->getUserData());
        },
        "throw_enable");

    int seat = 3;
    centre().postNotification("throw_enable", EventCustom::create("throw_enable", &seat));
    // Nobody observes this name. A wrong delivery would overwrite both results, turning the seat
    // from 3 into 0, the value of target.
    centre().postNotification("ai_throw", EventCustom::create("ai_throw", &target));

    EXPECT_EQ(seatSeen, 3);
    EXPECT_EQ(nameSeen, "throw_enable");
}

// ---- Removal during a post ----------------------------------------------------

struct RemovalCase {
    const char* description;
    // Zero-based, as is the next field: 0, 1 and 2 stand for the observers that log A, B and C.
    int remover;  // index of the observer that removes, on the first post
    int removed;  // index of the observer it removes
    std::string firstPost;
    std::string secondPost;
};

void PrintTo(const RemovalCase& c, std::ostream* out) { *out << c.description; }

// In the third row A removes C while the first post is still running, so C is skipped at once and
// both posts give AB. In the last row C removes A, which has already run, so the first post still
// reads ABC and the loss shows in the second as BC.
const RemovalCase kRemovalCases[] = {
    {"the first removes itself", 0, 0, "ABC", "BC"},
    {"the middle one removes itself", 1, 1, "ABC", "AC"},
    {"the first removes a later one", 0, 2, "AB", "AB"},
    {"the last removes an earlier one", 2, 0, "ABC", "BC"},
};

class ObserverRemovalTest : public testing_support::EngineTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(ObserverRemovalTest, RemovedObserverIsNotCalledAgainEvenInTheSamePost) {
    const RemovalCase& c = GetParam();
    const char names[] = {'A', 'B', 'C'};
    int targets[3] = {};
    std::string calls;
    bool firstPost = true;
    for (int i = 0; i < 3; ++i) {
        // The index is copied because the loop variable changes and then ends, while the other
        // captures are locals that live until the end of the test.
        centre().addObserver(
            &targets[i],
            [&, i](Ref*) {
                calls += names[i];
                // The flag limits the removal to the first post, so the second one just shows who
                // is left.
                if (firstPost && i == c.remover) centre().removeObserver(&targets[c.removed], "flush_gold");
            },
            "flush_gold");
    }

    centre().postNotification("flush_gold");
    firstPost = false;
    // Copied before the log is cleared, so the two posts can be compared separately.
    const std::string first = calls;
    calls.clear();
    centre().postNotification("flush_gold");

    EXPECT_EQ(first, c.firstPost);
    EXPECT_EQ(calls, c.secondPost);
}

INSTANTIATE_TEST_SUITE_P(DuringAPost, ObserverRemovalTest, ::testing::ValuesIn(kRemovalCases));

TEST_F(NotificationCenterTest, RemoveAllObserversOfATargetDuringAPost) {
    int screen = 0, menu = 0;
    std::string calls;
    centre().addObserver(&screen, [&](Ref*) {
        calls += "screen ";
        // The count of 2 covers both of the menu's registrations, which are under different names,
        // although just one of them belongs to the running post.
        EXPECT_EQ(centre().removeAllObservers(&menu), 2);
    }, "game_over");
    centre().addObserver(&menu, [&](Ref*) { calls += "menu "; }, "game_over");
    centre().addObserver(&menu, [&](Ref*) { calls += "menu-gold "; }, "flush_gold");

    centre().postNotification("game_over");
    centre().postNotification("flush_gold");

    EXPECT_EQ(calls, "screen ");
    EXPECT_FALSE(centre().hasObserver(&menu, "game_over"));
    EXPECT_TRUE(centre().hasObserver(&screen, "game_over"));
}

TEST_F(NotificationCenterTest, ObserverAddedDuringAPostWaitsForTheNextPost) {
    int first = 0, late = 0;
    std::string calls;
    centre().addObserver(&first, [&](Ref*) {
        calls += "first ";
        // Without this check the second post would register the late observer again, replacing it
        // in the middle of that post.
        if (!centre().hasObserver(&late, "move_with_point")) {
            centre().addObserver(&late, [&](Ref*) { calls += "late "; }, "move_with_point");
        }
    }, "move_with_point");

    centre().postNotification("move_with_point");
    // The bar separates the two posts in the log, so the expected text shows that the late
    // observer ran in the second one and not the first.
    calls += "| ";
    centre().postNotification("move_with_point");

    EXPECT_EQ(calls, "first | first late ");
}

TEST_F(NotificationCenterTest, AddingAgainForTheSameTargetAndNameReplacesTheObserver) {
    int target = 0;
    std::string calls;
    centre().addObserver(&target, [&](Ref*) { calls += "old "; }, "game_start");
    // Same target address and same name as the line above; if both registrations were kept, the
    // log would read "old new ".
    centre().addObserver(&target, [&](Ref*) { calls += "new "; }, "game_start");

    centre().postNotification("game_start");

    EXPECT_EQ(calls, "new ");
}

TEST_F(NotificationCenterTest, SenderRestrictsTheObserverToPostsOfThatObject) {
    int target = 0;
    EventCustom* expected = EventCustom::create("select_player_count");
    EventCustom* other = EventCustom::create("select_player_count");
    int calls = 0;
    // The last argument ties the observer to one sender object. The other event has the same name,
    // so the name alone would let both posts through and give 2 calls.
    centre().addObserver(&target, [&calls](Ref*) { ++calls; }, "select_player_count", expected);

    centre().postNotification("select_player_count", other);
    centre().postNotification("select_player_count", expected);

    EXPECT_EQ(calls, 1);
}

TEST_F(NotificationCenterTest, ResetDropsEveryObserver) {
    int target = 0;
    int calls = 0;
    centre().addObserver(&target, [&calls](Ref*) { ++calls; }, "cancle_select_color");

    centre().reset();
    centre().postNotification("cancle_select_color");

    EXPECT_EQ(calls, 0);
    // Checked as well as the call count, to show that the registration itself is gone and not
    // merely silent.
    EXPECT_FALSE(centre().hasObserver(&target, "cancle_select_color"));
}

}  // namespace
