#pragma once
// SkinDialog: the theme shop, a modal dialog over the main menu. Two horizontal
// pagers: the upper one pages through every board theme, the lower one through
// the pawn (ball) skins of the theme centred above. Under each, the centred
// item's apply button, in-use mark or (skins only) buy button with its price.
// Themes are unlocked by wins and skins bought with gold; the profile store
// (BackgroundDao) holds those rules and this dialog only calls it. A purchase
// the store refuses (gold short) opens the common "not enough gold" notice.
//
// Built from "ThemesDialog.ccbi" (custom class "ThemesDialog"); the main menu
// shows it under "SkinDialog". It lives until its back button removes it. The
// player's gold shows in it too ("shopGoldLabel", refreshed on "flush_gold").

#include <vector>

#include "UiBase/UiDialog.h"
#include "Widget/PageControl.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutInterfaces.h"

class BackgroundData;
class BallData;
class BallSkinCell;

namespace frond {
class ControlButton;
class Label;
class Sprite;
}  // namespace frond

class SkinDialog : public UiDialog,
                   public PageControlCallback,
                   public frond::LayoutSelectorResolver,
                   public frond::LayoutMemberBinder,
                   public frond::LayoutNodeLoadedListener,
                   public frond::TimelineManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "ThemesDialog.ccbi";
    static constexpr float kArrowGlideSeconds = 0.5f;

    FROND_CREATE_FUNC(SkinDialog)
    // Loads the layout; null (logged by the loader) when it cannot be read.
    static SkinDialog* createInstance();

    ~SkinDialog() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Pager call-backs: a page came to rest; pages shrink away from the centre.
    void onPageClicked(PageControl* control, int index, void* data) override {}
    void onPageChanged(PageControl* control, int index, void* data) override;
    void onPageStartChanged(PageControl* control, void* data) override {}
    void onPagePositionChanged(PageControl* control, frond::Node* page, float offset, void* data) override;

    void onBack(frond::Ref* sender, frond::ControlEvent event);
    void onApplyTheme(frond::Ref* sender, frond::ControlEvent event);
    void onApplyBall(frond::Ref* sender, frond::ControlEvent event);
    void onBuyBall(frond::Ref* sender, frond::ControlEvent event);
    void onUpLeft(frond::Ref* sender, frond::ControlEvent event);
    void onUpRight(frond::Ref* sender, frond::ControlEvent event);
    void onDownLeft(frond::Ref* sender, frond::ControlEvent event);
    void onDownRight(frond::Ref* sender, frond::ControlEvent event);

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const char* name) override {}

    // For owners and tests: the two pagers and what is centred in them.
    PageControl* getThemePager() const { return themePager; }
    PageControl* getBallPager() const { return ballPager; }
    int getThemeIndex() const { return themeIndex; }
    int getBallIndex() const { return ballIndex; }
    BackgroundData* getCentredTheme() const;
    BallData* getCentredBall() const;

protected:
    SkinDialog();  // out of line: the members hold types only declared here

private:
    void createView();
    // The theme's apply button and in-use mark.
    void checkBackgroundBtn();
    // The skin's apply and buy buttons, price and in-use mark.
    void checkBallBtn();
    // The ball pager takes the centred theme's skins, reusing its pages.
    void changeBall();
    void showGold();
    PageControl* makePager(frond::Node* area);
    BallSkinCell* addBallPage(BallData* ball);

    frond::Node* playgroundDisplayNode = nullptr;  // the theme pager's area (its size)
    frond::Node* ballDisplayNode = nullptr;        // the ball pager's area
    frond::ControlButton* applyPlaygroundControl = nullptr;
    frond::Sprite* playgroundInUseSprite = nullptr;
    frond::ControlButton* applyBallControl = nullptr;
    frond::ControlButton* buyBallControl = nullptr;
    frond::Sprite* ballInUseSprite = nullptr;
    frond::Label* ballPriceLabel = nullptr;
    frond::Label* shopGoldLabel = nullptr;  // optional: the player's gold
    PageControl* themePager = nullptr;  // child of playgroundDisplayNode
    PageControl* ballPager = nullptr;   // child of ballDisplayNode
    int themeIndex = 0;  // the centred theme in `themes`
    int ballIndex = 0;   // the centred skin in `balls`
    std::vector<frond::RefPtr<BackgroundData>> themes;  // every theme, in table order
    std::vector<frond::RefPtr<BallData>> balls;         // the centred theme's skins, in table order
    std::vector<frond::RefPtr<BallSkinCell>> ballCells;  // the ball pager's pages, reused across themes
};
