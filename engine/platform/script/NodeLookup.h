#pragma once
// Finding the node a UI script names, through the running scene's tree only
// (the engine knows nothing of the game's classes).
//
// A target is NAME or NAME/NAME/…: the first name is searched below the root,
// each further name below the node found for the one before. Node names are
// the member names of the layout files, and a nested layout's root takes the
// name of the File node that included it, so "gameLayer/seat2/nameLabel"
// walks through nested layouts.
//
// Each name is first searched in the layout it is looked for in, without going
// into nested layout files (their roots keep their own timeline manager in
// their user object): "title" is the screen's own title, "panel/title" the
// nested panel's. Only when that finds nothing are nested layouts searched
// too. Among candidates of one pass the topmost wins (the one drawn last,
// which would get a touch first), so a dialog's "closeButton" is found before
// a same-named one on the screen beneath it.

#include <string>
#include <string_view>

namespace frond {

class Node;

struct NodeLookup {
    Node* node = nullptr;
    std::string error;  // why nothing was found ("" when found)
};

NodeLookup findNodeByPath(Node* root, std::string_view path);

// The node named `name` below `root` (not `root` itself) by the rule above, or null.
Node* findDescendantForScript(Node* root, std::string_view name);

}  // namespace frond
