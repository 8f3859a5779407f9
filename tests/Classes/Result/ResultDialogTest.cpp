// The result dialog on its own: what a win or a loss books and pays for each kind
// of match and place, what it shows, the fireworks of a win, the hidden first
// place shown later, and the way back to the main menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Data/RoomInfo.h"
#include "GameUI/Common/MainMenuReturn.h"
#include "GameUI/Main/WinAndLoseDialog.h"
#include "ProfileScene.h"
#include "Scene/SceneManager.h"
#include "Service/GameService.h"
#include "engine/base/Random.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "support/EngineFixture.h"
#include "support/MainMenuStandIn.h"

using namespace frond;
using profile_scene::FreshProfile;
using profile_scene::RecordedServices;

namespace {

// Drives the real dialog against a fresh profile, recorded analytics and silent audio, then
// compares stored counters, gold, notices, effects and visible nodes with what the result should
// give. A test first stores its starting values, then opens the dialog, which books the result in
// showDialog before it joins the scene. Later frames and taps only affect what is seen and where
// the player goes, so the booked values must not move again. The fixture holds its own reference
// to the dialog, which lets a test look at it after it has closed.
class ResultDialogTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The profile is made before the services and outlives them in TearDown, so stored
        // settings are in place for as long as the services run.
        profile = std::make_unique<FreshProfile>();
        services = std::make_unique<RecordedServices>();
        mainMenu = std::make_unique<testing_support::MainMenuStandIn>();
    }
    void TearDown() override {
        // Released by hand before the engine is torn down; left to the destructor, these members
        // would outlive it. The dialog goes before the services it plays and reports through.
        mainMenu.reset();
        GameService::getInstance()->clear();
        dialog.reset();
        services.reset();
        profile.reset();
        EngineTest::TearDown();
    }

    // The end of a match opens the dialog the way the match does.
    WinAndLoseDialog* open(bool won, bool notLocal, RoomInfo* room, int place) {
        // A second call replaces the held reference, so a test that opens twice takes the first
        // dialog out of the scene itself.
        dialog = WinAndLoseDialog::createInstance();
        EXPECT_TRUE(dialog) << "the layout did not load";
        // A null return lets the caller stop with ASSERT_TRUE, which this function cannot use
        // because it returns a value.
        if (!dialog) return nullptr;
        dialog->showDialog(won, notLocal, room, place);
        SceneManager::getInstance()->addNodeToScene("WinAndLoseDialog", dialog.get());
        // One frame runs with the dialog in the scene before any check looks at it.
        step(1.0f / 60);
        return dialog.get();
    }
    std::string text(const char* name) const {
        // A missing node and a node of another type both end as null, and the marker text then
        // names the label in the failure message.
        auto* label = dynamic_cast<Label*>(dialog->findDescendantByName(name));
        return label ? label->getString() : "<no label " + std::string(name) + ">";
    }
    bool shown(const char* name) const {
        Node* node = dialog->findDescendantByName(name);
        // Hidden parents count too, so a node inside a hidden group is not shown; neither is a
        // node that does not exist.
        return node && node->isVisibleInTree();
    }
    Node* fireworks() const { return dialog->findDescendantByName("fireworksNode"); }
    // The caller must keep the returned reference while the dialog is opened, since open takes a
    // plain pointer.
    static RefPtr<RoomInfo> room(int players, int prize) {
        RefPtr<RoomInfo> r(RoomInfo::create());
        r->setPlayerCount(players);
        r->setAdd(prize);
        return r;
    }
    ControlButton* backButton() const {
        return dynamic_cast<ControlButton*>(dialog->findDescendantByName("backToMenuControl"));
    }

    std::unique_ptr<FreshProfile> profile;
    std::unique_ptr<RecordedServices> services;
    RefPtr<WinAndLoseDialog> dialog;
    std::unique_ptr<testing_support::MainMenuStandIn> mainMenu;
};

// One win and what it should pay. Without a room, notLocal alone decides between the fixed prize
// and none.
struct PrizeCase {
    const char* name;
    bool notLocal;
    int roomPlayers;   // 0: no room
    int roomPrize;
    int place;
    int paid;          // gold added and shown
    const char* title;
};

class WinPrize : public ResultDialogTest, public testing::WithParamInterface<PrizeCase> {};

