/*
 * Runs the shop's two linked pagers. onEnter() builds them through createView() and sets the
 * buttons and the gold. From then on the pagers report back through onPageChanged(): a new theme
 * updates themeIndex and makes changeBall() refill the lower pager, while a new skin updates
 * ballIndex. The button handlers act on whatever getCentredTheme() and getCentredBall() return for
 * those indices, and the check functions then read the owned and equipped flags again to choose
 * between button and mark.
 */
#include "GameUI/SkinShop/SkinDialog.h"

#include <cmath>

#include "Data/BackgroundDao.h"
#include "Data/BackgroundData.h"
#include "Data/BallData.h"
#include "Data/UserDao.h"
#include "GameUI/Common/CommonDialog.h"
#include "GameUI/SkinShop/BackgoundSkinCell.h"
#include "GameUI/SkinShop/BallSkinCell.h"
#include "Scene/SceneFactory.h"
#include "Scene/SceneManager.h"
#include "Scene/UiFactory.h"
#include "Service/UiService.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(SkinDialog, "ThemesDialog")

namespace {

constexpr int kPanelTag = 1;
// The centred page is drawn at 0.9; half a pager-width away or more, at 0.5.
constexpr float kFarScale = 0.5f;
constexpr float kScaleRange = 0.4f;
// The buttons whose titles get the dark outline.
constexpr const char* kButtonNames[] = {"applyPlaygroundControl", "applyBallControl"};

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

SkinDialog* SkinDialog::createInstance() {
    return dynamic_cast<SkinDialog*>(SceneFactory::getLayer(kLayoutFile, "ThemesDialog", UiLoader<SkinDialog>::loader()));
}

SkinDialog::SkinDialog() = default;
// Defined here because the vectors' RefPtr members release their objects on destruction, which
// needs the full types included above.
SkinDialog::~SkinDialog() = default;

bool SkinDialog::init() { return UiDialog::init(); }

void SkinDialog::onEnter() {
    UiDialog::onEnter();
    // The views come first: the two checks below read the lists and indices that createView()
    // fills.
    createView();
    checkBackgroundBtn();
    checkBallBtn();
    showGold();
    // The callback holds a plain pointer to this dialog, so onExit() must remove the observer
    // under the same name, or a later gold change would call into a dead object.
    NotificationCenter::getInstance()->addObserver(this, [this](Ref*) { showGold(); }, UserDao::kFlushGoldNotification);
}

void SkinDialog::onExit() {
    UiDialog::onExit();
    NotificationCenter::getInstance()->removeObserver(this, UserDao::kFlushGoldNotification);
}

void SkinDialog::showGold() {
    if (shopGoldLabel) shopGoldLabel->setString(std::to_string(UserDao::getInstance()->getUserGold()));
}

// ---- Layout ------------------------------------------------------------------------

ControlHandler SkinDialog::onResolveControlSelector(Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onBack", onBack);
    UI_BIND_HANDLER("onApplyTheme", onApplyTheme);
    UI_BIND_HANDLER("onApplyBall", onApplyBall);
    UI_BIND_HANDLER("onBuyBall", onBuyBall);
    UI_BIND_HANDLER("onUpLeft", onUpLeft);
    UI_BIND_HANDLER("onUpRight", onUpRight);
    UI_BIND_HANDLER("onDownLeft", onDownLeft);
    UI_BIND_HANDLER("onDownRight", onDownRight);
    return nullptr;
}

bool SkinDialog::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("playgroundDisplayNode", Node*, playgroundDisplayNode);
    UI_BIND_MEMBER("ballDisplayNode", Node*, ballDisplayNode);
    UI_BIND_MEMBER("applyPlaygroundControl", ControlButton*, applyPlaygroundControl);
    UI_BIND_MEMBER("playgroundInUseSprite", Sprite*, playgroundInUseSprite);
    UI_BIND_MEMBER("applyBallControl", ControlButton*, applyBallControl);
    UI_BIND_MEMBER("buyBallControl", ControlButton*, buyBallControl);
    UI_BIND_MEMBER("ballInUseSprite", Sprite*, ballInUseSprite);
    UI_BIND_MEMBER("ballPriceLabel", Label*, ballPriceLabel);
    UI_BIND_MEMBER("shopGoldLabel", Label*, shopGoldLabel);
    return false;
}

