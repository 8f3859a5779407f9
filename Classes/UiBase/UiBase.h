#pragma once
// UiBase: the base of every layout-backed screen, dialog and cell.
//
// It keeps the nodes its layout file bound by name, its layout's timeline
// manager, a click lock that button handlers honour, and a close call-back run
// once when the object is destroyed (screens refresh themselves when a dialog
// they opened goes away). A class that is also a TimelineManagerDelegate is
// its timeline manager's delegate from onEnter to onExit.

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/layout/TimelineManager.h"
#include "engine/scene/Layer.h"

namespace frond {
class EventListenerTouchOneByOne;
}

class UiBase : public frond::Layer {
public:
    ~UiBase() override;

    // Abstract here; each base below overrides them and calls these bodies.
    void onEnter() override = 0;
    void onExit() override = 0;

    // Claims every touch that reaches it.
    bool onTouchBegan(frond::Touch* touch, frond::Event* event) override;
    void onTouchMoved(frond::Touch* touch, frond::Event* event) override;
    void onTouchEnded(frond::Touch* touch, frond::Event* event) override;

    // Replaces every listener of this node with one swallowing touch listener
    // that calls the three touch operations above.
    void addTouchEventListener();
    void setSwallow(bool swallow);

    // The click lock: while set, this object's button handlers ignore presses.
    void setIsClick(bool isClick) { isClick_ = isClick; }
    bool isClick() const { return isClick_; }
    // Clears the click lock `seconds` from now.
    void setClickEnableDelay(float seconds);
    void delayEnableClick(float dt);

    // Keeps `manager` (retained), releasing the one kept before.
    void setAnimationManager(frond::TimelineManager* manager);
    // The kept manager, else the user object (where a nested layout's manager is left).
    frond::TimelineManager* getAnimationManager() const;

    std::unordered_map<std::string, frond::Node*>& getNodeMap() { return nodeMap_; }
    void pushNodeToMap(const std::string& name, frond::Node* node);
    // The bound node `name`, or null after a log line.
    frond::Node* getNodeFromMap(const std::string& name) const;
    // Forgets every bound node (the entries stay, set to null).
    void releaseBoundNodes();

    void setCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }

protected:
    UiBase();

private:
    std::function<void()> closeCallback_;
    frond::EventListenerTouchOneByOne* touchListener_ = nullptr;  // owned by the event dispatcher
    std::unordered_map<std::string, frond::Node*> nodeMap_;         // not owned: the layout tree owns them
    frond::RefPtr<frond::TimelineManager> animationManager_;
    bool isClick_ = false;
};
