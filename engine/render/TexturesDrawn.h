#pragma once
// The pictures a node tree draws, found by visiting it with a renderer that
// only takes note: a new scene's first frame gives back the GPU copies of the
// pictures it does not draw before it uploads its own, so two screens' pictures
// never sit in memory side by side.

#include <unordered_set>

namespace frond {

class Node;
class Texture2D;

std::unordered_set<const Texture2D*> texturesDrawnBy(Node& root);

}  // namespace frond
