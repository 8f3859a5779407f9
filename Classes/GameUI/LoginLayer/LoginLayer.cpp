/*
 * Shows the login screen, starts its music and opens the guest dialog on a press. One flag carries
 * the flow: onNodeLoaded sets it, the end of the entry timeline clears it, and the login handler
 * refuses to run while it is set. The handler then sets the flag itself, so that one press gives
 * one dialog.
 */
#include "GameUI/LoginLayer/LoginLayer.h"

#include <cstring>

#include "GameUI/LoginLayer/GuestDialog.h"
#include "Scene/SceneFactory.h"
#include "Scene/SceneManager.h"
#include "Scene/UiFactory.h"
#include "Service/SoundService.h"
#include "Service/UiService.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/nodes/Sprite.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(LoginLayer, "LoginLayer")

LoginLayer* LoginLayer::createInstance() {
    return dynamic_cast<LoginLayer*>(SceneFactory::getLayer("LoginLayer.ccbi", "LoginLayer", UiLoader<LoginLayer>::loader()));
}

bool LoginLayer::init() { return UiLayer::init(); }

void LoginLayer::onEnter() {
    UiLayer::onEnter();
}

void LoginLayer::onExit() {
    UiLayer::onExit();
}

ControlHandler LoginLayer::onResolveControlSelector(Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onFacebookLogin", onFacebookLogin);
    UI_BIND_HANDLER("onLoginAsControl", onLoginAsControl);
    return nullptr;
}

bool LoginLayer::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("bgSprite", Sprite*, bgSprite);
    UI_BIND_MEMBER("middleNode", Node*, middleNode);
    return false;
}

void LoginLayer::onNodeLoaded(Node*, NodeLoader*) {
    UiService::nodeScaleAdjust(bgSprite, false);
    UiService::nodeScaleAdjust(middleNode, true);
    // Locked until the entry timeline has played.
    setIsClick(true);
    SoundService::getInstance()->playBackgroundMusic("bg_UI", true);
}

void LoginLayer::completedAnimationSequenceNamed(const char* name) {
    // The end of another timeline leaves the lock as it is. The name must not be null, since
    // strcmp reads it unchecked.
    if (std::strcmp(name, kEntryTimeline) == 0) setIsClick(false);
}

void LoginLayer::onLoginAsControl(Ref*, ControlEvent) {
    // A true isClick() means locked, not pressed.
    if (isClick()) return;
    // Locked before the dialog is built, so a second press in the meantime returns at the check
    // above.
    setIsClick(true);
    SceneManager::getInstance()->addNodeToScene("GuestDialog", GuestDialog::createInstance());
    setClickEnableDelay(0.1f);
}

void LoginLayer::onFacebookLogin(Ref*, ControlEvent) {}
