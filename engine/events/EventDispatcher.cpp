#include "engine/events/EventDispatcher.h"

// Delivery works on snapshots: every dispatch first copies (and retains) the
// listeners it will call, then checks before each call that the listener still
// holds the registration it had when the copy was taken. So handlers may add,
// remove and free anything, their own node included, while a delivery runs.

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/RedrawFlag.h"

namespace frond {

namespace {

// A heap event held by one reference, so a handler that retains or releases it
// pairs up with ours instead of freeing a stack object.
template <class T, class... Args>
RefPtr<T> makeEvent(Args&&... args) {
    // The count is 1 after new, 2 once `held` retains, and 1 again after the release below, so the
    // last RefPtr to go frees the event.
    RefPtr<T> held = new T(std::forward<Args>(args)...);
    held->release();  // drop the creation reference; `held` keeps its own
    return held;
}

using DrawingIndex = std::unordered_map<const Node*, std::size_t>;

// Numbers the visible nodes in the order they are drawn: children with z < 0,
// the node itself, then its other children (children are kept in drawing order).
void indexDrawingOrder(const Node* node, DrawingIndex& index) {
    // Leaving out a hidden node leaves out its whole subtree, and listeners on unindexed nodes are
    // not called.
    if (!node->isVisible()) return;
    const std::vector<Node*>& children = node->getChildren();
    std::size_t i = 0;
    // Both loops share `i`, which works only while children are sorted by z. With children at z
    // -1, 0 and 2, the numbers are 0 for the first child, 1 for the node, then 2 and 3, if none
    // has children of its own.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) indexDrawingOrder(children[i], index);
    index.emplace(node, index.size());
    for (; i < children.size(); ++i) indexDrawingOrder(children[i], index);
}

// Visits the node before its descendants while iterating the child lists directly, so visitors
// here only mark or collect; anything that can free nodes waits until the walk is over.
template <class Visit>
void forSubtree(const Node* node, bool recursive, const Visit& visit) {
    visit(node);
    if (!recursive) return;
    for (const Node* child : node->getChildren()) forSubtree(child, true, visit);
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

// Listeners that outlive the dispatcher are left marked as unregistered and without a node.
EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

// ---- Registration -------------------------------------------------------------

void EventDispatcher::registerListener(EventListener* listener, Node* node, int fixedPriority) {
    listener->setAssociatedNode(node);
    listener->setFixedPriority(fixedPriority);
    listener->setRegistered(true);
    // A node can be paused before it has listeners; one added later starts out paused as well.
    listener->setPaused(node && pausedNodes_.count(node) != 0);
    // A fresh number for each registration tells a re-added listener from its earlier self. An
    // entry copied at number 7 no longer matches once the listener has been removed and added
    // again as 8.
    listener->registration_ = nextRegistration_++;
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        log::error("EventDispatcher: cannot add a listener without %s", listener ? "a node" : "a listener object");
        return;
    }
    // Node, priority and number are stored on the listener itself, so a second registration would
    // overwrite the first. Remove the listener before adding it elsewhere.
    if (listener->isRegistered()) {
        log::error("EventDispatcher: listener %p is already registered", static_cast<void*>(listener));
        return;
    }
    // The 0 plays no part in ordering: a listener with a node is ranked by drawing order.
    registerListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!listener) {
        log::error("EventDispatcher: cannot add a listener without a listener object");
        return;
    }
    if (listener->isRegistered()) {
        log::error("EventDispatcher: listener %p is already registered", static_cast<void*>(listener));
        return;
    }
    registerListener(listener, nullptr, fixedPriority);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    // Priority 1 places these after negative priorities and after scene-graph listeners.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::unregisterListener(EventListener* listener) {
    // Look the pointer up before touching it: callers may hold a stale one.
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [listener](const RefPtr<EventListener>& held) { return held.get() == listener; });
    // An unknown pointer ends here without being dereferenced, which makes a repeated removal
    // harmless to the list.
    if (it == listeners_.end()) return;
    // Freeing the listener can free what its handlers hold, down to nodes whose
    // destructors call back in here: keep it alive until the containers are settled.
    RefPtr<EventListener> keep = *it;
    listeners_.erase(it);
    // Clearing the flag and number makes deliveries already under way skip this listener, although
    // their entries still hold a reference to it.
    listener->setRegistered(false);
    listener->registration_ = 0;
    listener->setAssociatedNode(nullptr);
    // Claims go too, so fingers still down send this listener nothing more and their entries stop
    // keeping it alive.
    for (auto& [id, active] : activeTouches_) {
        std::erase_if(active.claimedBy, [listener](const Entry& entry) { return entry.listener.get() == listener; });
    }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener) unregisterListener(listener);
}

