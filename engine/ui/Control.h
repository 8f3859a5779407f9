#pragma once
// Control: the base of the touchable widgets (buttons, sliders, edit boxes).
//
// It owns the widget's state flags (enabled, selected, highlighted), the
// handlers bound to each control event, and one one-by-one touch listener for
// the control, registered with scene-graph priority while the control is in the
// running scene (added in onEnter, removed in onExit and cleanup). The listener
// swallows the touches the control claims unless the swallow switch is off, in
// which case a claimed touch also reaches the listeners below (a scroll view
// under a list cell's button keeps scrolling).
//
// Handlers are kept with a non-owning target pointer, only to remove them by
// target later; a handler that outlives what it captured is the caller's fault.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/events/NodeTouchListener.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlEvent.h"

namespace frond {

class Event;
class Touch;

class Control : public Node {
public:
    // The look a control shows: disabled beats highlighted beats selected.
    enum class State { Normal, Highlighted, Disabled, Selected };
    static constexpr int kStateCount = 4;

    FROND_CREATE_FUNC(Control)
    bool init() override;

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    State getState() const;

    // On by default.
    void setSwallow(bool swallow) { touchListener_.setSwallowTouches(swallow); }
    bool isSwallow() const { return touchListener_.isSwallowTouches(); }

    void addTargetWithActionForControlEvents(Ref* target, ControlHandler handler, ControlEvent event);
    void addTargetWithActionForControlEvents(Ref* target, ControlHandler handler,
                                             std::initializer_list<ControlEvent> events);
    // Removes the handlers of `target` (null: of every target) for `event`.
    void removeTargetWithActionForControlEvents(Ref* target, ControlEvent event);
    void removeAllTargets();
    bool hasHandlerForControlEvent(ControlEvent event) const;
    // Calls every handler bound to `event` with (this, event), in the order they
    // were added. Handlers may add or remove handlers, or remove the control.
    void sendActionsForControlEvents(ControlEvent event);

    // The touch lies inside the content rectangle, in node space (so rotation and scale count).
    virtual bool isTouchInside(const Touch* touch) const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // The listener's handlers. The base claims touches inside an enabled control.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event) {}
    virtual void onTouchEnded(Touch* touch, Event* event) {}
    virtual void onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

    // The control's touch listener while it is registered (tests, tools); null otherwise.
    EventListenerTouchOneByOne* getTouchListener() const { return touchListener_.get(); }

protected:
    Control() = default;
    // A state flag changed: show the new state.
    virtual void needsLayout() {}

private:
    struct Binding {
        Ref* target;  // not owned: only for removal by target
        ControlHandler handler;
        ControlEvent event;
        std::uint64_t id;
    };

    std::vector<Binding> bindings_;
    std::uint64_t nextBindingId_ = 1;
    NodeTouchListener touchListener_;  // registered while running
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
};

}  // namespace frond
