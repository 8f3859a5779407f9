#pragma once
// Node loaders: which code builds a node named in a layout file.
//
// The library maps class names to loaders. The engine's default loaders build
// its own node classes ("Node", "Layer", "Sprite" …); the game registers its
// custom classes ("GameLayer" → a loader that creates GameLayer). A fresh
// library is made for every load, so nothing carries over between loads.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace frond {

class Node;

class NodeLoader : public Ref {
public:
    // A new node of the loader's class (autoreleased), or null when it cannot be made.
    virtual Node* createNode() = 0;

protected:
    NodeLoader() = default;
};

// The loader of engine layers; custom-class loaders of the game derive from it.
class LayerLoader : public NodeLoader {
public:
    static LayerLoader* loader();
    Node* createNode() override;

protected:
    LayerLoader() = default;
};

class NodeLoaderLibrary : public Ref {
public:
    // A library holding the engine's default loaders.
    static NodeLoaderLibrary* newDefaultLibrary();
    static NodeLoaderLibrary* create();

    void registerDefaultNodeLoaders();
    // One loader per name: registering a name again replaces its loader.
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    void unregisterNodeLoader(const std::string& className);
    NodeLoader* getNodeLoader(const std::string& className) const;
    std::vector<std::string> getRegisteredClassNames() const;

private:
    NodeLoaderLibrary() = default;
    std::unordered_map<std::string, RefPtr<NodeLoader>> loaders_;
};

}  // namespace frond
