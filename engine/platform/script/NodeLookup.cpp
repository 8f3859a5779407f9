#include "engine/platform/script/NodeLookup.h"

#include "engine/scene/Node.h"

namespace frond {

namespace {

// Searches `node`'s subtree topmost first: the reverse of drawing order, where
// children of z 0 and above draw over their parent and the others under it.
Node* searchTopmost(Node* node, std::string_view name, bool includeSelf) {
    const std::vector<Node*>& children = node->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->getLocalZOrder() < 0) continue;
        if (Node* found = searchTopmost(*it, name, true)) return found;
    }
    if (includeSelf && node->getName() == name) return node;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->getLocalZOrder() >= 0) continue;
        if (Node* found = searchTopmost(*it, name, true)) return found;
    }
    return nullptr;
}

}  // namespace

Node* findTopmostDescendantNamed(Node* root, std::string_view name) {
    return root ? searchTopmost(root, name, false) : nullptr;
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
        Node* next = findTopmostDescendantNamed(current, name);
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
