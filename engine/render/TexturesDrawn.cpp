/*
 * Visits a node tree with a renderer that draws nothing and collects the textures passed to its
 * draw calls. The set holds plain pointers that keep no texture alive.
 */
#include "engine/render/TexturesDrawn.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace frond {

namespace {

// Clip rectangles are ignored, so a picture that is clipped away entirely still counts as drawn.
class TextureRecorder final : public Renderer {
public:
    std::unordered_set<const Texture2D*> textures;

    void beginFrame() override {}
    void endFrame() override {}
    void drawTexture(Texture2D* texture, const Rect&, const AffineTransform&, const Rect&, const Color4B& color, bool,
                     bool, bool, BlendMode) override {
        // A fully transparent draw shows nothing, so its picture is left out.
        if (texture && color.a != 0) textures.insert(texture);
    }
    void drawTriangles(Texture2D* texture, const std::vector<Vertex>& vertices, const std::vector<int>&, bool,
                       BlendMode) override {
        if (texture && !vertices.empty()) textures.insert(texture);
    }
    void drawSolidRect(const AffineTransform&, const Rect&, const Color4B&) override {}
    void pushClipRect(const Rect&) override {}
    void popClipRect() override {}
    bool saveScreenshot(const std::string&) override { return false; }
};

}  // namespace

std::unordered_set<const Texture2D*> texturesDrawnBy(Node& root) {
    TextureRecorder recorder;
    root.visit(recorder, AffineTransform::identity());
    // The explicit move is needed because a member of a local object would otherwise be copied on
    // return.
    return std::move(recorder.textures);
}

}  // namespace frond
