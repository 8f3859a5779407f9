// The theme shop as a player uses it: it opens on the theme and skin in use,
// swipes and arrows page through themes and skins, a locked theme shows the wins
// it needs and offers nothing, skins are bought with gold (exactly enough leaves
// 0; one short is refused with the "not enough gold" notice) and equipped.
// Data: the shipped tables (themes unlock at 0, 3, 8 and 15 wins; theme 1 has 6
// skins, theme 2 has 7; skin 2 of theme 1 costs 300).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Result/ProfileScene.h"
#include "GameUI/Common/CommonDialog.h"
#include "GameUI/SkinShop/BallSkinCell.h"
#include "GameUI/SkinShop/SkinDialog.h"
#include "Scene/SceneManager.h"
#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "support/EngineFixture.h"

using namespace frond;
using profile_scene::FreshProfile;

namespace {

// Each test prepares wins, gold or skins in a fresh profile, opens the shop, moves its two pagers
// by swipe or button, and then compares what is visible with the data and the settings store. The
// theme pager decides which skins the second pager holds, and the buttons and price belong to the
// page in the centre. So the profile is set up before openShop, and a pager must come to rest
// before anything is read: swipe waits by itself, while press needs a settle after an arrow.
class ShopTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The profile is made here and not as a plain member, so that the engine's own SetUp has
        // already run.
        profile = std::make_unique<FreshProfile>();
    }
    void TearDown() override {
        // Things go in the reverse order of their making: the shop, then the profile, then the
        // engine.
        shop.reset();
        profile.reset();
        EngineTest::TearDown();
    }

    // The player opens the shop from the main menu and waits for it to come in.
    SkinDialog* openShop() {
        // This reference outlives the shop's place in the scene, which lets the closing tests
        // still ask for its parent.
        shop = SkinDialog::createInstance();
        EXPECT_TRUE(shop) << "the layout did not load";
        if (!shop) return nullptr;
        SceneManager::getInstance()->addNodeToScene("SkinDialog", shop.get());
        advance(0.6f);
        return shop.get();
    }
    Node* named(const char* name) const { return shop->findDescendantByName(name); }
    // A name that isn't in the layout also counts as not shown, so a misspelt one looks just like
    // a hidden node.
    bool shown(const char* name) const {
        Node* node = named(name);
        return node && node->isVisibleInTree();
    }
    void press(const char* name) {
        Node* node = named(name);
        // A failed ASSERT leaves only this helper. The calling test carries on, and its next check
        // runs without the tap.
        ASSERT_NE(node, nullptr) << name;
        ASSERT_TRUE(node->isVisibleInTree()) << name << " is not shown";
        tap(node);
    }
    // A finger swipes across a pager (negative: towards later pages) and the strip comes to rest.
    void swipe(PageControl* pager, float dx) {
        const Vec2 from = worldCentreOf(pager);
        touchDown(from);
        // The finger moves in eight equal parts, one per frame: a swipe of -120 goes 15 further to
        // the left each time.
        for (int i = 1; i <= 8; ++i) {
            step(1.0f / 60);
            touchMove(from + Vec2(dx * i / 8, 0));
        }
        touchUp(from + Vec2(dx, 0));
        settle(pager);
    }
    void settle(PageControl* pager) {
        // The limit is 180 frames, or 3 s. Running out is not reported here, so callers check
        // which page is centred afterwards.
        for (int i = 0; i < 180 && pager->isScrolling(); ++i) step(1.0f / 60);
    }
    int centredThemeId() const { return shop->getCentredTheme() ? shop->getCentredTheme()->getId() : -1; }
    // This is the skin's number within its theme, counted from 1, while the pager's pages count
    // from 0. -1 means that no skin is centred.
    int centredSkin() const { return shop->getCentredBall() ? shop->getCentredBall()->getIndex() : -1; }
    std::string price() const {
        auto* label = dynamic_cast<Label*>(named("ballPriceLabel"));
        return label ? label->getString() : "<none>";
    }
    // The four controls under the skins, as "apply buy inUse" flags.
    std::string skinControls() const {
        // "apply " and "buy " keep their trailing space and "inUse" has none, so expected texts
        // must match that. Two controls shown at once would give "apply buy ".
        return std::string(shown("applyBallControl") ? "apply " : "") + (shown("buyBallControl") ? "buy " : "") +
               (shown("ballInUseSprite") ? "inUse" : "");
    }
    std::string themeControls() const {
        return std::string(shown("applyPlaygroundControl") ? "apply " : "") +
               (shown("playgroundInUseSprite") ? "inUse" : "");
    }
    // This writes only to the store, so the tests call it before openShop.
    static void ownSkin(int theme, int index) {
        frond::UserDefault::getInstance()->setBoolForKey(BackgroundDao::ownedBallKey(theme, index), true);
    }

    std::unique_ptr<FreshProfile> profile;
    RefPtr<SkinDialog> shop;
};

