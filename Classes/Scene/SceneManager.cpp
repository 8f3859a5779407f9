/*
 * Drives the Director for scene changes. The layer overloads wrap their layer through
 * SceneFactory, and replaceScene(Scene*) chooses between starting and replacing. popScene reads
 * the running scene's UiLayer children to choose between the stacked scene and a menu from
 * mainMenuFactory_, which must be set before that path can build one.
 */
#include "Scene/SceneManager.h"

#include <vector>

#include "Scene/SceneFactory.h"
#include "UiBase/UiLayer.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

using namespace frond;

SceneManager* SceneManager::getInstance() {
    static SceneManager* instance = new SceneManager();  // lives for the process
    return instance;
}

SceneManager::SceneManager() { registLayerZOrder(); }

void SceneManager::registLayerZOrder() {
    layerZOrders_ = {{"TipsCell", 20}, {"GuideDialog", 79}, {"TalkDialog", 80}, {"LoadingLayer", 81}, {"PauseDialog", 91}};
}

void SceneManager::replaceScene(Layer* layer) {
    if (!layer) return;
    replaceScene(SceneFactory::getScene(layer));
}

void SceneManager::replaceScene(Scene* scene) {
    if (!scene) return;
    Director* director = Director::getInstance();
    // With nothing running and nothing stacked there is no scene to replace, so the first one has
    // to start through runWithScene.
    if (director->getRunningScene() || director->getSceneStackSize() > 0) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
}

void SceneManager::pushScene(Layer* layer) {
    if (!layer) return;
    Director::getInstance()->pushScene(SceneFactory::getScene(layer));
}

void SceneManager::popScene() {
    Director* director = Director::getInstance();
    Scene* running = director->getRunningScene();
    if (!running) return;
    // The RefPtr copy keeps the children alive and the iteration valid while the calls below
    // change scenes.
    const std::vector<RefPtr<Node>> children(running->getChildren().begin(), running->getChildren().end());
    for (Node* child : children) {
        auto* screen = dynamic_cast<UiLayer*>(child);
        if (!screen) continue;
        if (screen->getIsPopScene()) {
            director->popScene();
        } else {
            Layer* mainMenu = mainMenuFactory_ ? mainMenuFactory_() : nullptr;
            if (!mainMenu) log::error("SceneManager::popScene: no main menu to return to");
            // Unwinding first means the menu replaces the root scene; a null menu is ignored by
            // replaceScene, so the root stays.
            director->popToRootScene();
            replaceScene(mainMenu);
        }
    }
}

void SceneManager::addNodeToScene(const std::string& kindName, Node* node) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || !node) return;
    scene->addChild(node, getLayerZOrder(kindName));
}

// An unregistered name gives 0, while "TalkDialog" gives 80 and so draws above "GuideDialog" at
// 79.
int SceneManager::getLayerZOrder(const std::string& kindName) const {
    auto it = layerZOrders_.find(kindName);
    return it == layerZOrders_.end() ? 0 : it->second;
}