TEST_P(WinPrize, AWinCountsOnceAndPaysThePrizeOfItsMatch) {
    const PrizeCase& c = GetParam();
    // Starting values are not zero, so adding can be told from overwriting: 4 wins become 5, 2
    // losses stay 2, and 120 gold with a prize of 333 becomes 453.
    FreshProfile::store("winNum", 4);
    FreshProfile::store("loseNum", 2);
    FreshProfile::setGold(120);
    RefPtr<RoomInfo> r = c.roomPlayers ? room(c.roomPlayers, c.roomPrize) : nullptr;
    ASSERT_TRUE(open(true, c.notLocal, r.get(), c.place));
    EXPECT_EQ(text("winTimesCountLabel"), "5");
    EXPECT_EQ(text("loseTimesCountLabel"), "2");
    EXPECT_EQ(text("winCoinCountLabel"), std::to_string(c.paid));
    EXPECT_EQ(text("winTitleLabel"), c.title);
    EXPECT_EQ(FreshProfile::stored("winNum"), 5);
    EXPECT_EQ(FreshProfile::stored("loseNum"), 2);
    EXPECT_EQ(FreshProfile::gold(), 120 + c.paid);
    // The notice depends on the kind of match and not on the amount: a second place that pays 0
    // still posts once, a local win does not.
    EXPECT_EQ(profile->goldPosts, c.notLocal ? 1 : 0) << "the main menu hears of the new gold";
    EXPECT_TRUE(RecordedServices::playing("yx_Victory"));
    EXPECT_FALSE(RecordedServices::playing("yx_Failure"));
    EXPECT_EQ(services->analytics.eventIds(), (std::vector<int>{6000}));
    if (c.notLocal) {
        // The paid amount is the last part of the event, so a prize of 333 gives "2:4:333".
        EXPECT_EQ(services->analytics.goldEvents, (std::vector<std::string>{"2:4:" + std::to_string(c.paid)}));
    }
    EXPECT_TRUE(shown("trophySprite"));
    EXPECT_FALSE(shown("cloudSprite"));
    EXPECT_EQ(shown("rewardGroup"), c.notLocal) << "a local match has no reward row";
}

