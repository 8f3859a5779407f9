#pragma once
// What a loaded object implements so the layout reader can wire it up.
//
// A node with a custom class owns the named members, button handlers and custom
// properties of its own subtree (up to, not into, the next custom-class node or
// nested file). After its subtree is built the reader offers each named node to
// it (member binding), resolves each button handler name with it, then calls
// onNodeLoaded. The object answers only when the target passed is itself.

#include <string>

#include "engine/ui/ControlEvent.h"

namespace frond {

class Node;
class NodeLoader;
class Ref;

class LayoutMemberBinder {
public:
    virtual ~LayoutMemberBinder() = default;
    // Binds `node` to the member called `memberName`; true when it is one.
    virtual bool onAssignLayoutMember(Ref* target, const char* memberName, Node* node) = 0;
    // A custom property of the file; true when the object used it.
    virtual bool onAssignLayoutCustomProperty(Ref* target, const char* name, const std::string& value) {
        return false;
    }
};

class LayoutSelectorResolver {
public:
    virtual ~LayoutSelectorResolver() = default;
    // The handler called `selectorName` for a control button, or an empty function.
    virtual ControlHandler onResolveControlSelector(Ref* target, const char* selectorName) = 0;
};

class LayoutNodeLoadedListener {
public:
    virtual ~LayoutNodeLoadedListener() = default;
    // Called once the node's subtree is loaded and bound.
    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

class TimelineManagerDelegate {
public:
    virtual ~TimelineManagerDelegate() = default;
    // A named timeline played to its end.
    virtual void completedAnimationSequenceNamed(const char* name) = 0;
};

}  // namespace frond