TEST_F(ShopTest, OpensOnTheThemeInUseAndThatThemesSkinInUseWithoutAnimation) {
    // 8 wins are more than the 3 that theme 2 needs, and skin 3 is made the player's before it is
    // put in use.
    FreshProfile::store("winNum", 8);
    FreshProfile::store("equipBackground", 2);
    ownSkin(2, 3);
    FreshProfile::store("equipBallType2", 3);
    ASSERT_TRUE(openShop());
    EXPECT_EQ(centredThemeId(), 2);
    EXPECT_EQ(centredSkin(), 3);
    EXPECT_FALSE(shop->getThemePager()->isScrolling());
    // Pages count from 0, so theme 2 is page 1, and skin 3 below is page 2.
    EXPECT_FLOAT_EQ(shop->getThemePager()->getPageByIndex(1)->getScale(), 0.9f) << "the centred page is the largest";
    EXPECT_FLOAT_EQ(shop->getBallPager()->getPageByIndex(2)->getScale(), 0.9f);
    EXPECT_EQ(themeControls(), "inUse");
    EXPECT_EQ(skinControls(), "inUse");
}

TEST_F(ShopTest, ALockedThemeShowsTheWinsItNeedsAndOffersNothing) {
    // A fresh profile has no wins, so theme 1 is open and theme 2, which needs 3, is locked.
    ASSERT_TRUE(openShop());
    ASSERT_EQ(centredThemeId(), 1);
    EXPECT_EQ(themeControls(), "inUse");
    swipe(shop->getThemePager(), -120);
    ASSERT_EQ(centredThemeId(), 2);
    Node* page = shop->getThemePager()->getPageByIndex(1);
    Node* lock = page->findDescendantByName("unlockRequestNode");
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->isVisibleInTree());
    auto* wins = dynamic_cast<Label*>(page->findDescendantByName("unlockWinCountLabel"));
    ASSERT_NE(wins, nullptr);
    EXPECT_EQ(wins->getString(), "3");
    EXPECT_EQ(themeControls(), "");
    EXPECT_EQ(skinControls(), "") << "no skin of a locked theme can be bought or used";
    // The first page has a lock node too, but it is hidden because that theme is open.
    EXPECT_FALSE(shop->getThemePager()->getPageByIndex(0)->findDescendantByName("unlockRequestNode")->isVisible());
}

struct UnlockCase {
    // The total after the last win, not the number stored at the start.
    int wins;
    bool oceanOwned;  // theme 2 opens at 3 wins
};

class ThemeUnlock : public ShopTest, public testing::WithParamInterface<UnlockCase> {};