void EventDispatcher::removeEventListenersForTarget(const Node* node, bool recursive) {
    if (!node) return;
    // Matches are collected first because unregisterListener erases from listeners_, which would
    // invalidate the loop that is reading it.
    std::vector<RefPtr<EventListener>> doomed;
    forSubtree(node, recursive, [&](const Node* target) {
        // The set is keyed by address. A leftover entry would make listeners of a later node at
        // the same address start paused.
        pausedNodes_.erase(target);
        for (const RefPtr<EventListener>& listener : listeners_) {
            if (listener->getAssociatedNode() == target) doomed.push_back(listener);
        }
    });
    // The references in `doomed` keep each pointer valid; a listener already removed by a nested
    // call is simply not found.
    for (EventListener* listener : doomed) unregisterListener(listener);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    std::vector<RefPtr<EventListener>> doomed;
    for (const RefPtr<EventListener>& listener : listeners_) {
        // The type test must come first, since the cast is valid only for custom listeners.
        if (listener->getType() == EventListener::Type::Custom &&
            static_cast<EventListenerCustom*>(listener.get())->getEventName() == eventName) {
            doomed.push_back(listener);
        }
    }
    for (EventListener* listener : doomed) unregisterListener(listener);
}

void EventDispatcher::removeAllEventListeners() {
    // Move everything out first: releasing a listener may re-enter the dispatcher.
    std::vector<RefPtr<EventListener>> doomed = std::move(listeners_);
    listeners_.clear();
    std::map<int, ActiveTouch> forgotten = std::move(activeTouches_);
    // Active touches are forgotten without calling any cancelled handler. Later phases of those
    // fingers are ignored until a new began arrives.
    activeTouches_.clear();
    pausedNodes_.clear();
    // All listeners are unregistered before the locals release them at the end of the function, so
    // a delivery that is still running skips the rest.
    for (EventListener* listener : doomed) {
        listener->setRegistered(false);
        listener->registration_ = 0;
        listener->setAssociatedNode(nullptr);
    }
}

void EventDispatcher::pauseEventListenersForTarget(const Node* node, bool recursive) {
    if (!node) return;
    forSubtree(node, recursive, [this](const Node* target) {
        // A paused listener keeps its touch claims but gets no phases; a finger that lifts in the
        // meantime is not reported to it afterwards.
        pausedNodes_.insert(target);
        for (const RefPtr<EventListener>& listener : listeners_) {
            if (listener->getAssociatedNode() == target) listener->setPaused(true);
        }
    });
}

void EventDispatcher::resumeEventListenersForTarget(const Node* node, bool recursive) {
    if (!node) return;
    forSubtree(node, recursive, [this](const Node* target) {
        // Pauses are not counted: one resume undoes any number of them, and a recursive resume
        // also wakes descendants that were paused on their own.
        pausedNodes_.erase(target);
        for (const RefPtr<EventListener>& listener : listeners_) {
            if (listener->getAssociatedNode() == target) listener->setPaused(false);
        }
    });
}

std::vector<EventListener*> EventDispatcher::getListenersForTarget(const Node* node) const {
    std::vector<EventListener*> found;
    for (const RefPtr<EventListener>& listener : listeners_) {
        // Without the null test, a null node would match every fixed-priority listener, as those
        // have no node.
        if (node && listener->getAssociatedNode() == node) found.push_back(listener.get());
    }
    return found;
}

bool EventDispatcher::hasEventListener(const EventListener* listener) const {
    // Only addresses are compared, so the argument itself is not dereferenced.
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [listener](const RefPtr<EventListener>& held) { return held.get() == listener; });
}

// ---- Order and eligibility ----------------------------------------------------