void SkinDialog::onNodeLoaded(Node*, NodeLoader*) {
    // These are the required members. "shopGoldLabel" is bound too but is optional, so it is not
    // in the list.
    for (const char* name : {"playgroundDisplayNode", "ballDisplayNode", "applyPlaygroundControl", "playgroundInUseSprite",
                             "applyBallControl", "buyBallControl", "ballInUseSprite", "ballPriceLabel"}) {
        if (getNodeMap().find(name) == getNodeMap().end()) {
            log::error("Classes/GameUI/SkinShop/SkinDialog: the layout has no \"%s\"", name);
        }
    }
    for (const char* name : kButtonNames) UiService::setLabelOutLine(dynamic_cast<ControlButton*>(findDescendantByName(name)));
}

// ---- Building ----------------------------------------------------------------------

PageControl* SkinDialog::makePager(Node* area) {
    PageControl* pager = PageControl::make();
    pager->setCallback(this, this);
    pager->setVertical(false);
    // The panel (tag 1) was scaled to fit the screen; the pager clips and takes
    // touches in that scaled space.
    Node* root = getChildByTag(kPanelTag);
    // A layout without that panel counts as unscaled, 1 by 1.
    pager->setContentSize(area->getContentSize(), root ? root->getScaleX() : 1.0f, root ? root->getScaleY() : 1.0f);
    area->addChild(pager);
    return pager;
}

// Adds one page at the end of the lower pager and records it in ballCells, so that changeBall()
// can refill it later. Returns null, with nothing added, when the cell's layout cannot be loaded.
BallSkinCell* SkinDialog::addBallPage(BallData* ball) {
    BallSkinCell* cell = BallSkinCell::createInstance(ball);
    if (!cell) return nullptr;
    cell->setIgnoreAnchorPointForPosition(false);
    // onPagePositionChanged() scales the pages; with the anchor in the middle a page shrinks
    // towards its own centre and not towards a corner.
    cell->setAnchorPoint(Vec2(0.5f, 0.5f));
    ballPager->addPage(cell);
    ballCells.emplace_back(cell);
    return cell;
}

void SkinDialog::createView() {
    // Entering again must not build a second set of pages, so each pager is made only while its
    // pointer is null. A layout without the display node leaves that pager null, which the other
    // methods test for.
    if (!themePager && playgroundDisplayNode) {
        themePager = makePager(playgroundDisplayNode);
        themes.clear();
        const std::vector<BackgroundData*> all = BackgroundDao::getInstance()->getAllBaskgroundData();
        for (std::size_t i = 0; i < all.size(); ++i) {
            themes.emplace_back(all[i]);
            if (BackgoundSkinCell* cell = BackgoundSkinCell::createInstance(all[i])) {
                cell->setIgnoreAnchorPointForPosition(false);
                cell->setAnchorPoint(Vec2(0.5f, 0.5f));
                themePager->addPage(cell);
            }
            // The dialog opens on the theme in use. With none equipped the index keeps its earlier
            // value, at first 0; if several were flagged, the last one would win.
            if (all[i]->getIsEquip()) themeIndex = static_cast<int>(i);
        }
        themePager->gotoPage(themeIndex, false, 1.0f);
    }
    // The lower pager has to come second: its skins are looked up by the theme centred above,
    // which needs themes and themeIndex to be set.
    if (!ballPager && ballDisplayNode) {
        ballPager = makePager(ballDisplayNode);
        balls.clear();
        ballIndex = 0;
        if (BackgroundData* theme = getCentredTheme()) {
            const std::vector<BallData*> set = BackgroundDao::getInstance()->getBallDataByType(theme->getId());
            for (std::size_t i = 0; i < set.size(); ++i) {
                balls.emplace_back(set[i]);
                addBallPage(set[i]);
                if (set[i]->getIsEquip()) ballIndex = static_cast<int>(i);
            }
        }
        ballPager->gotoPage(ballIndex, false, 1.0f);
    }
}