TEST_P(ThemeUnlock, AThemeStaysLockedUntilItsWinCount) {
    // One win fewer is stored and the last is added through win(), so the limit is crossed as in
    // play: the case of 3 stores 2 and ends with the theme open, while the case of 2 stores 1 and
    // stays locked.
    FreshProfile::store("winNum", GetParam().wins - 1);
    UserDao::getInstance()->win(1);  // the last match was won
    ASSERT_TRUE(openShop());
    press("upThemeRightControl");
    settle(shop->getThemePager());
    ASSERT_EQ(centredThemeId(), 2);
    const bool locked = shop->getThemePager()->getPageByIndex(1)->findDescendantByName("unlockRequestNode")->isVisible();
    EXPECT_EQ(locked, !GetParam().oceanOwned);
    // An open theme that is not in use offers "apply ", and a locked one offers nothing.
    EXPECT_EQ(themeControls(), GetParam().oceanOwned ? "apply " : "");
}

INSTANTIATE_TEST_SUITE_P(Wins, ThemeUnlock, testing::Values(UnlockCase{2, false}, UnlockCase{3, true}, UnlockCase{9, true}),
                         [](const auto& tested) { return std::to_string(tested.param.wins) + "Wins"; });

TEST_F(ShopTest, ChangingThemeSwapsTheSkinPagesReusingThoseAlreadyThere) {
    FreshProfile::store("winNum", 3);
    FreshProfile::store("equipBallType2", 1);
    ASSERT_TRUE(openShop());
    PageControl* balls = shop->getBallPager();
    ASSERT_EQ(balls->getPageCount(), 6);
    std::vector<Node*> before;
    // The addresses are kept so that the check after the swipe can tell a page that was filled
    // again from a new one with the same content.
    for (int i = 0; i < 6; ++i) before.push_back(balls->getPageByIndex(i));
    swipe(shop->getThemePager(), -120);
    ASSERT_EQ(centredThemeId(), 2);
    ASSERT_EQ(balls->getPageCount(), 7) << "the Ocean set has seven skins";
    for (int i = 0; i < 6; ++i) EXPECT_EQ(balls->getPageByIndex(i), before[static_cast<std::size_t>(i)]) << "page " << i;
    auto* name = dynamic_cast<Label*>(balls->getPageByIndex(0)->findDescendantByName("ballNameLabel"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Lagoon");
    EXPECT_EQ(centredSkin(), 1);
    swipe(shop->getThemePager(), 120);
    ASSERT_EQ(centredThemeId(), 1);
    EXPECT_EQ(balls->getPageCount(), 6);
    // The label found under theme 2 can still be read because page 0 stays through both changes
    // and only its content is replaced. The seventh page is gone again.
    EXPECT_EQ(name->getString(), "Classic");
}

TEST_F(ShopTest, BuyingWithExactlyThePriceLeavesNoGoldAndOffersToApply) {
    FreshProfile::setGold(300);
    ASSERT_TRUE(openShop());
    press("downBallRightControl");
    settle(shop->getBallPager());
    ASSERT_EQ(centredSkin(), 2);
    // The skin is not yet owned, so buying is the only thing offered.
    EXPECT_EQ(skinControls(), "buy ");
    EXPECT_EQ(price(), "300");
    press("buyBallControl");
    EXPECT_EQ(FreshProfile::gold(), 0);
    EXPECT_EQ(profile->goldPosts, 1) << "the gold shown in the menu is refreshed";
    EXPECT_TRUE(FreshProfile::ball(1, 2)->getIsOwn());
    EXPECT_FALSE(FreshProfile::ball(1, 2)->getIsEquip()) << "buying does not equip";
    EXPECT_EQ(skinControls(), "apply ");
    // The notice about missing gold must not appear when the gold is just enough.
    EXPECT_EQ(SceneManager::getInstance()->isNodeAlreadyAdded<CommonDialog>(), nullptr);
    auto* gold = dynamic_cast<Label*>(named("shopGoldLabel"));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getString(), "0") << "the shop's own gold follows";
}

TEST_F(ShopTest, SkinsStillToBuyCarryALockAndTheirPriceOnTheirCards) {
    FreshProfile::setGold(300);
    // Skin 3 is owned but not in use, which shows that the lock follows ownership alone.
    ownSkin(1, 3);
    ASSERT_TRUE(openShop());
    // The Meadow set: skin 1 is the player's from the start, 3 owned here, the others for sale.
    const int skins = shop->getBallPager()->getPageCount();
    ASSERT_GE(skins, 4);
    for (int i = 0; i < skins; ++i) {
        BallData* ball = FreshProfile::ball(1, i + 1);
        Node* card = shop->getBallPager()->getPageByIndex(i);
        ASSERT_NE(card, nullptr);
        Node* lock = card->findDescendantByName("ballLockNode");
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->isVisible(), !ball->getIsOwn()) << "skin " << i + 1;
        auto* cardPrice = dynamic_cast<Label*>(card->findDescendantByName("ballLockPriceLabel"));
        ASSERT_NE(cardPrice, nullptr);
        // The price is filled in on every card, even on an owned one whose lock is hidden.
        EXPECT_EQ(cardPrice->getString(), std::to_string(ball->getPrice()));
    }
    EXPECT_FALSE(shop->getBallPager()->getPageByIndex(0)->findDescendantByName("ballLockNode")->isVisible());
    EXPECT_FALSE(shop->getBallPager()->getPageByIndex(2)->findDescendantByName("ballLockNode")->isVisible());
    // Bought, the card loses its lock.
    press("downBallRightControl");
    settle(shop->getBallPager());
    ASSERT_EQ(centredSkin(), 2);
    // The same node is read before and after the purchase, so the open card itself must change
    // without the shop being opened again.
    Node* secondLock = shop->getBallPager()->getPageByIndex(1)->findDescendantByName("ballLockNode");
    EXPECT_TRUE(secondLock->isVisible());
    press("buyBallControl");
    EXPECT_FALSE(secondLock->isVisible());
}

