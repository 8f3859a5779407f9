#pragma once
// The SDL_Renderer backend: draws into a window (GL renderer, software fallback)
// or into an off-screen software surface for headless screenshots.
// Kept pictures are render-target textures composited premultiplied; the
// software renderer has no such blend mode and keeps none, nor does a renderer
// that scales its drawing to the window (the desktop's logical size), where a
// picture could not be one texel a pixel.

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/ScreenDensity.h"
#include "engine/render/sdl/CpuRasterFlush.h"

namespace frond {

class View;

class SdlRenderer final : public Renderer {
public:
    // A renderer for a window; null (logged) when SDL cannot make one.
    static SdlRenderer* createForWindow(SDL_Window* window, View* view);
    // A software renderer on a new off-screen surface of the view's frame size.
    static SdlRenderer* createOffscreen(View* view);
    ~SdlRenderer() override;

    void beginFrame() override;
    void endFrame() override;
    void drawTexture(Texture2D* texture, const Rect& sourcePixels, const AffineTransform& nodeToWorld,
                     const Rect& destination, const Color4B& color, bool flipX, bool flipY, bool gray,
                     BlendMode blend) override;
    void drawTriangles(Texture2D* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                       bool gray, BlendMode blend) override;
    void drawSolidRect(const AffineTransform& nodeToWorld, const Rect& rect, const Color4B& color) override;
    void pushClipRect(const Rect& worldRect) override;
    void popClipRect() override;
    bool saveScreenshot(const std::string& path) override;
    void releaseTexturesExcept(const std::unordered_set<const Texture2D*>& kept) override;
    bool canKeepPictures() const override;
    KeptPictureId beginKeptPicture(KeptPictureId reuse, const Rect& worldBounds) override;
    void endKeptPicture() override;
    bool drawKeptPicture(KeptPictureId id) override;
    void releaseKeptPicture(KeptPictureId id) override;
    // Kept pictures alive, and their bytes (4 a pixel).
    int getKeptPictureCount() const { return static_cast<int>(keptPictures_.size()); }
    std::size_t getKeptPictureBytes() const;

    SDL_Renderer* getSdlRenderer() const { return renderer_; }
    const char* getBackendName() const;
    // The off-screen surface resized with the view (window resizes are SDL's).
    void resizeOffscreen();
    // Quads drawn through the fast copy path and through geometry since the frame began.
    int getCopyCount() const { return copies_; }
    int getGeometryCount() const { return geometries_; }
    // The size of `texture`'s GPU copy on this renderer (0 x 0 before it is first drawn).
    UploadSize getUploadSize(const Texture2D* texture) const;
    // Distinct textures drawn from since the frame began (atlases keep it small).
    int getTextureCount() const { return static_cast<int>(texturesUsed_.size()); }
    // Bytes of the pictures uploaded to this renderer (width x height x 4 each, the
    // gray copies included), now and at most since the last resetPeakUploadedBytes().
    std::size_t getUploadedBytes() const;
    std::size_t getPeakUploadedBytes() const;
    void resetPeakUploadedBytes();

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, View* view);
    SDL_FPoint toPixels(const Vec2& world) const;
    // World to pixels of what is drawn into: the screen, or the kept picture being drawn.
    Vec2 pixelOf(const Vec2& world) const;
    // The size `texture` is uploaded at for this view's density.
    UploadSize uploadSizeFor(const Texture2D* texture) const;
    // `source` (the picture's pixels) in texels of an upload of `upload`'s size,
    // rounded to whole texels; false when rounding moved an edge.
    static bool sourceInUpload(const Rect& source, const Texture2D* texture, const UploadSize& upload,
                               SDL_Rect& texels);
    void applyClip();
    // SDL_RenderGeometry, working around the software renderer's rectangle shortcut.
    // One triangle on the software renderer, cut into quarters while it is too big
    // for the rasterizer's 32-bit texture arithmetic.
    void renderSoftwareTriangle(SDL_Texture* texture, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                int textureW, int textureH, int depth);
    void renderGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;  // off-screen surface, owned; null for a window
    View* view_;
    std::uint64_t generation_;
    std::uint64_t frame_ = 0;  // frames begun, for the uploads' last use
    std::vector<SDL_Rect> clipStack_;  // pixel rectangles, already intersected
    int copies_ = 0;
    int geometries_ = 0;
    std::vector<SDL_Texture*> texturesUsed_;
    CpuRasterFlush cpuFlush_;
    void noteTexture(SDL_Texture* texture);

    struct KeptPicture {
        SDL_Texture* texture = nullptr;
        SDL_Rect box{};          // screen pixels it covers
        Size frameSize;          // of the view it was made for
        float scaleX = 0, scaleY = 0;
    };
    // Render targets and the premultiplied blend mode, both (asked once).
    static bool rendererCanKeepPictures(SDL_Renderer* renderer);
    void destroyKeptPictures();
    bool canKeepPictures_ = false;
    std::unordered_map<KeptPictureId, KeptPicture> keptPictures_;
    KeptPictureId drawingInto_ = 0;        // the picture being drawn, 0 for the screen
    Vec2 pictureOrigin_;                   // its top-left pixel on screen
    std::vector<SDL_Rect> screenClipStack_;  // the screen's clip rectangles meanwhile
};

}  // namespace frond