// Swaps the lower pager to the centred theme's skins. Existing cells are refilled in place, new
// ones are added only when the set is longer, and surplus ones are removed. With no centred theme
// the set is empty and all pages go.
void SkinDialog::changeBall() {
    if (!ballPager) return;
    balls.clear();
    // A set with no skin in use centres its first skin.
    ballIndex = 0;
    BackgroundData* theme = getCentredTheme();
    const std::vector<BallData*> set =
        theme ? BackgroundDao::getInstance()->getBallDataByType(theme->getId()) : std::vector<BallData*>();
    for (std::size_t i = 0; i < set.size(); ++i) {
        balls.emplace_back(set[i]);
        if (i < ballCells.size()) {
            ballCells[i]->initWithData(set[i]);
        } else {
            addBallPage(set[i]);
        }
        if (set[i]->getIsEquip()) ballIndex = static_cast<int>(i);
    }
    // Surplus pages go from the first unused position, and the rest move down into it. With 6
    // cells and 4 skins, page 4 is removed twice, leaving pages 0 to 3. The pager and ballCells
    // must shrink together, since both are addressed by the same index.
    while (ballCells.size() > balls.size()) {
        ballPager->removePageAt(static_cast<int>(balls.size()));
        ballCells.erase(ballCells.begin() + static_cast<std::ptrdiff_t>(balls.size()));
    }
    ballPager->gotoPage(ballIndex, false, 1.0f);
}

BackgroundData* SkinDialog::getCentredTheme() const {
    // With no themes loaded the index is still 0, so the upper bound is what turns an empty list
    // into null.
    if (themeIndex < 0 || themeIndex >= static_cast<int>(themes.size())) return nullptr;
    return themes[static_cast<std::size_t>(themeIndex)].get();
}

BallData* SkinDialog::getCentredBall() const {
    if (ballIndex < 0 || ballIndex >= static_cast<int>(balls.size())) return nullptr;
    return balls[static_cast<std::size_t>(ballIndex)].get();
}

// ---- Buttons and marks -------------------------------------------------------------

void SkinDialog::checkBackgroundBtn() {
    BackgroundData* theme = getCentredTheme();
    const bool equipped = theme && theme->getIsEquip();
    const bool owned = theme && theme->getIsOwn();
    // At most one of the two is shown: the button for an owned theme not in use, the mark for the
    // one in use. A locked theme that is not in use shows neither.
    show(applyPlaygroundControl, owned && !equipped);
    show(playgroundInUseSprite, equipped);
}

void SkinDialog::checkBallBtn() {
    BackgroundData* theme = getCentredTheme();
    BallData* ball = getCentredBall();
    // A locked theme, or one without skins, offers nothing below.
    if (!theme || !theme->getIsOwn() || !ball) {
        show(applyBallControl, false);
        show(buyBallControl, false);
        show(ballInUseSprite, false);
        return;
    }
    const bool equipped = ball->getIsEquip() != 0;
    const bool owned = ball->getIsOwn() != 0;
    show(applyBallControl, owned && !equipped);
    show(buyBallControl, !owned);
    show(ballInUseSprite, equipped);
    // The price matters only beside the buy button, so for an owned skin the label keeps its old
    // text.
    if (!owned && ballPriceLabel) ballPriceLabel->setString(std::to_string(ball->getPrice()));
}

// ---- Pager call-backs --------------------------------------------------------------