TEST_F(ShopTest, OneGoldShortIsRefusedWithTheNoticeAndChangesNothing) {
    FreshProfile::setGold(299);
    ASSERT_TRUE(openShop());
    press("downBallRightControl");
    settle(shop->getBallPager());
    press("buyBallControl");
    EXPECT_EQ(FreshProfile::gold(), 299);
    // Both the loaded skin and the stored key are checked, so a refusal that had changed just one
    // of them would still fail.
    EXPECT_FALSE(FreshProfile::ball(1, 2)->getIsOwn());
    EXPECT_FALSE(frond::UserDefault::getInstance()->getBoolForKey(BackgroundDao::ownedBallKey(1, 2)));
    EXPECT_EQ(skinControls(), "buy ");
    EXPECT_NE(SceneManager::getInstance()->isNodeAlreadyAdded<CommonDialog>(), nullptr) << "not enough gold";
    EXPECT_EQ(profile->goldPosts, 0);
}

TEST_F(ShopTest, ApplyingASkinAndAThemeMarksThemInUseAndStoresThem) {
    // 3 wins are exactly what theme 2 needs, so it can be applied further down.
    FreshProfile::store("winNum", 3);
    ownSkin(1, 2);
    ASSERT_TRUE(openShop());
    press("downBallRightControl");
    settle(shop->getBallPager());
    ASSERT_EQ(skinControls(), "apply ");
    press("applyBallControl");
    EXPECT_EQ(skinControls(), "inUse");
    EXPECT_EQ(FreshProfile::stored("equipBallType1"), 2);
    // Applying skin 2 takes the mark off skin 1 of the same theme.
    EXPECT_FALSE(FreshProfile::ball(1, 1)->getIsEquip());

    swipe(shop->getThemePager(), -120);
    ASSERT_EQ(themeControls(), "apply ");
    press("applyPlaygroundControl");
    EXPECT_EQ(themeControls(), "inUse");
    EXPECT_EQ(FreshProfile::stored("equipBackground"), 2);
    EXPECT_EQ(BackgroundDao::getInstance()->getEquipBackgroundData()->getId(), 2);
}

