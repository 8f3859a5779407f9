#pragma once
// EventDispatcher: delivers touches, keys and custom events to listeners.
//
// Scene-graph listeners are called topmost first: in the reverse of the drawing
// order of their nodes in the running scene, and only while their node is
// running, visible with every ancestor visible, and not paused. Fixed-priority
// listeners with a priority below 0 come before them, the others after (lower
// values first). A touch claimed by a swallowing listener goes no further.
// Adding and removing listeners during delivery is safe: removed listeners get
// nothing more, added ones take part from the next event on.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/events/Event.h"
#include "engine/events/EventListener.h"
#include "engine/math/Vec2.h"

namespace frond {

class Node;
class Touch;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The dispatcher retains the listener until it is removed. Adding a listener
    // that is already registered, or a null one, logs an error and does nothing.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A fixed-priority (1) listener for custom events named `eventName`.
    EventListenerCustom* addCustomEventListener(const std::string& eventName, std::function<void(EventCustom*)> callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    // Also forgets the touches down (the Director calls it to start afresh).
    void removeAllEventListeners();
    // Paused listeners get nothing, claimed touches included, until resumed.
    void pauseEventListenersForTarget(const Node* node, bool recursive = false);
    void resumeEventListenersForTarget(const Node* node, bool recursive = false);
    std::vector<EventListener*> getListenersForTarget(const Node* node) const;
    bool hasEventListener(const EventListener* listener) const;

    // While disabled nothing is delivered; touches that end are still forgotten.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Touch events are delivered touch by touch through the platform-input path below.
    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // Input from the platform layer, in world (design) coordinates. Touch id 0 is
    // the mouse or the first finger. A began for an id already down cancels the
    // old touch first. Unknown ids in moved/ended/cancelled are ignored.
    void handleTouchBegan(int id, const Vec2& location);
    void handleTouchMoved(int id, const Vec2& location);
    void handleTouchEnded(int id, const Vec2& location);
    void handleTouchCancelled(int id, const Vec2& location);
    void handleKey(KeyCode key, bool pressed);
    // Touches currently down (for tests and tools).
    std::size_t getActiveTouchCount() const { return activeTouches_.size(); }

private:
    // A listener as it was registered when a delivery started; it is still
    // deliverable only while that same registration lasts.
    struct Entry {
        RefPtr<EventListener> listener;
        std::uint64_t registration = 0;
    };
    struct ActiveTouch {
        RefPtr<Touch> touch;
        std::vector<Entry> claimedBy;  // in claim order
    };

    void registerListener(EventListener* listener, Node* node, int fixedPriority);
    void unregisterListener(EventListener* listener);
    std::vector<Entry> listenersInDispatchOrder(EventListener::Type type) const;
    // Registered (still the same registration), enabled and not paused.
    static bool isCurrent(const Entry& entry);
    // isCurrent, and a scene-graph listener's node is running and visible in the tree.
    static bool isDeliverable(const Entry& entry);
    void beginTouch(int id, const Vec2& location);
    void dispatchTouchPhase(EventTouch::Code code, int id, const Vec2& location);
    void deliverToClaimers(EventTouch::Code code, Touch* touch, const std::vector<Entry>& claimers);
    void dispatchKeyboardEvent(EventKeyboard* event);
    void dispatchCustomEventObject(EventCustom* event);

    std::vector<RefPtr<EventListener>> listeners_;  // registration order
    std::map<int, ActiveTouch> activeTouches_;
    // Nodes whose listeners are paused; listeners added to them later start paused.
    std::unordered_set<const Node*> pausedNodes_;
    std::uint64_t nextRegistration_ = 1;
    bool enabled_ = true;
};

}  // namespace frond
