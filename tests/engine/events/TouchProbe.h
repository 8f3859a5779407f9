#pragma once
// Test helpers for the event dispatcher: touch listeners that write what they
// receive into a shared call log as "<name> <phase>" lines, and a node that
// reports its own destruction.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/math/Rect.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace events_test {

using CallLog = std::vector<std::string>;

// The names that logged `phase`, in call order.
inline std::vector<std::string> namesWith(const CallLog& log, const std::string& phase) {
    std::vector<std::string> names;
    const std::string suffix = " " + phase;
    for (const std::string& line : log) {
        if (line.size() > suffix.size() && line.ends_with(suffix)) names.push_back(line.substr(0, line.size() - suffix.size()));
    }
    return names;
}

struct ProbeOptions {
    bool claims = true;      // onTouchBegan returns true
    bool swallows = false;
    bool hitTest = false;    // claim only touches inside the node's content rectangle
};

inline frond::EventDispatcher& dispatcher() { return *frond::Director::getInstance()->getEventDispatcher(); }

inline frond::EventListenerTouchOneByOne* attachProbe(frond::Node* node, const std::string& name, CallLog& log,
                                                      ProbeOptions options = {}) {
    auto* listener = frond::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(options.swallows);
    listener->onTouchBegan = [node, name, &log, options](frond::Touch* touch, frond::Event*) {
        log.push_back(name + " began");
        if (!options.hitTest) return options.claims;
        const frond::Size size = node->getContentSize();
        return options.claims &&
               frond::Rect(0, 0, size.width, size.height).containsPoint(node->convertTouchToNodeSpace(touch));
    };
    listener->onTouchMoved = [name, &log](frond::Touch*, frond::Event*) { log.push_back(name + " moved"); };
    listener->onTouchEnded = [name, &log](frond::Touch*, frond::Event*) { log.push_back(name + " ended"); };
    listener->onTouchCancelled = [name, &log](frond::Touch*, frond::Event*) { log.push_back(name + " cancelled"); };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

// A node that sets a flag when it is destroyed; the flag must outlive the node.
class WatchedNode : public frond::Node {
public:
    static WatchedNode* create(bool* destroyed) {
        auto* node = frond::createAndInit<WatchedNode>();
        if (node) node->destroyed_ = destroyed;
        return node;
    }
    ~WatchedNode() override {
        if (destroyed_) *destroyed_ = true;
    }

private:
    bool* destroyed_ = nullptr;
};

// A node of `width` x `height` with its bottom-left corner at (x, y) in its parent.
inline frond::Node* addBox(frond::Node* parent, float x, float y, float width, float height, int z = 0) {
    frond::Node* node = frond::Node::create();
    node->setContentSize(frond::Size(width, height));
    node->setPosition(x, y);
    parent->addChild(node, z);
    return node;
}

}  // namespace events_test