void SkinDialog::onPageChanged(PageControl* control, int index, void*) {
    // The second test matters while a pager is still null: without it a null control would match
    // an unbuilt pager.
    if (control == themePager && themePager) {
        themeIndex = index;
        checkBackgroundBtn();
        // Must follow the index update, because changeBall() finds its set through
        // getCentredTheme().
        changeBall();
    } else if (control == ballPager && ballPager) {
        ballIndex = index;
        checkBallBtn();
    }
}

void SkinDialog::onPagePositionChanged(PageControl* control, Node* page, float offset, void*) {
    // The sign of the offset is dropped, so both sides shrink alike. In a pager 600 wide, half is
    // 300; a page 150 away has d = 0.5 and scale 0.5 + 0.4 * 0.5 = 0.7. A pager without width
    // takes the far scale, which avoids dividing by zero.
    const float half = control->getContentSize().width / 2;
    const float d = half > 0 ? std::fabs(offset) / half : 1.0f;
    page->setScale(d < 1.0f ? kFarScale + kScaleRange * (1.0f - d) : kFarScale);
}

// ---- Handlers ----------------------------------------------------------------------

void SkinDialog::onBack(Ref*, ControlEvent) {
    if (isClick()) return;
    removeFromParent();
}

void SkinDialog::onUpLeft(Ref*, ControlEvent) {
    if (isClick() || !themePager || themeIndex <= 0) return;
    // The index moves before the glide starts, so getCentredTheme() already answers with the
    // target theme while the page is still travelling.
    --themeIndex;
    themePager->gotoPage(themeIndex, true, kArrowGlideSeconds);
}

void SkinDialog::onUpRight(Ref*, ControlEvent) {
    // With 3 themes the last valid index is 2, where 2 + 1 >= 3 stops the step. An empty list
    // stops here as well.
    if (isClick() || !themePager || themeIndex + 1 >= static_cast<int>(themes.size())) return;
    ++themeIndex;
    themePager->gotoPage(themeIndex, true, kArrowGlideSeconds);
}

void SkinDialog::onDownLeft(Ref*, ControlEvent) {
    if (isClick() || !ballPager || ballIndex <= 0) return;
    --ballIndex;
    ballPager->gotoPage(ballIndex, true, kArrowGlideSeconds);
}

void SkinDialog::onDownRight(Ref*, ControlEvent) {
    // The limit is the current set in balls, which changes with the theme centred above.
    if (isClick() || !ballPager || ballIndex + 1 >= static_cast<int>(balls.size())) return;
    ++ballIndex;
    ballPager->gotoPage(ballIndex, true, kArrowGlideSeconds);
}

void SkinDialog::onApplyTheme(Ref*, ControlEvent) {
    if (isClick()) return;
    if (BackgroundData* theme = getCentredTheme()) BackgroundDao::getInstance()->equipBackground(theme);
    // The flags are read again after the store has been called, so the button gives way to the
    // mark only if the theme really became equipped.
    checkBackgroundBtn();
}

void SkinDialog::onApplyBall(Ref*, ControlEvent) {
    if (isClick()) return;
    if (BallData* ball = getCentredBall()) BackgroundDao::getInstance()->equipBall(ball);
    checkBallBtn();
}

void SkinDialog::onBuyBall(Ref*, ControlEvent) {
    if (isClick()) return;
    BallData* ball = getCentredBall();
    if (!ball) return;
    // The store decides and reports the result; the card and the buttons change only after it
    // accepts.
    if (BackgroundDao::getInstance()->buyBall(ball)) {
        // The bought skin's card loses its lock.
        const auto page = static_cast<std::size_t>(ballIndex);
        // ballIndex numbers both balls and ballCells, so the bought skin's page has the same
        // position; the bound covers a skin that has no cell.
        if (page < ballCells.size()) ballCells[page]->initWithData(ball);
        checkBallBtn();
        return;
    }
    // Reached only when the store refused the purchase. The notice goes to the scene, not into
    // this dialog, and the shop stays open beneath it.
    if (CommonDialog* notice = CommonDialog::createInstance()) SceneManager::getInstance()->addNodeToScene("CommonDialog", notice);
}