std::vector<EventDispatcher::Entry> EventDispatcher::listenersInDispatchOrder(EventListener::Type type) const {
    DrawingIndex drawingIndex;
    // With no running scene the index stays empty, which leaves only fixed-priority listeners in
    // the result.
    if (const Scene* scene = Director::getInstance()->getRunningScene()) indexDrawingOrder(scene, drawingIndex);

    // Band 0: fixed priority < 0; band 1: scene graph, topmost first; band 2: the
    // other fixed priorities. Stable sorting keeps registration order among equals.
    struct Ranked {
        Entry entry;
        int band;
        // Within a band, the smaller key is called earlier.
        long long key;
    };
    std::vector<Ranked> ranked;
    for (const RefPtr<EventListener>& listener : listeners_) {
        if (listener->getType() != type) continue;
        Entry entry{listener, listener->registration_};
        if (const Node* node = listener->getAssociatedNode()) {
            auto found = drawingIndex.find(node);
            if (found == drawingIndex.end()) continue;  // not drawn in the running scene
            // Negation puts what is drawn last in front: drawing numbers 2 and 5 become keys -2
            // and -5, so the node numbered 5 is asked first.
            ranked.push_back({std::move(entry), 1, -static_cast<long long>(found->second)});
        } else {
            const int priority = listener->getFixedPriority();
            // Priority -3 goes to band 0 with key -3, while 0 and 4 both go to band 2, with 0
            // ahead of 4.
            ranked.push_back({std::move(entry), priority < 0 ? 0 : 2, priority});
        }
    }
    // For example, priorities 2 and -1 and nodes drawn as 4 and 7 come out as -1, node 7, node 4,
    // 2.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.band != b.band ? a.band < b.band : a.key < b.key;
    });
    std::vector<Entry> order;
    order.reserve(ranked.size());
    for (Ranked& r : ranked) order.push_back(std::move(r.entry));
    return order;
}

// Tests the listener alone, not its node's visibility. Touch claimers are checked with this, so a
// node hidden during a drag still receives the moves and the end.
bool EventDispatcher::isCurrent(const Entry& entry) {
    const EventListener* listener = entry.listener.get();
    return listener->isRegistered() && listener->registration_ == entry.registration && listener->isEnabled() &&
           !listener->isPaused();
}

bool EventDispatcher::isDeliverable(const Entry& entry) {
    // isCurrent first: a removed listener's node may already be gone.
    if (!isCurrent(entry)) return false;
    const Node* node = entry.listener->getAssociatedNode();
    // Checked again just before each call because an earlier handler may have hidden the node or
    // taken it out of the running scene since the order was computed.
    return !node || (node->isRunning() && node->isVisibleInTree());
}

// ---- Touches ------------------------------------------------------------------

void EventDispatcher::handleTouchBegan(int id, const Vec2& location) { beginTouch(id, location); }

void EventDispatcher::handleTouchMoved(int id, const Vec2& location) {
    dispatchTouchPhase(EventTouch::Code::Moved, id, location);
}

void EventDispatcher::handleTouchEnded(int id, const Vec2& location) {
    dispatchTouchPhase(EventTouch::Code::Ended, id, location);
}

void EventDispatcher::handleTouchCancelled(int id, const Vec2& location) {
    dispatchTouchPhase(EventTouch::Code::Cancelled, id, location);
}

void EventDispatcher::beginTouch(int id, const Vec2& location) {
    // A touch is always shown: whatever it presses or drags draws in this frame.
    RedrawFlag::raise();
    // A began for a finger already down means its end was lost: cancel the old touch.
    if (auto old = activeTouches_.find(id); old != activeTouches_.end()) {
        dispatchTouchPhase(EventTouch::Code::Cancelled, id, old->second.touch->getLocation());
    }
    RefPtr<Touch> touch = Touch::create(id, location);
    activeTouches_.insert_or_assign(id, ActiveTouch{touch, {}});
    if (!enabled_) return;

    RefPtr<EventTouch> event = makeEvent<EventTouch>(EventTouch::Code::Began, std::vector<Touch*>{touch.get()});
    for (const Entry& entry : listenersInDispatchOrder(EventListener::Type::TouchOneByOne)) {
        if (!isDeliverable(entry)) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.listener.get());
        if (!listener->onTouchBegan) continue;
        // The handler may remove and free its own node; hold it until the call returns.
        RefPtr<Node> node = listener->getAssociatedNode();
        auto began = listener->onTouchBegan;
        event->setCurrentTarget(node);
        const bool claimed = began(touch, event);
        event->setCurrentTarget(nullptr);

        auto active = activeTouches_.find(id);
        if (active == activeTouches_.end() || active->second.touch != touch) return;  // ended from inside
        if (claimed) {
            // A listener removed by its own handler claims nothing, but its
            // decision to swallow still stands.
            if (isCurrent(entry)) active->second.claimedBy.push_back(entry);
            if (listener->isSwallowTouches()) break;
        }
        if (event->isStopped()) break;
    }
}

void EventDispatcher::dispatchTouchPhase(EventTouch::Code code, int id, const Vec2& location) {
    RedrawFlag::raise();
    auto active = activeTouches_.find(id);
    if (active == activeTouches_.end()) return;
    RefPtr<Touch> touch = active->second.touch;
    std::vector<Entry> claimers = active->second.claimedBy;
    if (code != EventTouch::Code::Moved) activeTouches_.erase(active);
    touch->moveTo(location);
    if (enabled_) deliverToClaimers(code, touch, claimers);
}

