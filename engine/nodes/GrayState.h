#pragma once
// The gray state of any picture node, for code that grays out a node without
// knowing its kind (a disabled look). The renderer has no shaders: gray means
// drawing the texture's grayscale copy, which sprites, nine-slice sprites and
// progress timers support.

namespace frond {

class Node;

// Switches `node` to gray (true) or back to its colours (false). False, with
// nothing changed, for a null node or a kind without pictures of its own.
bool setNodeGray(Node* node, bool gray);
bool isNodeGray(const Node* node);

}  // namespace frond
