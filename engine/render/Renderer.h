#pragma once
// Renderer: what nodes draw with. Coordinates are world (design) units; the
// renderer maps them to pixels through the View.
//
// Axis-aligned quads take the backend's fast copy path; rotated or skewed ones
// go through triangle geometry. Clip rectangles nest by intersection.
//
// A renderer may keep pictures: drawing redirected into a picture of part of the
// screen, kept between frames and put back on screen with one copy (a node's
// draw cache). Those without (the default) say so, and callers draw live.

#include <cstdint>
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
    Renderer() { live().insert(this); }
    virtual ~Renderer() { live().erase(this); }
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    // Whether `renderer` has not been destroyed (a kept picture's owner may outlive it).
    static bool isAlive(const Renderer* renderer) { return live().count(renderer) != 0; }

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

    // ---- Kept pictures --------------------------------------------------------
    // Ids are unique in the process (a picture never answers for another renderer's);
    // 0 is none.
    using KeptPictureId = std::uint64_t;
    virtual bool canKeepPictures() const { return false; }
    // Sends what is drawn next into a picture of the whole pixels that `worldBounds`
    // covers on screen (clipped to the screen), mapped as on screen and clipped only
    // by clip rectangles pushed from now on. `reuse` is a picture to draw into
    // again, or 0. Returns the picture's id, or 0 when none can be made (then
    // drawing goes on on screen).
    virtual KeptPictureId beginKeptPicture(KeptPictureId reuse, const Rect& worldBounds) { return 0; }
    // Drawing goes back to the screen, with the clip rectangles it had.
    virtual void endKeptPicture() {}
    // Puts the picture on screen where it was made, as drawing its content there
    // would; false when the renderer no longer has it or it was made for another
    // view size (freed then).
    virtual bool drawKeptPicture(KeptPictureId id) { return false; }
    virtual void releaseKeptPicture(KeptPictureId id) {}

protected:
    Color4B clearColor_{0, 0, 0, 255};

private:
    static std::unordered_set<const Renderer*>& live() {
        static std::unordered_set<const Renderer*> renderers;
        return renderers;
    }
};

}  // namespace frond
