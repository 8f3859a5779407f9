/*
 * Shows one nation and reports a press on it through the select call-back. The layout binds the
 * label, flag and button first; initWithData then fills them and can be called again to show
 * another nation, which is how the guest dialog reuses its rows.
 */
#include "GameUI/LoginLayer/CountryCell.h"

#include <cstdio>

#include "Data/CountryInfo.h"
#include "Scene/SceneFactory.h"
#include "Scene/UiFactory.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(CountryCell, "LoginCountryCell")

CountryCell* CountryCell::createInstance() {
    return dynamic_cast<CountryCell*>(
        SceneFactory::getLayer("LoginCountryCell.ccbi", "LoginCountryCell", UiLoader<CountryCell>::loader()));
}

void CountryCell::initWithData(CountryInfo* info) {
    if (!info) return;
    setCountryInfo(info);
    if (nationNameLabel) {
        nationNameLabel->setString(info->getName());
        // Back to full size before each new name, as a reused cell may still be shrunk for the
        // last one. A name 245 wide then gets the scale 196 / 245 = 0.8.
        nationNameLabel->setScale(1);
        const float width = nationNameLabel->getContentSize().width;
        if (width > kNameMaxWidth) nationNameLabel->setScale(kNameMaxWidth / width);
    }
    char name[40];
    // The flag is numbered by getCountryId, while the guest dialog stores getId in the profile.
    // The longest int still fits the 40 characters.
    std::snprintf(name, sizeof name, "nation_%d.png", info->getCountryId());
    fileName = name;
    if (nationIconSprite) nationIconSprite->setSpriteFrame(fileName);
}

void CountryCell::setScrollView(Node* scrollView) {
    if (chooseCountryControl) chooseCountryControl->setM_pScrollView(scrollView);
}

ControlHandler CountryCell::onResolveControlSelector(Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onChooseContry", onChooseContry);
    return nullptr;
}

bool CountryCell::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("nationNameLabel", Label*, nationNameLabel);
    UI_BIND_MEMBER("nationIconSprite", Sprite*, nationIconSprite);
    UI_BIND_MEMBER("chooseCountryControl", ControlButton*, chooseCountryControl);
    return false;
}

void CountryCell::onNodeLoaded(Node*, NodeLoader*) {
    // The nation list under the cell must still see the touch.
    if (chooseCountryControl) chooseCountryControl->setSwallow(false);
}

void CountryCell::onChooseContry(Ref*, ControlEvent) {
    // Without a call-back a press does nothing.
    if (selectCallback) selectCallback(this);
}
