// The kick before every movement that is not a walk, and the goal burst: which
// movement plays and how it is mirrored, where the boot meets the ball, the
// call-back at the "play" frame exactly once, the kick sound, and the overlays
// coming and going.

#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "GameUI/SnakeLayer/SnakeGameCell.h"
#include "engine/nodes/Armature.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/scene/Layer.h"

using game_screen_testing::GameScreenTest;

namespace {

// Checks the kick and goal animations against the moves that cause them. Kicks are either started
// directly with a call-back, or provoked by placing pawns, ending the turn and forcing a throw of
// 2, after which the clock is stepped until the kick is pending or has struck. A pending kick ends
// at the "play" frame, the moment at which positions are compared in world space. The lifetime
// tests build the screen without a match and check what is released when it is destroyed.
struct KickCase {
    bool far, up, right;
    const char* movement;
    float scaleSign;  // the armature's horizontal mirror
};

// Near and far up give wait_1 and wait_2, near and far down wait_3 and wait_4. Up kicks are
// mirrored when going left, down kicks when going right.
const KickCase kKicks[] = {
    {false, true, true, "wait_1", 1},   {false, true, false, "wait_1", -1}, {true, true, true, "wait_2", 1},
    {true, true, false, "wait_2", -1},  {false, false, true, "wait_3", -1}, {false, false, false, "wait_3", 1},
    {true, false, true, "wait_4", -1},  {true, false, false, "wait_4", 1},
};

class Kick : public GameScreenTest, public testing::WithParamInterface<KickCase> {};

TEST_P(Kick, PlaysItsMovementMirroredAndCallsBackOnceAtPlay) {
    const KickCase& c = GetParam();
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_LOCAL_MULTI, 4);
    int calls = 0;
    screen->showKickAction([&] { ++calls; }, c.far, c.up, c.right);
    frond::Armature* kick = screen->getKickArmature();
    ASSERT_NE(kick, nullptr);
    EXPECT_EQ(kick->getAnimation()->getCurrentMovementID(), c.movement);
    // Only the sign is tested, so the size of the armature is free: a scale of -0.8 times the
    // expected -1 gives 0.8, which passes.
    EXPECT_GT(kick->getScaleX() * c.scaleSign, 0);
    EXPECT_TRUE(screen->getArmatureLayer()->isVisible());
    // Nothing happens before the boot meets the ball.
    advance(0.3f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(effects.empty());
    ASSERT_TRUE(advanceUntil([&] { return calls > 0; }, 1.0f)) << "no \"play\" frame";
    EXPECT_EQ(effects, std::vector<std::string>{"yx_Kick"});
    ASSERT_TRUE(advanceUntil([&] { return !screen->getArmatureLayer()->isVisible(); }, 2.0f))
        << "the overlay stays after the kick";
    // Extra time after the overlay has gone, in which a second call-back or sound would show up.
    advance(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(effects.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Directions, Kick, testing::ValuesIn(kKicks), [](const auto& tested) {
    const KickCase& c = tested.param;
    return std::string(c.far ? "Far" : "Near") + (c.up ? "Up" : "Down") + (c.right ? "Right" : "Left");
});

TEST_F(GameScreenTest, AKickStartedBeforeTheLastOneStruckCallsOnlyTheNewCallBack) {
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_LOCAL_MULTI, 4);
    int first = 0, second = 0;
    screen->showKickAction([&] { ++first; }, true, true, true);
    // Still before contact: the parameterised test above finds no call-back within the first 0.3 s
    // of any kick.
    advance(0.2f);
    screen->showKickAction([&] { ++second; }, false, false, true);
    advance(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(screen->hasPendingKick());
}

class Capture : public GameScreenTest {
protected:
    // Seat 2's lone pawn two squares ahead of seat 1's, on an unprotected square;
    // seat 1 throws a 2 and walks onto it. Returns the pawn about to be captured.
    PlayerBase* throwOntoALonePawn() {
        startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_LOCAL_MULTI, 4);
        place(pawn(1, 1), 8);
        // The path vector counts from 0 and place() from 1, so element 9 is position 10, two
        // squares past 8.
        GridCell* target = match()->getPlayerPath(1)[9];
        EXPECT_FALSE(target->getIsProtect());
        PlayerBase* victim = pawn(2, 1);
        const auto& path2 = match()->getPlayerPath(2);
        // Finds the same square on seat 2's own path, where it has another index; + 1 turns that
        // into a position. The square must lie on both paths.
        const int victimIndex = static_cast<int>(std::find(path2.begin(), path2.end(), target) - path2.begin()) + 1;
        place(victim, victimIndex);
        // The pawns have to stand in place before the turn is ended and the throw is made. The
        // dice timeline then gets the same 2 that throwPoint() returned.
        screen->turnEnd();
        EXPECT_TRUE(match()->isAwaitingThrow());
        EXPECT_EQ(match()->throwPoint(2), 2);
        screen->getDiceForSeat(1)->playTimeLine(EM_DICE_CELL_TIMELINE_ROLLING, 2);
        return victim;
    }
    // Pawns, bones and layers have different parents, so their positions can be compared only
    // after conversion to world space. The node must have a parent.
    static frond::Vec2 onScreen(const frond::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
};

TEST_F(Capture, TheBootMeetsTheBallOnTheCapturedPawn) {
    PlayerBase* victim = throwOntoALonePawn();
    ASSERT_TRUE(advanceUntil([&] { return screen->getArmatureLayer()->isVisible(); }, 5)) << "no kick on capture";
    // Read before contact, since the captured pawn leaves for home once the kick has struck.
    const frond::Vec2 captured = onScreen(victim);
    const frond::Vec2 centre = onScreen(screen->getArmatureLayer()) +
                               frond::Vec2(screen->getArmatureLayer()->getContentSize().width / 2,
                                           screen->getArmatureLayer()->getContentSize().height / 2);
    // With a capture near the centre, a kick that ignored the pawn and always played in the middle
    // would pass as well.
    ASSERT_GT(captured.distance(centre), 60) << "the fixture's capture must not be at the screen's centre";
    frond::Bone* ball = screen->getKickArmature()->getBone("ball");
    ASSERT_NE(ball, nullptr);
    // At the contact ("play") the kicked ball sits on the captured pawn.
    ASSERT_TRUE(advanceUntil([&] { return !screen->hasPendingKick(); }, 2));
    const frond::Vec2 contact = onScreen(ball);
    EXPECT_NEAR(contact.x, captured.x, 8);
    EXPECT_NEAR(contact.y, captured.y, 8);
}

// Up and down kicks mirror the armature differently; either way the ball sits on the pawn.
class ClimbOrSlideKick : public Capture, public testing::WithParamInterface<bool> {};

TEST_P(ClimbOrSlideKick, TheBootMeetsTheBallOnThePawnAtTheStartOfTheSnakeOrLadder) {
    const bool ladder = GetParam();
    startMatch(EM_GAME_TYPE_SNAKE, EM_GAME_MODE_LOCAL_MULTI, 2);
    SnakeGameCell* board = screen->getSnakeBoard();
    ASSERT_NE(board, nullptr);
    int start = 0;
    // Takes the first square of the wanted kind. A jump from 20 to 41 is a ladder (41 > 20), one
    // from 20 to 5 a snake. The search begins at 3 because the pawn is placed two squares before
    // the start, which must be at least position 1.
    for (int tag = 3; tag <= 99 && start == 0; ++tag) {
        const int target = board->getGridCellByTag(tag)->getJumpTarget();
        if (target > 0 && (target > tag) == ladder) start = tag;
    }
    ASSERT_GT(start, 0) << "every map has ladders and snakes";
    PlayerBase* mover = pawn(1);
    place(mover, start - 2);
    screen->turnEnd();
    ASSERT_EQ(match()->throwPoint(2), 2);
    screen->getDiceForSeat(1)->playTimeLine(EM_DICE_CELL_TIMELINE_ROLLING, 2);
    ASSERT_TRUE(advanceUntil([&] { return screen->hasPendingKick(); }, 5)) << "no kick at the " << start;
    // Sampled while the kick is still pending, so the pawn has not yet left along the snake or
    // ladder.
    const frond::Vec2 kicked = onScreen(mover);
    ASSERT_TRUE(advanceUntil([&] { return !screen->hasPendingKick(); }, 2));
    const frond::Vec2 contact = onScreen(screen->getKickArmature()->getBone("ball"));
    EXPECT_NEAR(contact.x, kicked.x, 8);
    EXPECT_NEAR(contact.y, kicked.y, 8);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClimbOrSlideKick, testing::Bool(),
                         [](const auto& tested) { return std::string(tested.param ? "Ladder" : "Snake"); });

TEST_F(Capture, ACaptureWaitsForTheKickThenTheCapturedPawnFliesHome) {
    PlayerBase* victim = throwOntoALonePawn();
    ASSERT_TRUE(advanceUntil([&] { return screen->getArmatureLayer()->isVisible(); }, 5)) << "no kick on capture";
    const frond::Vec2 waiting = victim->getPosition();
    EXPECT_TRUE(screen->hasPendingKick());
    ASSERT_TRUE(advanceUntil([&] { return !screen->hasPendingKick(); }, 2));
    // Only the last effect is compared, as the throw and the walk may have recorded others before
    // it.
    EXPECT_EQ(effects.back(), "yx_Kick");
    ASSERT_TRUE(advanceUntil([&] { return victim->getNumberOfRunningActions() == 0; }, 5));
    // A pawn that never took off would also have no running actions, so the changed position is
    // what proves the flight. It ends exactly at its origin, with index 0 for a pawn off the path.
    EXPECT_NE(victim->getPosition(), waiting);
    EXPECT_EQ(victim->getPosition(), victim->getOriginPoint());
    EXPECT_EQ(victim->getCurIndex(), 0);
}

TEST_F(GameScreenTest, TheGoalBurstPlaysWhereThePawnIsAndGoesWhenItEnds) {
    startMatch(EM_GAME_TYPE_LUDO, EM_GAME_MODE_LOCAL_MULTI, 4);
    frond::Armature* goal = screen->getGoalArmature();
    ASSERT_NE(goal, nullptr);
    EXPECT_FALSE(goal->isVisible());
    PlayerBase* p = pawn(3, 2);
    screen->showGoalAction(p);
    EXPECT_TRUE(goal->isVisible());
    EXPECT_EQ(goal->getAnimation()->getCurrentMovementID(), "wait_1");
    const frond::Vec2 pawnOnScreen = p->getParent()->convertToWorldSpace(p->getPosition());
    const frond::Vec2 burstOnScreen = goal->getParent()->convertToWorldSpace(goal->getPosition());
    EXPECT_NEAR(burstOnScreen.x, pawnOnScreen.x, 0.5f);
    EXPECT_NEAR(burstOnScreen.y, pawnOnScreen.y, 0.5f);
    ASSERT_TRUE(advanceUntil([&] { return !goal->isVisible(); }, 3));
}

// Built on the bare engine fixture, so neither a match nor a scene holds the screen and its
// lifetime is in the test's hands.
class GameScreenLifetime : public testing_support::EngineTest {};

TEST_F(GameScreenLifetime, TheArmatureFilesAreGivenBackWhenTheScreenGoes) {
    frond::ArmatureDataManager* armatures = frond::ArmatureDataManager::getInstance();
    // Starts with no registered files, so that what is found below was registered by this screen.
    armatures->removeAll();
    {
        frond::RefPtr<GameLayer> screen(GameLayer::createInstance());
        ASSERT_NE(screen.get(), nullptr);
        EXPECT_TRUE(armatures->isArmatureFileRegistered(GameLayer::kKickArmatureFile));
        EXPECT_TRUE(armatures->isArmatureFileRegistered(GameLayer::kGoalArmatureFile));
        // Lets go of references waiting in the autorelease pool, so that the RefPtr's release at
        // the end of the block is the last one and destroys the screen.
        frond::AutoreleasePool::current().drain();
    }
    EXPECT_FALSE(armatures->isArmatureFileRegistered(GameLayer::kKickArmatureFile));
    EXPECT_FALSE(armatures->isArmatureFileRegistered(GameLayer::kGoalArmatureFile));
}

TEST_F(GameScreenLifetime, TurnNoticesReachTheScreenFromCreationToDestruction) {
    frond::NotificationCenter* center = frond::NotificationCenter::getInstance();
    // Kept past the screen's life purely as a key for hasObserver(); it is never dereferenced.
    const void* observer = nullptr;
    {
        frond::RefPtr<GameLayer> screen(GameLayer::createInstance());
        ASSERT_NE(screen.get(), nullptr);
        observer = screen.get();
        EXPECT_TRUE(center->hasObserver(observer, "throw_enable")) << "observed before entering a scene";
        EXPECT_TRUE(center->hasObserver(observer, "ai_throw"));
        frond::AutoreleasePool::current().drain();
    }
    EXPECT_FALSE(center->hasObserver(observer, "throw_enable"));
    EXPECT_FALSE(center->hasObserver(observer, "ai_throw"));
}

}  // namespace
