/*
 * Builds one avatar cell from its layout, shows the picture that belongs to its number and hands
 * each press on to a call-back set from outside. Loading comes first, because it fills the sprite
 * and button pointers that the later calls use. The cell keeps no selected state of its own.
 */
#include "GameUI/LoginLayer/HeadCell.h"

#include <cstdio>

#include "Scene/SceneFactory.h"
#include "Scene/UiFactory.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(HeadCell, "LoginHeadCell")

HeadCell* HeadCell::createInstance(int avatarNumber) {
    auto* cell = dynamic_cast<HeadCell*>(
        SceneFactory::getLayer("LoginHeadCell.ccbi", "LoginHeadCell", UiLoader<HeadCell>::loader()));
    // The picture is set only after loading, when headIconSprite has been bound. The cast gives
    // null for a failed load or another node type, and that null is returned.
    if (cell) cell->initWithData(avatarNumber);
    return cell;
}

void HeadCell::initWithData(int n) {
    char name[40];
    // Avatar 3 becomes "AvatarHead_3.png". Even the longest int fits the 40 characters; the
    // number's range is not checked here.
    std::snprintf(name, sizeof name, "AvatarHead_%d.png", n);
    fileName = name;
    if (headIconSprite) headIconSprite->setSpriteFrame(fileName);
}

void HeadCell::setScrollView(Node* scrollView) {
    if (chooseHeadControl) chooseHeadControl->setM_pScrollView(scrollView);
}

void HeadCell::setClickEnable(bool enable) {
    if (chooseHeadControl) chooseHeadControl->setEnabled(enable);
}

ControlHandler HeadCell::onResolveControlSelector(Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onChooseHeadControl", onChooseHeadControl);
    return nullptr;
}

bool HeadCell::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("headIconSprite", Sprite*, headIconSprite);
    UI_BIND_MEMBER("chooseHeadControl", ControlButton*, chooseHeadControl);
    return false;
}

void HeadCell::onNodeLoaded(Node*, NodeLoader*) {
    // The grid's scroller under the cell must still see the touch.
    if (chooseHeadControl) chooseHeadControl->setSwallow(false);
}

void HeadCell::onChooseHeadControl(Ref*, ControlEvent) {
    // Calling an empty std::function throws, so a cell without a call-back ignores the press.
    if (selectCallback) selectCallback(this);
}
