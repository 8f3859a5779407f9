/*
 * Turns layout files into tagged roots and scenes. A load goes from UiFactory::getNode through
 * tagged and, when a scene is wanted, on to getScene(Layer*). A null root passes through as null,
 * so a failed load gives no scene rather than an empty one.
 */
#include "Scene/SceneFactory.h"

#include "Scene/UiFactory.h"
#include "UiBase/UiBase.h"
#include "engine/scene/Scene.h"

using namespace frond;

namespace {
UiBase* tagged(UiBase* root) {
    if (root) root->setTag(SceneFactory::kRootTag);
    return root;
}
}  // namespace

Scene* SceneFactory::getScene(Layer* layer) {
    Scene* scene = Scene::create();
    // A null layer still yields an empty scene, which is why the file overloads test their root
    // before coming here.
    if (scene && layer) scene->addChild(layer);
    return scene;
}

Scene* SceneFactory::getScene(const char* fileName, const char* className, NodeLoader* loader) {
    UiBase* root = getLayer(fileName, className, loader);
    return root ? getScene(root) : nullptr;
}

Scene* SceneFactory::getScene(const char* fileName, const std::vector<UiLoaderEntry>& entries) {
    UiBase* root = getLayer(fileName, entries);
    return root ? getScene(root) : nullptr;
}

UiBase* SceneFactory::getLayer(const char* fileName, const char* className, NodeLoader* loader) {
    return tagged(UiFactory::getNode(fileName, className, loader));
}

UiBase* SceneFactory::getLayer(const char* fileName, const char* className, NodeLoader* loader, Size parentSize) {
    return tagged(UiFactory::getNode(fileName, className, loader, parentSize));
}

UiBase* SceneFactory::getLayer(const char* fileName, const std::vector<UiLoaderEntry>& entries) {
    return tagged(UiFactory::getNode(fileName, entries));
}