TEST_F(ShopTest, TheArrowsDoNothingAtTheEndsOfAList) {
    // Theme 1 has six skins, so number 6 sits on the last page, index 5, and the right arrow has
    // nowhere to go.
    FreshProfile::store("equipBallType1", 6);
    ownSkin(1, 6);
    ASSERT_TRUE(openShop());
    ASSERT_EQ(centredSkin(), 6) << "the last skin of the set is in use";
    press("downBallRightControl");
    // This is read without a settle, because a move that had begun would show as scrolling now.
    EXPECT_FALSE(shop->getBallPager()->isScrolling());
    EXPECT_EQ(shop->getBallIndex(), 5);
    press("upThemeLeftControl");
    EXPECT_FALSE(shop->getThemePager()->isScrolling());
    EXPECT_EQ(shop->getThemeIndex(), 0);
}

TEST_F(ShopTest, PagesShrinkAwayFromTheCentreWhileTheStripMoves) {
    ASSERT_TRUE(openShop());
    PageControl* balls = shop->getBallPager();
    EXPECT_FLOAT_EQ(balls->getPageByIndex(0)->getScale(), 0.9f);
    // The last page is far from the centre and has the smallest size, 0.5, against 0.9 in the
    // middle.
    EXPECT_FLOAT_EQ(balls->getPageByIndex(5)->getScale(), 0.5f);
    const Vec2 from = worldCentreOf(balls);
    touchDown(from);
    // The finger stays down, so the strip is caught between two pages and neither has come to rest
    // at the centre.
    touchMove(from + Vec2(-100, 0));
    const float first = balls->getPageByIndex(0)->getScale();
    const float second = balls->getPageByIndex(1)->getScale();
    EXPECT_LT(first, 0.9f);
    EXPECT_GT(second, first) << "the next page grows as it nears the centre";
    touchUp(from + Vec2(-100, 0));
    settle(balls);
    EXPECT_FLOAT_EQ(balls->getPageByIndex(1)->getScale(), 0.9f);
}

TEST_F(ShopTest, TheBackButtonClosesTheShop) {
    ASSERT_TRUE(openShop());
    press("closeControl");
    EXPECT_EQ(shop->getParent(), nullptr);
    // The text after << is evaluated only when the check fails, so front() isn't called on an
    // empty list.
    EXPECT_TRUE(log_.errors().empty()) << log_.errors().front();
}

TEST_F(ShopTest, AShopLayoutWithoutItsMembersIsLoggedAndStillCloses) {
    // The layout has just the close button, with five other handlers tied to its press. The
    // override must be in place before openShop loads the file.
    profile_scene::LayoutOverride layout("ThemesDialog.ccbi", R"({"version": 1, "root": {
        "class": "Layer", "customClass": "ThemesDialog", "children": [
          {"class": "ControlButton", "name": "closeControl", "preferredSize": [90, 90], "position": [650, 1150],
           "handlers": [{"event": "upInside", "selector": "onBack"},
                        {"event": "down", "selector": "onBuyBall"}, {"event": "down", "selector": "onApplyTheme"},
                        {"event": "down", "selector": "onApplyBall"}, {"event": "down", "selector": "onDownRight"},
                        {"event": "down", "selector": "onUpRight"}]}]}})");
    ASSERT_TRUE(openShop());
    // The missing node is named in the log, and the shop opens all the same.
    EXPECT_TRUE(log_.contains("Classes/GameUI/SkinShop/SkinDialog: the layout has no \"playgroundDisplayNode\""));
    EXPECT_EQ(shop->getThemePager(), nullptr) << "no area, no pager";
    press("closeControl");  // every other handler runs on the way down and finds nothing to do
    EXPECT_EQ(shop->getParent(), nullptr);
    EXPECT_EQ(FreshProfile::gold(), 0);
}

}  // namespace
