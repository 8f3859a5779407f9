/*
 * Gives screens and dialogs their shared plumbing: timeline delegation, touch routing, a click
 * lock and a map of named nodes. Entering the scene attaches a subclass that is a
 * TimelineManagerDelegate to its timeline manager, and leaving detaches it. Touches reach the
 * virtual handlers through one listener, so a subclass changes behaviour by overriding them. The
 * node map and touchListener_ hold plain pointers, while the timeline manager is held by a RefPtr.
 */
#include "UiBase/UiBase.h"

#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/scene/Director.h"

using namespace frond;

UiBase::UiBase() : nodeMap_(10) {}

UiBase::~UiBase() {
    // The close call-back comes first, while the object is still whole.
    if (closeCallback_) {
        // Moved to a local so that the call-back and whatever it captured are gone before the
        // timeline manager is released.
        auto callback = std::move(closeCallback_);
        callback();
    }
    animationManager_.reset();
}

void UiBase::onEnter() {
    Layer::onEnter();
    // A class that hears its timelines end does so while it is on screen.
    auto* delegate = dynamic_cast<TimelineManagerDelegate*>(this);
    TimelineManager* manager = delegate ? getAnimationManager() : nullptr;
    if (manager) manager->setDelegate(delegate);
}

void UiBase::onExit() {
    auto* delegate = dynamic_cast<TimelineManagerDelegate*>(this);
    TimelineManager* manager = delegate ? getAnimationManager() : nullptr;
    // Cleared only while it is still this object: a delegate set by someone else in the meantime
    // stays.
    if (manager && manager->getDelegate() == delegate) manager->setDelegate(nullptr);
    Layer::onExit();
}

bool UiBase::onTouchBegan(Touch*, Event*) { return true; }
void UiBase::onTouchMoved(Touch*, Event*) {}
void UiBase::onTouchEnded(Touch*, Event*) {}

void UiBase::addTouchEventListener() {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    // A cancelled touch ends like a lifted one, so an override of onTouchEnded must expect both.
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->setSwallowTouches(true);
    // Must precede the add, or the new listener would be removed too.
    dispatcher->removeEventListenersForTarget(this, false);
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    touchListener_ = listener;
}

void UiBase::setSwallow(bool swallow) {
    // Has no effect before addTouchEventListener has run.
    if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

void UiBase::setClickEnableDelay(float seconds) {
    scheduleOnce([this](float dt) { delayEnableClick(dt); }, seconds, "delayEnableClick");
}

void UiBase::delayEnableClick(float) { isClick_ = false; }

void UiBase::setAnimationManager(TimelineManager* manager) { animationManager_ = manager; }

TimelineManager* UiBase::getAnimationManager() const {
    if (animationManager_) return animationManager_.get();
    return dynamic_cast<TimelineManager*>(getUserObject());
}

// A repeated name overwrites the earlier node. A null node is stored as well, and getNodeFromMap
// then returns null without logging.
void UiBase::pushNodeToMap(const std::string& name, Node* node) { nodeMap_[name] = node; }

Node* UiBase::getNodeFromMap(const std::string& name) const {
    auto it = nodeMap_.find(name);
    if (it == nodeMap_.end()) {
        log::error("UiBase::getNodeFromMap: not find key %s", name.c_str());
        return nullptr;
    }
    return it->second;
}

void UiBase::releaseBoundNodes() {
    // Bound nodes belong to the layout tree, not to the map: forgetting them is
    // all that is safe (releasing them here would free nodes the tree still holds).
    for (auto& entry : nodeMap_) entry.second = nullptr;
}