// First place takes the whole room prize and second place a third, rounded down: 1000 pays 333,
// 100 pays 33 and 2 pays 0.
INSTANTIATE_TEST_SUITE_P(
    Matches, WinPrize,
    testing::Values(PrizeCase{"AgainstTheComputer", true, 0, 0, 1, 500, "YOU WIN!"},
                    PrizeCase{"Local", false, 0, 0, 1, 0, "VICTORY!"},
                    PrizeCase{"OnlineTwoPlayers", true, 2, 900, 1, 900, "YOU WIN!"},
                    PrizeCase{"OnlineFourFirst", true, 4, 1750, 1, 1750, "1ST PLACE!"},
                    PrizeCase{"OnlineFourSecond", true, 4, 1000, 2, 333, "2ND PLACE!"},
                    PrizeCase{"SecondPlaceOfAHundred", true, 4, 100, 2, 33, "2ND PLACE!"},
                    PrizeCase{"SecondPlaceOfTwo", true, 4, 2, 2, 0, "2ND PLACE!"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The cases differ in room and place but share one expected outcome, so neither may change what a
// loss books.
struct LossCase {
    const char* name;
    int roomPlayers;
    int place;
};

class Loss : public ResultDialogTest, public testing::WithParamInterface<LossCase> {};

TEST_P(Loss, ALossIsStoredAtOncePaysNothingAndLeavesTheWinsAlone) {
    const LossCase& c = GetParam();
    FreshProfile::store("winNum", 7);
    FreshProfile::store("loseNum", 2);
    FreshProfile::setGold(40);
    // The room carries a real prize, so paying it by mistake would move the gold away from 40.
    RefPtr<RoomInfo> r = c.roomPlayers ? room(c.roomPlayers, 350) : nullptr;
    ASSERT_TRUE(open(false, true, r.get(), c.place));
    EXPECT_EQ(FreshProfile::stored("loseNum"), 3) << "stored before anything else happens";
    EXPECT_EQ(text("loseTimesCountLabel"), "3");
    EXPECT_EQ(text("winTimesCountLabel"), "7");
    EXPECT_EQ(text("winCoinCountLabel"), "0");
    EXPECT_EQ(FreshProfile::stored("winNum"), 7);
    EXPECT_EQ(FreshProfile::gold(), 40);
    EXPECT_EQ(profile->goldPosts, 0);
    EXPECT_TRUE(RecordedServices::playing("yx_Failure"));
    EXPECT_EQ(services->analytics.eventIds(), (std::vector<int>{6001}));
    EXPECT_TRUE(services->analytics.goldEvents.empty());
    EXPECT_TRUE(shown("cloudSprite"));
    EXPECT_TRUE(shown("loseTitleLabel"));
    EXPECT_FALSE(shown("trophySprite"));
    // Three seconds is longer than the one-second gap between bursts. Idle armatures are counted
    // as well, so a burst that had already finished would still show up here.
    advance(3.0f);
    EXPECT_EQ(dialog->getActiveFireworkCount() + dialog->getIdleFireworkCount(), 0u) << "no fireworks for a loss";
}

INSTANTIATE_TEST_SUITE_P(Matches, Loss,
                         testing::Values(LossCase{"AgainstTheComputer", 0, 1}, LossCase{"OnlineTwoPlayers", 2, 1},
                                         LossCase{"OnlineFourPlayers", 4, 0}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(ResultDialogTest, ALocalWinCanUnlockATheme) {
    FreshProfile::store("winNum", 2);  // the Ocean theme opens at 3 wins
    // Checked before the win, so owning the theme afterwards can only come from this match. The
    // win raises the count from 2 to 3, which must be stored before the themes are tested against
    // it.
    ASSERT_FALSE(FreshProfile::theme(2)->getIsOwn());
    ASSERT_TRUE(open(true, false, nullptr, 1));
    EXPECT_TRUE(FreshProfile::theme(2)->getIsOwn());
    EXPECT_FALSE(FreshProfile::theme(3)->getIsOwn());
    EXPECT_EQ(FreshProfile::gold(), 0);
}

TEST_F(ResultDialogTest, FireworksBurstEverySecondAndReuseTheirArmatures) {
    // A fixed seed makes the random placement the same on each run.
    random::seed(5);
    ASSERT_TRUE(open(true, true, nullptr, 1));
    EXPECT_GE(dialog->getActiveFireworkCount(), 1u) << "the first burst goes off at once";
    std::size_t mostAtOnce = 0;
    float lowestX = 1e9f, lowestY = 1e9f;
    // 720 frames of a sixtieth of a second, so twelve seconds and about a dozen bursts.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        step(1.0f / 60);
        mostAtOnce = std::max(mostAtOnce, dialog->getActiveFireworkCount());
        for (Node* child : fireworks()->getChildren()) {
            // Finished armatures stay in the area as idle children, so only the visible ones count
            // for the lowest position.
            if (!child->isVisible()) continue;
            lowestX = std::min(lowestX, child->getPositionX());
            lowestY = std::min(lowestY, child->getPositionY());
        }
    }
    EXPECT_GE(lowestX, 1.0f);
    EXPECT_GE(lowestY, 1.0f);
    // If each burst made a new armature, the children would soon outnumber the most that were ever
    // active together.
    EXPECT_LE(fireworks()->getChildrenCount(), mostAtOnce) << "finished armatures are used again";
    // Every child is either active or idle; a difference would mean an armature had dropped out of
    // the reuse.
    EXPECT_EQ(fireworks()->getChildrenCount(), dialog->getActiveFireworkCount() + dialog->getIdleFireworkCount());
    // More than one armature must exist, or the checks on reuse would say little.
    EXPECT_GT(dialog->getIdleFireworkCount() + dialog->getActiveFireworkCount(), 1u);
}

TEST_F(ResultDialogTest, AFireworkIsNeverPlacedBelowOneEvenInATinyArea) {
    ASSERT_TRUE(open(true, true, nullptr, 1));
    // An area of one by one leaves no room for a random offset, so the lower limit itself has to
    // hold the position at 1.
    fireworks()->setContentSize(Size(1, 1));
    for (int seed = 0; seed < 20; ++seed) {
        // Twenty different seeds try twenty placements, and a failure can be repeated.
        random::seed(static_cast<std::uint32_t>(seed));
        dialog->showWinParticle(0);
    }
    for (Node* child : fireworks()->getChildren()) {
        if (!child->isVisible()) continue;
        EXPECT_GE(child->getPositionX(), 1.0f);
        EXPECT_GE(child->getPositionY(), 1.0f);
    }
}

TEST_F(ResultDialogTest, AHiddenFirstPlaceIsPaidAtOnceAndShownLaterWithoutPayingAgain) {
    RefPtr<RoomInfo> r = room(4, 1750);
    dialog = WinAndLoseDialog::createInstance();
    ASSERT_TRUE(dialog);
    // The steps of open are written out here because the dialog must be hidden before it enters
    // the scene; open would run a frame with it visible and start the fanfare.
    dialog->showDialog(true, true, r.get(), 1);
    dialog->hide();
    SceneManager::getInstance()->addNodeToScene("WinAndLoseDialog", dialog.get());
    advance(2.5f);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(FreshProfile::gold(), 1750);
    EXPECT_EQ(FreshProfile::stored("winNum"), 1);
    EXPECT_FALSE(RecordedServices::playing("yx_Victory")) << "no fanfare while nobody sees the dialog";
    // Together with the wait above, 4.5 seconds pass while hidden, enough for several bursts if
    // they were not held back.
    advance(2.0f);
    EXPECT_EQ(dialog->getActiveFireworkCount(), 0u) << "no fireworks while hidden";

    // Hiding leaves the dialog in the scene, so a lookup by type still finds this same object when
    // it is time to show it.
    EXPECT_EQ(SceneManager::getInstance()->isNodeAlreadyAdded<WinAndLoseDialog>(), dialog.get());
    dialog->show();
    step(1.0f / 60);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(RecordedServices::playing("yx_Victory"));
    EXPECT_GE(dialog->getActiveFireworkCount(), 1u);
    // Showing starts the sound and the fireworks but books nothing: a second payment would make
    // this 3500, and a second report would add another event id.
    EXPECT_EQ(FreshProfile::gold(), 1750);
    EXPECT_EQ(FreshProfile::stored("winNum"), 1);
    EXPECT_EQ(services->analytics.eventIds(), (std::vector<int>{6000}));
}

TEST_F(ResultDialogTest, TheButtonLeavesForTheMainMenuOnceAndClearsTheMatch) {
    // Set to 1 so that the clearing done on the way out can be seen.
    GameService::getInstance()->setIsGaming(1);
    ASSERT_TRUE(open(true, true, nullptr, 1));
    advance(1.0f);
    ControlButton* back = backButton();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getTitleForState(Control::State::Normal), "CONTINUE");
    // Both taps land with no frame between them, while the old button is still there to be
    // pressed; the dialog held by the fixture keeps it alive.
    tap(back);
    tap(back);
    EXPECT_EQ(mainMenu->built, 1) << "the second press finds the click lock set";
    EXPECT_EQ(mainMenu->gamingWhenBuilt, 0) << "the match is cleared before the new menu is made";
    EXPECT_EQ(GameService::getInstance()->getIsGaming(), 0);
    // The new scene takes over on the next frame, so the running scene is asked for only after
    // this step.
    step(1.0f / 60);
    Scene* running = Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_NE(running->getChildByName("mainMenu"), nullptr);
    EXPECT_EQ(SceneManager::getInstance()->isNodeAlreadyAdded<WinAndLoseDialog>(), nullptr);
}

TEST_F(ResultDialogTest, WithNoMainMenuToGoBackToTheDialogStillCloses) {
    // Replaces what SetUp put in place, so the button finds nothing to build.
    MainMenuReturn::setFactory(nullptr);
    ASSERT_TRUE(open(false, true, nullptr, 1));
    advance(1.0f);  // the button pops in
    tap(backButton());
    // The dialog has left the scene, and the fixture's reference is what makes this call possible.
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_TRUE(log_.contains("no main menu installed"));
}

TEST_F(ResultDialogTest, TheParticlesRunOnlyForAWin) {
    ASSERT_TRUE(open(false, true, nullptr, 1));
    for (const char* name : {"particle01Particle", "particle02Particle", "particle03Particle", "particle04Particle"}) {
        auto* particles = dynamic_cast<ParticleSystem*>(dialog->findDescendantByName(name));
        ASSERT_NE(particles, nullptr) << name;
        EXPECT_FALSE(particles->isActive()) << name;
    }
    // The dialog of the loss is taken out first, so the win does not open beside it.
    dialog->removeFromParent();
    ASSERT_TRUE(open(true, true, nullptr, 1));
    for (const char* name : {"particle01Particle", "particle02Particle", "particle03Particle", "particle04Particle"}) {
        auto* particles = dynamic_cast<ParticleSystem*>(dialog->findDescendantByName(name));
        ASSERT_NE(particles, nullptr) << name;
        EXPECT_TRUE(particles->isActive()) << name;
        EXPECT_TRUE(particles->isValid()) << name;
    }
    // The message is built only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(log_.errors().empty()) << log_.errors().front();
}

TEST_F(ResultDialogTest, ALayoutWithoutItsMembersIsLoggedAndTheResultIsStillBooked) {
    // Must exist before open, which reads the layout, and it stays in force until the test ends.
    // The layout holds nothing but the button, with its handler, so leaving still works while
    // labels, particles and the firework area are absent.
    profile_scene::LayoutOverride layout("WinAndLoseDialog.ccbi", R"({"version": 1, "root": {
        "class": "Layer", "customClass": "WinAndLoseDialog", "children": [
          {"class": "ControlButton", "name": "backToMenuControl", "preferredSize": [200, 90], "position": [360, 200],
           "handlers": [{"event": "upInside", "selector": "onBackToMenu"}]}]}})");
    ASSERT_TRUE(open(true, true, nullptr, 1));
    EXPECT_TRUE(log_.contains("Classes/GameUI/Main/WinAndLoseDialog: the layout has no \"winCoinCountLabel\""));
    EXPECT_TRUE(log_.contains("the layout has no particle system \"particle01Particle\""));
    // The prize is the fixed 500 of a match without a room, booked although no label could show
    // it.
    EXPECT_EQ(FreshProfile::gold(), 500);
    EXPECT_EQ(FreshProfile::stored("winNum"), 1);
    advance(2.0f);  // the firework steps find no area and do nothing
    tap(backButton());
    EXPECT_EQ(mainMenu->built, 1);
}

}  // namespace
