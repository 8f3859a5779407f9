#pragma once
// ClippingRectangleNode: draws its children only inside a rectangle of its own
// space.
//
// The rectangle is the clipping region when one was set, otherwise the node's
// content rectangle (0, 0, width, height). It is taken to world space with the
// node's transform (the axis-aligned bounds, if the node is rotated) and pushed
// on the renderer's clip stack, which intersects it with any outer clip; the
// outer clip is restored when the children are drawn.

#include "engine/math/Rect.h"
#include "engine/scene/Node.h"

namespace frond {

class ClippingRectangleNode : public Node {
public:
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& clippingRegion);

    void setClippingRegion(const Rect& region);
    // Clips to the content rectangle again.
    void clearClippingRegion() { hasRegion_ = false; markChanged(); }
    Rect getClippingRegion() const;
    void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; markChanged(); }
    bool isClippingEnabled() const { return clippingEnabled_; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    ClippingRectangleNode() = default;

private:
    Rect region_;
    bool hasRegion_ = false;
    bool clippingEnabled_ = true;
};

}  // namespace frond
