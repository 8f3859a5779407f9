/*
 * Routes key releases to the virtual onKeyReleased and resets the control-button gate on exit. The
 * key listener is added only after UiBase::init succeeds, and it is tied to this node.
 */
#include "UiBase/UiLayer.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Director.h"
#include "engine-additions/ControlButtonAdditions.h"

using namespace frond;

UiLayer::UiLayer() = default;

bool UiLayer::init() {
    if (!UiBase::init()) return false;
    // Both key paths end in onKeyReleased, which does nothing on every screen.
    setKeypadEnabled(true);
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void UiLayer::onEnter() { UiBase::onEnter(); }

void UiLayer::onExit() {
    UiBase::onExit();
    // The gate is shared rather than held by this layer, so a closed gate would carry over to the
    // next screen.
    ControlButtonAdditions::setPushDownEnable(true);
}

void UiLayer::onKeyReleased(KeyCode, Event*) {}
