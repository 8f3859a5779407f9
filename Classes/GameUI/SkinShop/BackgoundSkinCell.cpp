/*
 * Fills one page of a theme pager from a BackgroundData. createInstance() loads the layout, whose
 * named nodes reach the fields through onAssignLayoutMember(), and then hands the theme to
 * initWithData(). A node the layout lacks is logged and its field stays null, so initWithData()
 * tests each field before using it.
 */
#include "GameUI/SkinShop/BackgoundSkinCell.h"

#include <cstdio>

#include "Data/BackgroundData.h"
#include "Scene/SceneFactory.h"
#include "Scene/UiFactory.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(BackgoundSkinCell, "ThemePlaygroundCell")

namespace {

// Puts one number into a frame name: id 3 turns "ThemesLayer_Text_Name_%d.png" into
// "ThemesLayer_Text_Name_3.png". The pattern must hold a single %d, and a result longer than 63
// characters would be cut.
std::string frameName(const char* pattern, int id) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, id);
    return name;
}
}  // namespace

BackgoundSkinCell* BackgoundSkinCell::createInstance(BackgroundData* theme) {
    auto* cell = dynamic_cast<BackgoundSkinCell*>(
        SceneFactory::getLayer(kLayoutFile, "ThemePlaygroundCell", UiLoader<BackgoundSkinCell>::loader()));
    if (cell) cell->initWithData(theme);
    return cell;
}

void BackgoundSkinCell::initWithData(BackgroundData* theme) {
    if (!theme) return;
    if (ballTypeNameSprite) ballTypeNameSprite->setSpriteFrame(frameName("ThemesLayer_Text_Name_%d.png", theme->getId()));
    if (playgroundIconSprite) {
        playgroundIconSprite->setSpriteFrame(frameName("ThemesLayer_Playerground_%d.png", theme->getId()));
    }
    // Set in both directions, so filling the cell again with an owned theme hides the group. The
    // win count below is written for owned themes too.
    if (unlockRequestNode) unlockRequestNode->setVisible(theme->getIsOwn() == 0);
    if (unlockWinCountLabel) unlockWinCountLabel->setString(std::to_string(theme->getUnlockNum()));
}

void BackgoundSkinCell::onNodeLoaded(Node*, NodeLoader*) {
    for (const char* name : {"playgroundIconSprite", "ballTypeNameSprite", "unlockRequestNode", "unlockWinCountLabel"}) {
        if (getNodeMap().find(name) == getNodeMap().end()) log::error("Classes/GameUI/SkinShop/BackgoundSkinCell: the layout has no \"%s\"", name);
    }
}

ControlHandler BackgoundSkinCell::onResolveControlSelector(Ref*, const char*) { return nullptr; }

bool BackgoundSkinCell::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("playgroundIconSprite", Sprite*, playgroundIconSprite);
    UI_BIND_MEMBER("ballTypeNameSprite", Sprite*, ballTypeNameSprite);
    UI_BIND_MEMBER("unlockRequestNode", Node*, unlockRequestNode);
    UI_BIND_MEMBER("unlockWinCountLabel", Label*, unlockWinCountLabel);
    return false;
}
