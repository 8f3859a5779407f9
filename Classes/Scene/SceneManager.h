#pragma once
// SceneManager: changes scenes and adds dialogs and overlays to the running
// scene, placing registered kinds of node at fixed drawing depths.

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

class UiLayer;

namespace frond {
class Layer;
class Node;
}  // namespace frond

class SceneManager {
public:
    static SceneManager* getInstance();

    // Wraps `layer` in a new scene and makes it the running scene (no transition). Null: nothing.
    void replaceScene(frond::Layer* layer);
    void replaceScene(frond::Scene* scene);
    // Wraps `layer` in a new scene pushed over the running one. Null: nothing.
    void pushScene(frond::Layer* layer);
    // Leaves the running screen: pops the stack, or returns to a fresh main menu
    // when the screen's isPopScene is 0.
    void popScene();

    // Adds `node` to the running scene at the registered depth of `kindName` (else 0).
    void addNodeToScene(const std::string& kindName, frond::Node* node);
    int getLayerZOrder(const std::string& kindName) const;

    // The first child of the running scene (in child order) that is a T, or null.
    template <class T>
    T* isNodeAlreadyAdded() const {
        frond::Scene* scene = frond::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (frond::Node* child : scene->getChildren()) {
            if (T* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }

    // Builds the main menu for popScene (the main menu registers itself).
    void setMainMenuFactory(std::function<frond::Layer*()> factory) { mainMenuFactory_ = std::move(factory); }

private:
    SceneManager();
    void registLayerZOrder();

    std::unordered_map<std::string, int> layerZOrders_;
    std::function<frond::Layer*()> mainMenuFactory_;
};
