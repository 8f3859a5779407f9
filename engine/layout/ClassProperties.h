#pragma once
// Per-class properties of layout nodes (engine/layout internals): which engine
// classes a layout may name, their default loaders, and how their own keys are
// applied to a built node.

#include <functional>
#include <string>

#include "engine/layout/JsonRead.h"
#include "engine/math/Size.h"
#include "engine/ui/ControlEvent.h"

namespace frond {

class Node;
class NodeLoaderLibrary;

// What a class applier may ask of the reader.
struct PropertyContext {
    // Reports a problem with the node being built; returns false.
    std::function<bool(const std::string& message)> report;
    // Reports a missing resource (picture, particle file): an issue when validating,
    // one log line otherwise; the build goes on either way.
    std::function<void(const std::string& message)> reportMissing;
    // The handler the owner resolves for a selector name (empty when none).
    std::function<ControlHandler(const std::string& selector)> resolveHandler;
    // The asset folder prefix of the layout files ("ui/").
    std::string rootPath;
    // The parent's content size (for percent sizes).
    Size parentSize;
};

// Registers the loaders of every engine class a layout may name.
void registerEngineNodeLoaders(NodeLoaderLibrary& library);

// Applies the keys of `className` to `node`; false (reported) when the node is
// not of that class or a key is malformed.
bool applyClassProperties(const std::string& className, Node* node, const json::Value& desc, PropertyContext& context);

// Whether the class sizes itself from "size" (plain nodes, layers, clipping) rather than from its content.
bool classTakesContentSize(const std::string& className);

}  // namespace frond
