#pragma once
// Nodes the action tests run on: a plain node in the running scene, a node that
// reports when it is freed, and stand-ins for the progress timer and the sprite.

#include <string>
#include <vector>

#include "engine/actions/PercentageTarget.h"
#include "engine/actions/SpriteFrameTarget.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace action_tests {

inline double now() { return frond::Director::getInstance()->getTotalTime(); }

// A node added to `parent` at `position`.
template <class T = frond::Node>
T* addNode(frond::Node* parent, frond::Vec2 position = {}) {
    T* node = T::create();
    node->setPosition(position);
    parent->addChild(node);
    return node;
}

class TrackedNode : public frond::Node {
public:
    FROND_CREATE_FUNC(TrackedNode)
    ~TrackedNode() override {
        if (freed) *freed = true;
    }
    bool* freed = nullptr;

protected:
    TrackedNode() = default;
};

class FakeProgressTimer : public frond::Node, public frond::PercentageTarget {
public:
    FROND_CREATE_FUNC(FakeProgressTimer)
    void setPercentage(float percentage) override { percentage_ = percentage; }
    float getPercentage() const override { return percentage_; }

protected:
    FakeProgressTimer() = default;

private:
    float percentage_ = 100;
};

class FakeSprite : public frond::Node, public frond::SpriteFrameTarget {
public:
    FROND_CREATE_FUNC(FakeSprite)
    void showAnimationFrame(const std::string& name, frond::Ref* frame) override {
        shown.push_back(name);
        lastFrameObject = frame;
    }
    std::vector<std::string> shown;
    frond::Ref* lastFrameObject = nullptr;

protected:
    FakeSprite() = default;
};

}  // namespace action_tests
