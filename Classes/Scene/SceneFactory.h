#pragma once
// SceneFactory: UiFactory's loads as a root layer tagged 5000, or as a new scene holding it.

#include <vector>

#include "Scene/UiLoaderEntry.h"
#include "engine/math/Size.h"

class UiBase;

namespace frond {
class Layer;
class NodeLoader;
class Scene;
}  // namespace frond

class SceneFactory {
public:
    static constexpr int kRootTag = 5000;

    // A new empty scene with `layer` as its child.
    static frond::Scene* getScene(frond::Layer* layer);
    static frond::Scene* getScene(const char* fileName, const char* className, frond::NodeLoader* loader);
    static frond::Scene* getScene(const char* fileName, const std::vector<UiLoaderEntry>& entries);
    static UiBase* getLayer(const char* fileName, const char* className, frond::NodeLoader* loader);
    static UiBase* getLayer(const char* fileName, const char* className, frond::NodeLoader* loader,
                            frond::Size parentSize);
    static UiBase* getLayer(const char* fileName, const std::vector<UiLoaderEntry>& entries);
};
