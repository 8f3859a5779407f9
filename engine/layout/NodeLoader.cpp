/*
 * Keeps node loaders under exact class names and looks them up, with the factories here returning
 * autoreleased objects that a caller must retain to keep. The default set is filled in by
 * registerEngineNodeLoaders, which receives the library itself.
 */
#include "engine/layout/NodeLoader.h"

#include "engine/layout/ClassProperties.h"
#include "engine/scene/Layer.h"

namespace frond {

LayerLoader* LayerLoader::loader() {
    auto* l = new LayerLoader();
    l->autorelease();
    return l;
}

Node* LayerLoader::createNode() { return Layer::create(); }

NodeLoaderLibrary* NodeLoaderLibrary::create() {
    auto* library = new NodeLoaderLibrary();
    library->autorelease();
    return library;
}

NodeLoaderLibrary* NodeLoaderLibrary::newDefaultLibrary() {
    NodeLoaderLibrary* library = create();
    library->registerDefaultNodeLoaders();
    return library;
}

void NodeLoaderLibrary::registerDefaultNodeLoaders() { registerEngineNodeLoaders(*this); }

// An empty name or null loader is ignored, so null does not clear an existing entry.
void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (className.empty() || !loader) return;
    loaders_[className] = loader;
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) { loaders_.erase(className); }

// The map keeps the reference: replacing or unregistering the name may free the returned loader.
NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = loaders_.find(className);
    return it == loaders_.end() ? nullptr : it->second.get();
}

// The order follows the hash map and is unspecified.
std::vector<std::string> NodeLoaderLibrary::getRegisteredClassNames() const {
    std::vector<std::string> names;
    for (const auto& [name, loader] : loaders_) names.push_back(name);
    return names;
}

}  // namespace frond
