/*
 * Connects a node's touch listener to the dispatcher and keeps the swallow switch in step with it.
 * The held reference is the sole record of being registered, so a second unregister does nothing.
 */
#include "engine/events/NodeTouchListener.h"

#include "engine/events/EventDispatcher.h"
#include "engine/math/Rect.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace frond {

void NodeTouchListener::add(RefPtr<EventListenerTouchOneByOne> listener, Node* node) {
    // A fresh listener starts with swallowing off, so the stored choice is copied in before the
    // dispatcher sees it.
    listener->setSwallowTouches(swallow_);
    listener_ = std::move(listener);
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, node);
}

void NodeTouchListener::unregister() {
    if (!listener_) return;
    // Cleared before the dispatcher lets go of it: a call that comes back in finds none.
    RefPtr<EventListenerTouchOneByOne> listener = std::move(listener_);
    Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

void NodeTouchListener::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}

bool isTouchInNodeRect(const Node& node, const Touch* touch, const Size& size) {
    return Rect(0, 0, size.width, size.height).containsPoint(node.convertTouchToNodeSpace(touch));
}

}  // namespace frond
