#include "engine/platform/script/NodeLookup.h"

#include "engine/layout/TimelineManager.h"
#include "engine/scene/Node.h"

namespace frond {

namespace {

// The layout reader leaves a nested file's timeline manager in its root's user object.
bool isNestedLayoutRoot(const Node* node) { return dynamic_cast<TimelineManager*>(node->getUserObject()) != nullptr; }

// Searches `node`'s subtree topmost first: the reverse of drawing order, where
// children of z 0 and above draw over their parent and the others under it.
// Without `enterNested`, a nested layout's root is a candidate but its inside is not.
Node* searchTopmost(Node* node, std::string_view name, bool checkSelf, bool descend, bool enterNested) {
    auto searchChildren = [&](bool above) -> Node* {
        const std::vector<Node*>& children = node->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            Node* child = *it;
            if ((child->getLocalZOrder() >= 0) != above) continue;
            const bool enterChild = enterNested || !isNestedLayoutRoot(child);
            if (Node* found = searchTopmost(child, name, true, enterChild, enterNested)) return found;
        }
        return nullptr;
    };
    if (descend) {
        if (Node* found = searchChildren(true)) return found;
    }
    if (checkSelf && node->getName() == name) return node;
    if (descend) {
        if (Node* found = searchChildren(false)) return found;
    }
    return nullptr;
}

}  // namespace

Node* findDescendantForScript(Node* root, std::string_view name) {
    if (!root) return nullptr;
    if (Node* found = searchTopmost(root, name, false, true, false)) return found;
    return searchTopmost(root, name, false, true, true);
}

NodeLookup findNodeByPath(Node* root, std::string_view path) {
    NodeLookup result;
    if (!root) {
        result.error = "no running scene";
        return result;
    }
    Node* current = root;
    std::string_view rest = path;
    std::string walked;
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        Node* next = findDescendantForScript(current, name);
        if (!next) {
            result.error = walked.empty() ? "no node named \"" + std::string(name) + "\" in the running scene"
                                          : "no node named \"" + std::string(name) + "\" under \"" + walked + "\"";
            return result;
        }
        current = next;
        walked += (walked.empty() ? "" : "/") + std::string(name);
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    result.node = current;
    return result;
}

}  // namespace frond
