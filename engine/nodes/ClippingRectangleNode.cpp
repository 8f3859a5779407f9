/*
 * Brackets the drawing of a subtree with a clip rectangle on the renderer's stack. The rectangle
 * is worked out afresh at each visit, so a moved or resized node needs no call here; the setters
 * just store state and mark the node changed.
 */
#include "engine/nodes/ClippingRectangleNode.h"

#include "engine/render/Renderer.h"

namespace frond {

ClippingRectangleNode* ClippingRectangleNode::create() {
    auto* node = new (std::nothrow) ClippingRectangleNode();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
    ClippingRectangleNode* node = create();
    if (node) node->setClippingRegion(clippingRegion);
    return node;
}

void ClippingRectangleNode::setClippingRegion(const Rect& region) {
    region_ = region;
    hasRegion_ = true;
    markChanged();
}

Rect ClippingRectangleNode::getClippingRegion() const {
    return hasRegion_ ? region_ : Rect(Vec2(), getContentSize());
}

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!clippingEnabled_) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    const AffineTransform nodeToWorld = parentToWorld * getNodeToParentTransform();
    renderer.pushClipRect(nodeToWorld.applyToRect(getClippingRegion()));
    // Takes the parent's transform, as nodeToWorld serves only the clip rectangle. The pop below
    // must match the push above, or later nodes would be clipped too.
    Node::visit(renderer, parentToWorld);
    renderer.popClipRect();
}

}  // namespace frond
