#pragma once
// Finding the node a UI script names, through the running scene's tree only
// (the engine knows nothing of the game's classes).
//
// A target is NAME or NAME/NAME/…: the first name is searched anywhere below
// the root, each further name below the node found for the one before. Node
// names are the member names of the layout files; a nested layout's root takes
// the name of the File node that included it. Among nodes of the same name the
// topmost wins (the one drawn last, which would get a touch first), so a
// dialog's button is found before a same-named one on the screen beneath.

#include <string>
#include <string_view>

namespace frond {

class Node;

struct NodeLookup {
    Node* node = nullptr;
    std::string error;  // why nothing was found ("" when found)
};

NodeLookup findNodeByPath(Node* root, std::string_view path);

// The topmost node named `name` below `root` (not `root` itself), or null.
Node* findTopmostDescendantNamed(Node* root, std::string_view name);

}  // namespace frond
