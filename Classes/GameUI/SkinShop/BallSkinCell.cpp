/*
 * Fills one page of a pawn skin pager from a BallData and can be filled again with another skin.
 * createInstance() loads the layout and calls initWithData(), which picks one of two pictures,
 * then sets the lock and the price. Because a reused cell still carries the last skin's state,
 * each visibility is set both ways and not only switched on.
 */
#include "GameUI/SkinShop/BallSkinCell.h"

#include <cstdio>

#include "Data/BallData.h"
#include "Scene/SceneFactory.h"
#include "Scene/UiFactory.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(BallSkinCell, "ThemeBallCell")

BallSkinCell* BallSkinCell::createInstance(BallData* ball) {
    auto* cell =
        dynamic_cast<BallSkinCell*>(SceneFactory::getLayer(kLayoutFile, "ThemeBallCell", UiLoader<BallSkinCell>::loader()));
    if (cell) cell->initWithData(ball);
    return cell;
}

void BallSkinCell::initWithData(BallData* ball) {
    if (!ball) return;
    if (ballNameLabel) ballNameLabel->setString(ball->getBallName());
    char frame[64];
    // Type 2 with index 3 gives "LudoPawn_2_3.png". The buffer is reused for the other texts
    // below, so each name is copied into a string or used up before the next one is written.
    std::snprintf(frame, sizeof frame, "LudoPawn_%d_%d.png", ball->getBallType(), ball->getIndex());
    if (ballIconSprite) ballIconSprite->setSpriteFrame(std::string(frame));
    std::snprintf(frame, sizeof frame, "ThemesLayer_Ball_%d_%d.png", ball->getBallType(), ball->getIndex());
    // The tests run in this order: the sprite exists, the cache knows the frame, and setting it
    // succeeded. The cache is asked first so that a skin without a shop picture never reaches
    // setSpriteFrame().
    const bool preview = ballPreviewSprite && SpriteFrameCache::getInstance()->getSpriteFrameByName(frame) &&
                         ballPreviewSprite->setSpriteFrame(std::string(frame));
    if (ballPreviewSprite) ballPreviewSprite->setVisible(preview);
    // The board picture is the fallback, shown whenever the preview is not, so the two never
    // overlap.
    if (ballIconSprite) ballIconSprite->setVisible(!preview);
    // A skin still to buy carries a lock and its price on its card.
    const bool locked = ball->getIsOwn() == 0;
    if (ballLockNode) ballLockNode->setVisible(locked);
    if (ballLockPriceLabel) {
        std::snprintf(frame, sizeof frame, "%d", ball->getPrice());
        ballLockPriceLabel->setString(frame);
    }
}

void BallSkinCell::onNodeLoaded(Node*, NodeLoader*) {
    // Just the two required members are checked; the preview, lock and price nodes are optional,
    // so their absence is not logged.
    for (const char* name : {"ballNameLabel", "ballIconSprite"}) {
        if (getNodeMap().find(name) == getNodeMap().end()) log::error("Classes/GameUI/SkinShop/BallSkinCell: the layout has no \"%s\"", name);
    }
}

ControlHandler BallSkinCell::onResolveControlSelector(Ref*, const char*) { return nullptr; }

bool BallSkinCell::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("ballNameLabel", Label*, ballNameLabel);
    UI_BIND_MEMBER("ballIconSprite", Sprite*, ballIconSprite);
    UI_BIND_MEMBER("ballPreviewSprite", Sprite*, ballPreviewSprite);
    UI_BIND_MEMBER("ballLockNode", Node*, ballLockNode);
    UI_BIND_MEMBER("ballLockPriceLabel", Label*, ballLockPriceLabel);
    return false;
}
