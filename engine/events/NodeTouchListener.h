#pragma once
// NodeTouchListener: the one-by-one touch listener a node keeps for its own
// touches (a control, a scroll view, a layer).
//
// It holds the listener from registering until unregister (a node's cleanup
// may drop it from the dispatcher sooner), and the swallow switch, which holds
// across registrations (set before the node enters, it applies when the
// listener is made). Registering binds a new listener to the node with
// scene-graph priority (the topmost node hears a touch first) and forwards the
// four phases to the node's own onTouchBegan, onTouchMoved, onTouchEnded and
// onTouchCancelled. The node decides when to register (on entering the running
// scene, or when its touches are switched on) and which touches it claims.

#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"
#include "engine/math/Size.h"

namespace frond {

class Event;
class Node;
class Touch;

class NodeTouchListener {
public:
    explicit NodeTouchListener(bool swallow = true) : swallow_(swallow) {}
    ~NodeTouchListener() { unregister(); }
    NodeTouchListener(const NodeTouchListener&) = delete;
    NodeTouchListener& operator=(const NodeTouchListener&) = delete;

    // Registers a listener for `owner` (a Node with the four onTouch* operations);
    // nothing when one is registered already.
    template <class Owner>
    void registerFor(Owner* owner) {
        if (listener_) return;
        RefPtr<EventListenerTouchOneByOne> listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [owner](Touch* t, Event* e) { return owner->onTouchBegan(t, e); };
        listener->onTouchMoved = [owner](Touch* t, Event* e) { owner->onTouchMoved(t, e); };
        listener->onTouchEnded = [owner](Touch* t, Event* e) { owner->onTouchEnded(t, e); };
        listener->onTouchCancelled = [owner](Touch* t, Event* e) { owner->onTouchCancelled(t, e); };
        add(std::move(listener), owner);
    }
    void unregister();
    // The listener since registering (tests, tools); null after unregister.
    EventListenerTouchOneByOne* get() const { return listener_.get(); }

    // A swallowing listener hides the touches its node claims from the listeners below.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }

private:
    void add(RefPtr<EventListenerTouchOneByOne> listener, Node* node);

    RefPtr<EventListenerTouchOneByOne> listener_;
    bool swallow_;
};

// The touch lies in the rectangle (0, 0, size) of the node's own space, so the
// node's position, rotation and scale all count.
bool isTouchInNodeRect(const Node& node, const Touch* touch, const Size& size);

}  // namespace frond
