#pragma once
// Renderer: what nodes draw with. Coordinates are world (design) units; the
// renderer maps them to pixels through the View.
//
// Axis-aligned quads take the backend's fast copy path; rotated or skewed ones
// go through triangle geometry. Clip rectangles nest by intersection.

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace frond {

class Texture2D;

struct Vertex {
    Vec2 position;   // world units
    Vec2 texCoord;   // 0..1
    Color4B color;
};

enum class BlendMode { Alpha, Additive };

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    void setClearColor(const Color4B& color) { clearColor_ = color; }

    // Draws `sourcePixels` of `texture` onto the node-space rectangle `destination`.
    // `gray` picks the texture's grayscale copy.
    virtual void drawTexture(Texture2D* texture, const Rect& sourcePixels, const AffineTransform& nodeToWorld,
                             const Rect& destination, const Color4B& color, bool flipX, bool flipY,
                             bool gray = false, BlendMode blend = BlendMode::Alpha) = 0;
    // Triangles in world units; `texture` may be null for solid colour.
    virtual void drawTriangles(Texture2D* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                               bool gray = false, BlendMode blend = BlendMode::Alpha) = 0;
    virtual void drawSolidRect(const AffineTransform& nodeToWorld, const Rect& rect, const Color4B& color) = 0;

    // Clip to a world-space rectangle (intersected with the current clip).
    virtual void pushClipRect(const Rect& worldRect) = 0;
    virtual void popClipRect() = 0;

    // Writes what was drawn last as a PNG file.
    virtual bool saveScreenshot(const std::string& path) = 0;
    // Frees the GPU copies of every picture but `kept` (the Director calls it before
    // the first frame of a new scene, with the pictures that frame draws); they are
    // uploaded again when drawn again.
    virtual void releaseTexturesExcept(const std::unordered_set<const Texture2D*>& kept) {}

protected:
    Color4B clearColor_{0, 0, 0, 255};
};

}  // namespace frond
