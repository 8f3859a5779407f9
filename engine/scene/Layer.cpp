/*
 * Gives a node the size of the window and switches its touch and key input on and off through
 * listeners tied to it. No flag records that input is on: the event dispatcher is asked, so a
 * listener that cleanup dropped counts as off and can be enabled again. LayerColor adds a solid
 * rectangle in the node's displayed colour and opacity.
 */
#include "engine/scene/Layer.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace frond {

bool Layer::init() {
    if (!Node::init()) return false;
    // Position then names the lower-left corner, so a layer at (0, 0) covers the window, while the
    // centre anchor stays the pivot for scaling and rotation.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

bool Layer::isTouchEnabled() const {
    EventListener* listener = touchListener_.get();
    return listener && Director::getInstance()->getEventDispatcher()->hasEventListener(listener);
}

bool Layer::isKeyboardEnabled() const {
    return keyboardListener_ && Director::getInstance()->getEventDispatcher()->hasEventListener(keyboardListener_.get());
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled && isTouchEnabled()) return;
    // Off, or on again after cleanup dropped the listener: a new one replaces it.
    touchListener_.unregister();
    if (enabled) touchListener_.registerFor(this);
}

void Layer::setSwallowsTouches(bool swallow) { touchListener_.setSwallowTouches(swallow); }

void Layer::setKeyboardEnabled(bool enabled) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        if (keyboardListener_) dispatcher->removeEventListener(keyboardListener_.get());
        keyboardListener_ = nullptr;
        return;
    }
    // A listener still registered is kept, so enabling twice does not deliver each key twice.
    if (isKeyboardEnabled()) return;
    auto* listener = EventListenerKeyboard::create();
    // The handlers hold a bare pointer to the layer; Node's cleanup and destructor remove the
    // target's listeners.
    listener->onKeyPressed = [this](KeyCode k, Event* e) { onKeyPressed(k, e); };
    listener->onKeyReleased = [this](KeyCode k, Event* e) { onKeyReleased(k, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    keyboardListener_ = listener;
}

LayerColor* LayerColor::create() {
    const Size win = Director::getInstance()->getWinSize();
    return create(Color4B(0, 0, 0, 0), win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    // Only a layer that initialised goes to the autorelease pool, so the caller must retain it or
    // add it to a parent.
    auto* layer = new (std::nothrow) LayerColor();
    if (layer && layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init() {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(Color4B(0, 0, 0, 0), win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(color.rgb());
    setOpacity(color.a);
    // Must follow Layer::init, which sets the window size.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Color3B c = getDisplayedColor();
    renderer.drawSolidRect(nodeToWorld, Rect(Vec2(), getContentSize()), Color4B(c, getDisplayedOpacity()));
}

}  // namespace frond
