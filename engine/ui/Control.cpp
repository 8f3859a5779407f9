/*
 * Decides which touches a control claims and passes control events on to the bound handlers.
 * Entering the scene creates one listener whose callbacks forward to the virtual touch methods, so
 * overrides in derived classes take effect without registering again. Nothing here sends a control
 * event by itself; that happens only when sendActionsForControlEvents is called. The state setters
 * store their flag first and then call needsLayout, so an override of it already sees the new
 * state.
 */
#include "engine/ui/Control.h"

#include <algorithm>

#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"

namespace frond {

bool Control::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// The listener's callbacks capture a raw this, so it must be gone before the object is; after
// onExit or cleanup this does nothing.
Control::~Control() { unregisterTouchListener(); }

// ---- State --------------------------------------------------------------------

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    selected_ = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    needsLayout();
}

// The flags are independent: a selected control that is disabled gives Disabled, and Selected
// again once re-enabled.
Control::State Control::getState() const {
    if (!enabled_) return State::Disabled;
    if (highlighted_) return State::Highlighted;
    if (selected_) return State::Selected;
    return State::Normal;
}

void Control::setSwallow(bool swallow) {
    swallow_ = swallow;
    // Without a listener the flag just waits for registerTouchListener to apply it.
    if (listener_) listener_->setSwallowTouches(swallow);
}

// ---- Handlers -----------------------------------------------------------------

void Control::addTargetWithActionForControlEvents(Ref* target, ControlHandler handler, ControlEvent event) {
    // Empty handlers are dropped here, so sending can call each one unchecked. Duplicates are kept
    // and each runs.
    if (!handler) return;
    bindings_.push_back(Binding{target, std::move(handler), event, nextBindingId_++});
}

void Control::addTargetWithActionForControlEvents(Ref* target, ControlHandler handler,
                                                  std::initializer_list<ControlEvent> events) {
    for (ControlEvent event : events) addTargetWithActionForControlEvents(target, handler, event);
}

void Control::removeTargetWithActionForControlEvents(Ref* target, ControlEvent event) {
    std::erase_if(bindings_, [&](const Binding& b) { return b.event == event && (!target || b.target == target); });
}

void Control::removeAllTargets() { bindings_.clear(); }

bool Control::hasHandlerForControlEvent(ControlEvent event) const {
    return std::any_of(bindings_.begin(), bindings_.end(), [event](const Binding& b) { return b.event == event; });
}

void Control::sendActionsForControlEvents(ControlEvent event) {
    // A handler may free the control (a dialog closing itself): hold it.
    RefPtr<Control> keep = this;
    // Ids are collected first because a handler may change bindings_ and invalidate iterators.
    // With ids 1, 2, 3, if 1 removes 2, then 3 still runs; a binding added meanwhile waits for the
    // next send.
    std::vector<std::uint64_t> due;
    for (const Binding& b : bindings_) {
        if (b.event == event) due.push_back(b.id);
    }
    for (std::uint64_t id : due) {
        auto it = std::find_if(bindings_.begin(), bindings_.end(), [id](const Binding& b) { return b.id == id; });
        if (it == bindings_.end()) continue;  // removed by an earlier handler
        ControlHandler handler = it->handler;  // a copy: the handler may remove its own binding
        handler(this, event);
    }
}

// ---- Touches ------------------------------------------------------------------

bool Control::isTouchInside(const Touch* touch) const {
    const Size size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch));
}

bool Control::onTouchBegan(Touch* touch, Event* event) {
    return enabled_ && isVisibleInTree() && isTouchInside(touch);
}

void Control::registerTouchListener() {
    // Keeps a repeated call from adding a second listener.
    if (listener_) return;
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(swallow_);
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

void Control::unregisterTouchListener() {
    if (!listener_) return;
    // The local reference keeps the listener alive through the removal, while listener_ is already
    // null, so a nested call returns early.
    RefPtr<EventListenerTouchOneByOne> listener = std::move(listener_);
    listener_.reset();
    Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

void Control::onEnter() {
    Node::onEnter();
    registerTouchListener();
}

void Control::onExit() {
    unregisterTouchListener();
    Node::onExit();
}

void Control::cleanup() {
    unregisterTouchListener();
    Node::cleanup();
}

}  // namespace frond
