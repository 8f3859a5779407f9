#pragma once
// Event listeners: touch (one touch at a time, optionally swallowing), keyboard
// and custom events. A listener is registered with the EventDispatcher either for
// a node (scene-graph priority: topmost node first) or with a fixed priority.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/events/KeyCode.h"

namespace frond {

class Event;
class EventCustom;
class Node;
class Touch;

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard, Custom };

    Type getType() const { return type_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Paused listeners receive nothing (the dispatcher pauses those of paused nodes).
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }
    bool isRegistered() const { return registered_; }
    void setRegistered(bool registered) { registered_ = registered; }
    // The node of a scene-graph listener, or null.
    Node* getAssociatedNode() const { return node_; }
    void setAssociatedNode(Node* node) { node_ = node; }
    int getFixedPriority() const { return fixedPriority_; }
    void setFixedPriority(int priority) { fixedPriority_ = priority; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;

    Type type_;
    // Serial of the current registration (0: none). A listener removed and added
    // again gets a new one, so a delivery that began before the removal skips it.
    std::uint64_t registration_ = 0;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    Node* node_ = nullptr;  // not owned
    int fixedPriority_ = 0;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    // Returning true claims the touch: its moved, ended and cancelled phases then
    // come to this listener.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // A swallowing listener that claims a touch hides it from the listeners below.
    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

private:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    bool swallowTouches_ = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);
    const std::string& getEventName() const { return eventName_; }
    void invoke(EventCustom* event) const {
        if (callback_) callback_(event);
    }

private:
    EventListenerCustom() : EventListener(Type::Custom) {}
    std::string eventName_;
    std::function<void(EventCustom*)> callback_;
};

}  // namespace frond
