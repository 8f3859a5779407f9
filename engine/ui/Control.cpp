/*
 * Keeps a node's enabled, selected and highlighted flags together with an ordered list of handler
 * bindings, and runs the bindings that match a sent event. Each state setter stores its flag and
 * asks for layout, while getState folds the three flags into one state. The touch listener is
 * registered on entering and dropped on exit or cleanup; onTouchBegan only decides whether a touch
 * is taken and sends no event itself.
 */
#include "engine/ui/Control.h"

#include <algorithm>


namespace frond {

bool Control::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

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

Control::State Control::getState() const {
    // The order is the priority: a control both highlighted and selected reports Highlighted.
    // Disabling hides the other flags without clearing them, so they show again once enabled.
    if (!enabled_) return State::Disabled;
    if (highlighted_) return State::Highlighted;
    if (selected_) return State::Selected;
    return State::Normal;
}

// ---- Handlers -----------------------------------------------------------------

void Control::addTargetWithActionForControlEvents(Ref* target, ControlHandler handler, ControlEvent event) {
    // Empty handlers stop here, so dispatch can call each one unchecked.
    if (!handler) return;
    bindings_.push_back(Binding{target, std::move(handler), event, nextBindingId_++});
}

void Control::addTargetWithActionForControlEvents(Ref* target, ControlHandler handler,
                                                  std::initializer_list<ControlEvent> events) {
    for (ControlEvent event : events) addTargetWithActionForControlEvents(target, handler, event);
}

void Control::removeTargetWithActionForControlEvents(Ref* target, ControlEvent event) {
    // A null target matches every binding of the event. Handlers are not compared, so all of a
    // target's handlers for that event go.
    std::erase_if(bindings_, [&](const Binding& b) { return b.event == event && (!target || b.target == target); });
}

void Control::removeAllTargets() { bindings_.clear(); }

bool Control::hasHandlerForControlEvent(ControlEvent event) const {
    return std::any_of(bindings_.begin(), bindings_.end(), [event](const Binding& b) { return b.event == event; });
}

void Control::sendActionsForControlEvents(ControlEvent event) {
    // A handler may free the control (a dialog closing itself): hold it.
    RefPtr<Control> keep = this;
    // Ids stay valid when a handler adds or removes bindings, which would invalidate iterators.
    // Bindings added meanwhile wait for the next send.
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
    return isTouchInNodeRect(*this, touch, getContentSize());
}

bool Control::onTouchBegan(Touch* touch, Event* event) {
    return enabled_ && isVisibleInTree() && isTouchInside(touch);
}

void Control::onEnter() {
    Node::onEnter();
    touchListener_.registerFor(this);
}

void Control::onExit() {
    touchListener_.unregister();
    Node::onExit();
}

void Control::cleanup() {
    // Covers a cleanup that was not preceded by onExit.
    touchListener_.unregister();
    Node::cleanup();
}

}  // namespace frond