void EventDispatcher::deliverToClaimers(EventTouch::Code code, Touch* touch, const std::vector<Entry>& claimers) {
    // The claimers share one event, so stopping it skips the remaining ones for this phase only;
    // the next phase makes a new event.
    RefPtr<EventTouch> event = makeEvent<EventTouch>(code, std::vector<Touch*>{touch});
    for (const Entry& entry : claimers) {
        if (!isCurrent(entry)) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.listener.get());
        // A copy: the handler may replace its own std::function while it runs.
        std::function<void(Touch*, Event*)> handler = code == EventTouch::Code::Moved   ? listener->onTouchMoved
                                                      : code == EventTouch::Code::Ended ? listener->onTouchEnded
                                                                                        : listener->onTouchCancelled;
        if (!handler) continue;
        RefPtr<Node> node = listener->getAssociatedNode();
        event->setCurrentTarget(node);
        handler(touch, event);
        // Cleared because the node may be freed once `node` lets go, while the event can live on.
        event->setCurrentTarget(nullptr);
        if (event->isStopped()) break;
    }
}

// ---- Keys and custom events ---------------------------------------------------

void EventDispatcher::handleKey(KeyCode key, bool pressed) {
    RefPtr<EventKeyboard> event = makeEvent<EventKeyboard>(key, pressed);
    dispatchKeyboardEvent(event);
}

// The event must stay referenced throughout the loop; handleKey and dispatchEvent each hold it for
// the call.
void EventDispatcher::dispatchKeyboardEvent(EventKeyboard* event) {
    if (!enabled_) return;
    for (const Entry& entry : listenersInDispatchOrder(EventListener::Type::Keyboard)) {
        if (!isDeliverable(entry)) continue;
        auto* listener = static_cast<EventListenerKeyboard*>(entry.listener.get());
        // Copied for the same reason as the touch handlers: it may be replaced while running.
        std::function<void(KeyCode, Event*)> handler =
            event->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
        if (!handler) continue;
        RefPtr<Node> node = listener->getAssociatedNode();
        event->setCurrentTarget(node);
        handler(event->getKeyCode(), event);
        event->setCurrentTarget(nullptr);
        if (event->isStopped()) break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    RefPtr<EventCustom> event = makeEvent<EventCustom>(eventName, userData);
    dispatchCustomEventObject(event);
}

void EventDispatcher::dispatchCustomEventObject(EventCustom* event) {
    if (!enabled_) return;
    for (const Entry& entry : listenersInDispatchOrder(EventListener::Type::Custom)) {
        auto* listener = static_cast<EventListenerCustom*>(entry.listener.get());
        // Ranking covers custom listeners of every name, so the name is matched here. The entry
        // keeps the listener alive, which allows reading its name even after removal.
        if (listener->getEventName() != event->getEventName() || !isDeliverable(entry)) continue;
        RefPtr<Node> node = listener->getAssociatedNode();
        event->setCurrentTarget(node);
        listener->invoke(event);
        event->setCurrentTarget(nullptr);
        if (event->isStopped()) break;
    }
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event) return;
    // Pairs a retain with a release: an event that arrives with one reference goes to 2 and
    // returns to 1, leaving the caller's reference intact.
    RefPtr<Event> held = event;
    switch (event->getType()) {
        case Event::Type::Touch: {
            // The caller's touch event is only read. Each touch in it becomes a separate delivery
            // with its own event, so a handler that stops one finger does not stop the others.
            auto* touchEvent = static_cast<EventTouch*>(event);
            // Copy the ids and places first: delivery may free the caller's touches.
            std::vector<std::pair<int, Vec2>> touches;
            for (const Touch* touch : touchEvent->getTouches()) {
                if (touch) touches.emplace_back(touch->getID(), touch->getLocation());
            }
            for (const auto& [id, location] : touches) {
                switch (touchEvent->getEventCode()) {
                    case EventTouch::Code::Began: handleTouchBegan(id, location); break;
                    case EventTouch::Code::Moved: handleTouchMoved(id, location); break;
                    case EventTouch::Code::Ended: handleTouchEnded(id, location); break;
                    case EventTouch::Code::Cancelled: handleTouchCancelled(id, location); break;
                }
            }
            break;
        }
        case Event::Type::Keyboard: dispatchKeyboardEvent(static_cast<EventKeyboard*>(event)); break;
        case Event::Type::Custom: dispatchCustomEventObject(static_cast<EventCustom*>(event)); break;
    }
}

}  // namespace frond
