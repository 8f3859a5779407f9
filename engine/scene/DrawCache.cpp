#include "engine/scene/DrawCache.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace frond {

namespace {

// The latest change stamp in what `node`'s picture shows: its own, and its visible
// descendants' but those of children drawn outside the cache and their subtrees.
std::uint64_t latestChangeIn(const Node& node, bool isCachedNode) {
    std::uint64_t latest = node.getChangeStamp();
    for (const Node* child : node.getChildren()) {
        if (isCachedNode && child->isDrawnOutsideCache()) continue;
        // A hidden subtree draws nothing; showing it again stamps it.
        if (!child->isVisible()) {
            latest = std::max(latest, child->getChangeStamp());
            continue;
        }
        latest = std::max(latest, latestChangeIn(*child, false));
    }
    return latest;
}

// Takes note of where drawing lands, in world units, inside the clip rectangles.
class BoundsRecorder final : public Renderer {
public:
    std::optional<Rect> bounds;

    void beginFrame() override {}
    void endFrame() override {}
    void drawTexture(Texture2D* texture, const Rect&, const AffineTransform& nodeToWorld, const Rect& destination,
                     const Color4B& color, bool, bool, bool, BlendMode) override {
        if (texture && color.a != 0) add(nodeToWorld.applyToRect(destination));
    }
    void drawTriangles(Texture2D*, const std::vector<Vertex>& vertices, const std::vector<int>&, bool,
                       BlendMode) override {
        if (vertices.empty()) return;
        float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
        for (const Vertex& v : vertices) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        add(Rect(x0, y0, x1 - x0, y1 - y0));
    }
    void drawSolidRect(const AffineTransform& nodeToWorld, const Rect& rect, const Color4B& color) override {
        if (color.a != 0) add(nodeToWorld.applyToRect(rect));
    }
    void pushClipRect(const Rect& worldRect) override {
        clips_.push_back(clips_.empty() ? worldRect : clips_.back().intersection(worldRect));
    }
    void popClipRect() override {
        if (!clips_.empty()) clips_.pop_back();
    }
    bool saveScreenshot(const std::string&) override { return false; }

private:
    void add(Rect drawn) {
        if (!clips_.empty()) {
            if (!drawn.intersectsRect(clips_.back())) return;
            drawn = drawn.intersection(clips_.back());
        }
        bounds = bounds ? bounds->unionWith(drawn) : drawn;
    }

    std::vector<Rect> clips_;
};

}  // namespace

DrawCache::~DrawCache() { releasePicture(); }

void DrawCache::releasePicture() {
    if (picture_ != 0 && Renderer::isAlive(pictureOwner_)) pictureOwner_->releaseKeptPicture(picture_);
    picture_ = 0;
    pictureOwner_ = nullptr;
    seen_ = false;
}

bool DrawCache::drawCached(Node& node, Renderer& renderer, const AffineTransform& nodeToWorld) {
    lastFrameUsedPicture_ = false;
    if (!renderer.canKeepPictures()) return false;
    if (picture_ != 0 && pictureOwner_ != &renderer) releasePicture();  // drawn by another renderer now
    const Key key{nodeToWorld, node.getDisplayedOpacity(), node.getDisplayedColor()};
    const std::uint64_t latest = latestChangeIn(node, true);
    if (picture_ != 0 && latest <= madeAtStamp_ && key == madeFor_ && renderer.drawKeptPicture(picture_)) {
        node.visitChildrenOutsideCache(renderer, nodeToWorld);
        lastFrameUsedPicture_ = true;
        return true;
    }
    // A picture pays off once the subtree holds still: not while it animates.
    const bool still = seen_ && latest == seenStamp_ && key == seenKey_;
    seen_ = true;
    seenStamp_ = latest;
    seenKey_ = key;
    if (!still) return false;

    BoundsRecorder recorder;
    node.visitCachedContent(recorder, nodeToWorld);
    if (!recorder.bounds) return false;  // nothing to keep
    const Renderer::KeptPictureId made = renderer.beginKeptPicture(picture_, *recorder.bounds);
    if (made == 0) {
        releasePicture();
        return false;
    }
    picture_ = made;
    pictureOwner_ = &renderer;
    node.visitCachedContent(renderer, nodeToWorld);
    renderer.endKeptPicture();
    // Stamps a draw itself made (a label laying out its text) are in the picture.
    madeAtStamp_ = Node::getLatestChangeStamp();
    madeFor_ = key;
    ++picturesMade_;
    if (!renderer.drawKeptPicture(picture_)) {
        releasePicture();
        return false;  // the caller draws it live
    }
    node.visitChildrenOutsideCache(renderer, nodeToWorld);
    lastFrameUsedPicture_ = true;
    return true;
}

}  // namespace frond
