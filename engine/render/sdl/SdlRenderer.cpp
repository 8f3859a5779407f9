/*
 * Draws textures, triangles, solid rectangles and clips through an SDL renderer, either a window's
 * or a software one that writes into a surface. A frame runs from beginFrame, which resets the
 * counters and the clip stack and clears, to endFrame, which presents a window's frame. World
 * points pass through the view and lose the origin of a kept picture being recorded, so the same
 * drawing code serves the screen and the picture. Each SDL renderer gets a generation number by
 * which textures tell their uploads apart; replacing the renderer therefore takes a new number.
 */
#include "engine/render/sdl/SdlRenderer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/render/View.h"
#include "engine/render/sdl/ImageLibrary.h"
#include "engine/render/sdl/TextureImpl.h"

namespace frond {

namespace {
// Only counts up, so the number of a destroyed renderer never matches a later one, even if SDL
// hands out the same address again.
std::uint64_t nextGeneration = 1;

// Built on first use, so it does not depend on the order in which files initialise their statics.
std::unordered_set<std::uint64_t>& liveGenerations() {
    static std::unordered_set<std::uint64_t> generations;
    return generations;
}

SDL_BlendMode toSdl(BlendMode blend) { return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// The whole pixels of a `width` x `height` picture that `rect` (pixels) touches.
SDL_Rect pixelsCovering(const Rect& rect, int width, int height) {
    // Rounds outwards: 10.4 to 20.2 in a picture 64 wide gives 10 to 21, a width of 11. The far
    // edge is clamped to no less than the near one, so a rectangle wholly outside, say 70 to 80,
    // gives 64 to 64: empty, never negative.
    const int x0 = std::clamp(static_cast<int>(std::floor(rect.getMinX())), 0, width);
    const int y0 = std::clamp(static_cast<int>(std::floor(rect.getMinY())), 0, height);
    const int x1 = std::clamp(static_cast<int>(std::ceil(rect.getMaxX())), x0, width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(rect.getMaxY())), y0, height);
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

// SDL destroys a renderer's textures along with it, so whoever still holds such a texture can ask
// here, by generation, whether the pointer is still good.
bool isRendererAlive(std::uint64_t generation) { return liveGenerations().count(generation) != 0; }

// Takes over the renderer and the surface, which the destructor frees; the view is only pointed to
// and must stay valid while this draws. A null target marks a window's renderer, and several
// methods choose their path by it.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, View* view)
    : renderer_(renderer), target_(target), view_(view), generation_(nextGeneration++), cpuFlush_(renderer) {
    liveGenerations().insert(generation_);
    // SDL starts without blending for plain fills, which would write a half-transparent colour
    // over the screen instead of mixing it in.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    canKeepPictures_ = rendererCanKeepPictures(renderer_);
}

// Asks for an accelerated renderer in step with the display and falls back to SDL's software one.
// That one still draws to the window, so target_ stays null. The result is null only when both
// fail; otherwise the caller owns it.
SdlRenderer* SdlRenderer::createForWindow(SDL_Window* window, View* view) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        log::error("SdlRenderer: cannot create a renderer (%s)", SDL_GetError());
        return nullptr;
    }
    auto* created = new SdlRenderer(renderer, nullptr, view);
    if (created->cpuFlush_.isActive()) {
        log::info("SdlRenderer: a CPU rasteriser; pending draws go to it every %d state changes",
                  CpuRasterFlush::kChangesPerFlush);
    }
    return created;
}

SdlRenderer* SdlRenderer::createOffscreen(View* view) {
    // A view with no size yet still gets a surface of 1x1, as an empty one could not be drawn
    // into.
    const int w = std::max(1, static_cast<int>(view->getFrameSize().width));
    const int h = std::max(1, static_cast<int>(view->getFrameSize().height));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log::error("SdlRenderer: cannot create an off-screen surface of %dx%d (%s)", w, h, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log::error("SdlRenderer: cannot create a software renderer (%s)", SDL_GetError());
        // The software renderer does not own its surface, so the surface has to be freed
        // separately, here and in the destructor.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return new SdlRenderer(renderer, surface, view);
}

SdlRenderer::~SdlRenderer() {
    liveGenerations().erase(generation_);  // its uploads die with it
    forgetUploadBytes(generation_);
    // Needs the renderer alive: ending a picture still being recorded sets the render target back.
    destroyKeptPictures();
    SDL_DestroyRenderer(renderer_);
    // Freed after the renderer that draws into it.
    if (target_) SDL_FreeSurface(target_);
}

const char* SdlRenderer::getBackendName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

// Follows a change of the view's frame size by replacing both surface and renderer. Does nothing
// for a window or when the size is unchanged.
void SdlRenderer::resizeOffscreen() {
    if (!target_) return;
    const int w = std::max(1, static_cast<int>(view_->getFrameSize().width));
    const int h = std::max(1, static_cast<int>(view_->getFrameSize().height));
    if (target_->w == w && target_->h == h) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    // The new pair is made before the old one is touched, so a failure leaves the old surface and
    // renderer working at the old size.
    if (!renderer) {
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    // From here the old renderer goes: its kept pictures first, then the renderer, then the
    // surface under it.
    destroyKeptPictures();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    renderer_ = renderer;
    target_ = surface;
    // Holds the renderer's pointer, so it is built again for the new one.
    cpuFlush_ = CpuRasterFlush(renderer_);
    liveGenerations().erase(generation_);
    forgetUploadBytes(generation_);
    // The uploads died with the old renderer. Under a new number none of them match, so textures
    // upload again when next drawn.
    generation_ = nextGeneration++;
    liveGenerations().insert(generation_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    canKeepPictures_ = rendererCanKeepPictures(renderer_);
}

// Must come before the frame's draws. Clips left over from the last frame are dropped, so an
// unmatched push does not carry over.
void SdlRenderer::beginFrame() {
    ++frame_;
    copies_ = geometries_ = 0;
    texturesUsed_.clear();
    cpuFlush_.frameBegan();
    clipStack_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    SDL_RenderClear(renderer_);
}

// Releases this renderer's uploads of all textures but the given ones, whose pointers must not be
// null. The set is turned into one of Impl pointers because the uploads hang on those.
void SdlRenderer::releaseTexturesExcept(const std::unordered_set<const Texture2D*>& kept) {
    std::unordered_set<const Texture2D::Impl*> keptImpls;
    for (const Texture2D* texture : kept) keptImpls.insert(&texture->impl());
    releaseUploadsExcept(generation_, keptImpls);
#ifdef __GLIBC__
    // The driver's copies were many large blocks: hand the freed pages back now
    // rather than keep them for later allocations that may never come.
    malloc_trim(0);
#endif
}

std::size_t SdlRenderer::getUploadedBytes() const { return uploadBytes(generation_).now; }
std::size_t SdlRenderer::getPeakUploadedBytes() const { return uploadBytes(generation_).peak; }
void SdlRenderer::resetPeakUploadedBytes() { resetPeakUploadBytes(generation_); }

void SdlRenderer::endFrame() {
    dropPixelsKeptForFrame();
    // An off-screen frame has no window to show it.
    if (!target_) SDL_RenderPresent(renderer_);
}

// The origin is zero while drawing to the screen. For a picture recorded at pixel (100, 40), a
// point at screen pixel (130, 50) lands on its texel (30, 10).
Vec2 SdlRenderer::pixelOf(const Vec2& world) const { return view_->worldToPixel(world) - pictureOrigin_; }

SDL_FPoint SdlRenderer::toPixels(const Vec2& world) const {
    const Vec2 p = pixelOf(world);
    return SDL_FPoint{p.x, p.y};
}

void SdlRenderer::drawTexture(Texture2D* texture, const Rect& sourcePixels, const AffineTransform& nodeToWorld,
                              const Rect& destination, const Color4B& color, bool flipX, bool flipY, bool gray,
                              BlendMode blend) {
    if (!texture || color.a == 0) return;
    Rect source = sourcePixels;
    float tw = static_cast<float>(texture->getPixelsWide());
    float th = static_cast<float>(texture->getPixelsHigh());
    UploadSize upload{texture->getPixelsWide(), texture->getPixelsHigh()};
    SDL_Texture* sdlTexture = nullptr;
    // Only a gray draw is cut down to the pixels it touches; other draws ask for the whole
    // picture.
    const SDL_Rect part = gray ? pixelsCovering(source, texture->getPixelsWide(), texture->getPixelsHigh())
                               : SDL_Rect{0, 0, texture->getPixelsWide(), texture->getPixelsHigh()};
    if (part.w < tw || part.h < th) {
        // A gray part is its own small texture at the picture's resolution: the source moves into it.
        sdlTexture = texture->impl().grayPartFor(renderer_, generation_, frame_, part);
        // With a part that starts at x 128, a source at 130 becomes 2. The width and height that
        // the texture coordinates are divided by shrink to the part's as well.
        source.origin = Vec2(source.origin.x - part.x, source.origin.y - part.y);
        tw = static_cast<float>(part.w), th = static_cast<float>(part.h);
    } else {
        upload = uploadSizeFor(texture);
        sdlTexture = texture->impl().textureFor(renderer_, generation_, frame_, upload, gray);
    }
    if (!sdlTexture) return;
    noteTexture(sdlTexture);
    SDL_SetTextureBlendMode(sdlTexture, toSdl(blend));

    SDL_Rect src{static_cast<int>(source.origin.x), static_cast<int>(source.origin.y),
                 static_cast<int>(source.size.width), static_cast<int>(source.size.height)};
    bool wholeTexels = true;
    // A gray part leaves the upload size at the picture's own, so it skips this step and its
    // source stays in unscaled pixels.
    if (upload.width != texture->getPixelsWide() || upload.height != texture->getPixelsHigh()) {
        wholeTexels = sourceInUpload(source, texture, upload, src);
    }
    // A resampled upload puts most source rectangles between its texels. The window's
    // renderer takes them exactly, as texture coordinates of geometry; the software
    // renderer copies the nearest whole texels (its geometry is slow).
    if (nodeToWorld.isAxisAligned() && (wholeTexels || target_)) {
        // Fast path: one copy. Negative scales become flips.
        const Vec2 p0 = pixelOf(nodeToWorld.apply(destination.origin));
        const Vec2 p1 = pixelOf(
            nodeToWorld.apply(Vec2(destination.getMaxX(), destination.getMaxY())));
        SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        if (dst.w <= 0 || dst.h <= 0) return;
        // Unmirrored, the rectangle's far corner lies to the right of and above its origin in
        // pixels. A transform that swaps the two mirrors the picture, and a requested flip on top
        // of that cancels it: flipX with a scale of -1 compares true with true and gives no
        // mirroring.
        bool mirrorX = flipX != (p1.x < p0.x);
        bool mirrorY = flipY != (p1.y > p0.y);  // pixel y grows downwards
        // The modulation stays on the texture after the draw, so it is set each time, for white
        // too.
        SDL_SetTextureColorMod(sdlTexture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(sdlTexture, color.a);
        const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer_, sdlTexture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        ++copies_;
        return;
    }

    // Fractions of the picture, so they hold for an upload of another size: source 64 to 128 of
    // 256 is 0.25 to 0.5 whether the upload is 256 or 100 texels wide.
    float u0 = source.getMinX() / tw, u1 = source.getMaxX() / tw;
    float v0 = source.getMinY() / th, v1 = source.getMaxY() / th;  // v0: top row of the source
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // SDL_RenderGeometry ignores the texture's colour and alpha modulation, so the tint travels in
    // the vertices.
    const SDL_Color c{color.r, color.g, color.b, color.a};
    const Vec2 corners[4] = {{destination.getMinX(), destination.getMinY()},
                             {destination.getMaxX(), destination.getMinY()},
                             {destination.getMaxX(), destination.getMaxY()},
                             {destination.getMinX(), destination.getMaxY()}};
    // Corners start at the destination's minimum y, which is its bottom in the world, so they take
    // v1, the source's bottom row, first.
    const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = SDL_Vertex{toPixels(nodeToWorld.apply(corners[i])), c, uv[i]};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderGeometry(sdlTexture, vertices, 4, indices, 6);
    ++geometries_;
}

// Worked out anew at each draw from the view's current scale, so a change of scale reaches the
// next request for the texture.
UploadSize SdlRenderer::uploadSizeFor(const Texture2D* texture) const {
    return uploadSizeForScreen(texture->getPixelsWide(), texture->getPixelsHigh(), texture->getScale(),
                               view_->getScaleX(), view_->getScaleY());
}

// Reports what has been uploaded for this renderer without uploading anything; a default
// UploadSize means no upload was found.
UploadSize SdlRenderer::getUploadSize(const Texture2D* texture) const {
    for (const Texture2D::Impl::Upload& upload : texture->impl().uploads) {
        if (upload.generation == generation_ && (upload.texture || upload.grayTexture)) return upload.size;
    }
    return UploadSize{};
}

// Scales the source's edges to the upload and rounds them to texels; returns whether all four were
// whole already. For a picture 200 wide uploaded at 100, x 10 to 30 becomes 5 to 15 and is whole,
// while 11 to 30 starts at 5.5: it is rounded to 6, 9 texels wide, and the answer is false.
bool SdlRenderer::sourceInUpload(const Rect& source, const Texture2D* texture, const UploadSize& upload,
                                 SDL_Rect& texels) {
    const double fx = static_cast<double>(upload.width) / texture->getPixelsWide();
    const double fy = static_cast<double>(upload.height) / texture->getPixelsHigh();
    const double edges[4] = {source.getMinX() * fx, source.getMinY() * fy, source.getMaxX() * fx,
                             source.getMaxY() * fy};
    long rounded[4];
    bool whole = true;
    for (int i = 0; i < 4; ++i) {
        rounded[i] = std::lround(edges[i]);
        // The tolerance absorbs the rounding error of factors such as 1/3, which would otherwise
        // make a whole edge look fractional.
        whole = whole && std::fabs(edges[i] - static_cast<double>(rounded[i])) < 1e-3;
    }
    // Sizes come from the rounded edges, not from a rounded width, so sources that touch in the
    // picture still touch in the upload.
    texels = SDL_Rect{static_cast<int>(rounded[0]), static_cast<int>(rounded[1]), static_cast<int>(rounded[2] - rounded[0]),
                      static_cast<int>(rounded[3] - rounded[1])};
    return whole;
}

void SdlRenderer::renderGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                                 int indexCount) {
    // Without indices the vertices go to SDL in one call even on the software renderer, so a
    // caller that needs the split below must pass indices.
    if (!target_ || !indices) {
        SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
        return;
    }
    // SDL's software renderer takes two triangles that share an edge and whose
    // corners lie on an axis-aligned rectangle for a plain rectangle copy, from
    // two opposite corners alone: a quarter-turned picture comes out mirrored
    // instead. One triangle per call never pairs up.
    int textureW = 0, textureH = 0;
    // The size of the upload, not of the picture: the overflow estimate is about the texels SDL
    // really reads. Without a texture both stay 0.
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
    for (int i = 0; i + 2 < indexCount; i += 3) {
        renderSoftwareTriangle(texture, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]],
                               textureW, textureH, 0);
    }
}

void SdlRenderer::renderSoftwareTriangle(SDL_Texture* texture, const SDL_Vertex& a, const SDL_Vertex& b,
                                         const SDL_Vertex& c, int textureW, int textureH, int depth) {
    // SDL 2's software rasterizer multiplies the triangle's doubled area in half
    // pixels (8 x its area in pixels) by texel coordinates in 32-bit integers: a
    // large triangle of a tall atlas (a nine-slice centre at 2x) overflows and
    // reads outside the texture. Quarters halve the area each time.
    const double area = std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                  (c.position.x - a.position.x) * (b.position.y - a.position.y)) / 2;
    // An upper bound for the texel coordinates at any corner, taking the largest u and the largest
    // v together even if they belong to different corners.
    const double texel = std::max({std::fabs(a.tex_coord.x), std::fabs(b.tex_coord.x), std::fabs(c.tex_coord.x)}) * textureW +
                         std::max({std::fabs(a.tex_coord.y), std::fabs(b.tex_coord.y), std::fabs(c.tex_coord.y)}) * textureH;
    // The limit is a quarter of the signed 32-bit range. An area of 240000 pixels with a 1024x2048
    // texture used to its far corner gives 240000 x 3073 x 8, about 5.9 billion, against 537
    // million. One split brings that to 1.5 billion at most, a second to 369 million, which is
    // drawn. The depth limit ends the recursion for extreme coordinates.
    if (texture && depth < 12 && area * (texel + 1) * 8 > static_cast<double>(1 << 29)) {
        // Position, colour and texture coordinates all vary linearly over a triangle, so halfway
        // values keep the picture the same, but for the rounding of colours.
        auto middle = [](const SDL_Vertex& p, const SDL_Vertex& q) {
            return SDL_Vertex{{(p.position.x + q.position.x) / 2, (p.position.y + q.position.y) / 2},
                              {static_cast<Uint8>((p.color.r + q.color.r) / 2), static_cast<Uint8>((p.color.g + q.color.g) / 2),
                               static_cast<Uint8>((p.color.b + q.color.b) / 2), static_cast<Uint8>((p.color.a + q.color.a) / 2)},
                              {(p.tex_coord.x + q.tex_coord.x) / 2, (p.tex_coord.y + q.tex_coord.y) / 2}};
        };
        // Three corner triangles and the one between them cover the original exactly and keep its
        // winding. Neighbours use the same midpoints, so no gap opens between them.
        const SDL_Vertex ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
        renderSoftwareTriangle(texture, a, ab, ca, textureW, textureH, depth + 1);
        renderSoftwareTriangle(texture, ab, b, bc, textureW, textureH, depth + 1);
        renderSoftwareTriangle(texture, ca, bc, c, textureW, textureH, depth + 1);
        renderSoftwareTriangle(texture, ab, bc, ca, textureW, textureH, depth + 1);
        return;
    }
    const SDL_Vertex corners[3] = {a, b, c};
    SDL_RenderGeometry(renderer_, texture, corners, 3, nullptr, 0);
}

void SdlRenderer::drawTriangles(Texture2D* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                                bool gray, BlendMode blend) {
    // The code below reads the first vertex to start its bounds, so an empty list has to leave
    // here.
    if (vertices.empty()) return;
    SDL_Texture* sdlTexture = nullptr;
    // Texture coordinates are of the whole picture; a gray part's are of the part.
    float u0 = 0, v0 = 0, uScale = 1, vScale = 1;
    if (texture && gray) {
        const float w = static_cast<float>(texture->getPixelsWide()), h = static_cast<float>(texture->getPixelsHigh());
        // The bounds cover all vertices, including any that no index uses; that can only make the
        // part larger than needed.
        float minU = vertices[0].texCoord.x, maxU = minU, minV = vertices[0].texCoord.y, maxV = minV;
        for (const Vertex& v : vertices) {
            minU = std::min(minU, v.texCoord.x), maxU = std::max(maxU, v.texCoord.x);
            minV = std::min(minV, v.texCoord.y), maxV = std::max(maxV, v.texCoord.y);
        }
        const SDL_Rect part = pixelsCovering(Rect(minU * w, minV * h, (maxU - minU) * w, (maxV - minV) * h),
                                             texture->getPixelsWide(), texture->getPixelsHigh());
        // An empty part cannot be a texture and a part as large as the picture saves nothing, so
        // both use the whole gray upload.
        if (part.w > 0 && part.h > 0 && (part.w < w || part.h < h)) {
            sdlTexture = texture->impl().grayPartFor(renderer_, generation_, frame_, part);
            // Maps the picture's coordinates to the part's. With u from 0.25 to 0.5 of a picture
            // 256 wide, the part is 64 pixels from x 64: u0 is 0.25 and uScale 4, so 0.25 becomes
            // 0 and 0.5 becomes 1.
            u0 = part.x / w, v0 = part.y / h, uScale = w / part.w, vScale = h / part.h;
        } else {
            sdlTexture = texture->impl().textureFor(renderer_, generation_, frame_, uploadSizeFor(texture), true);
        }
    } else if (texture) {
        sdlTexture = texture->impl().textureFor(renderer_, generation_, frame_, uploadSizeFor(texture), false);
    }
    if (sdlTexture) SDL_SetTextureBlendMode(sdlTexture, toSdl(blend));
    // noteTexture passes the draw on to cpuFlush_ itself, so only an untextured draw is noted here
    // and each draw counts once.
    if (sdlTexture) noteTexture(sdlTexture);
    else cpuFlush_.noteDraw(nullptr);
    std::vector<SDL_Vertex> sdlVertices;
    sdlVertices.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        sdlVertices.push_back(SDL_Vertex{toPixels(v.position), SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                                         {(v.texCoord.x - u0) * uScale, (v.texCoord.y - v0) * vScale}});
    }
    // Numbers the vertices 0, 1, 2 and so on, because renderGeometry splits into single triangles
    // only when it has indices.
    if (indices.empty() && target_) {
        std::vector<int> sequential(sdlVertices.size());
        for (std::size_t i = 0; i < sequential.size(); ++i) sequential[i] = static_cast<int>(i);
        renderGeometry(sdlTexture, sdlVertices.data(), static_cast<int>(sdlVertices.size()), sequential.data(),
                       static_cast<int>(sequential.size()));
    } else {
        renderGeometry(sdlTexture, sdlVertices.data(), static_cast<int>(sdlVertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    }
    // Counts one per call, however many triangles the software path sent separately.
    ++geometries_;
}

void SdlRenderer::noteTexture(SDL_Texture* texture) {
    cpuFlush_.noteDraw(texture);
    // Holds each texture once per frame, while cpuFlush_ above hears of each use, repeated or not.
    if (std::find(texturesUsed_.begin(), texturesUsed_.end(), texture) == texturesUsed_.end()) {
        texturesUsed_.push_back(texture);
    }
}

void SdlRenderer::drawSolidRect(const AffineTransform& nodeToWorld, const Rect& rect, const Color4B& color) {
    if (color.a == 0) return;
    if (nodeToWorld.isAxisAligned()) {
        const Vec2 p0 = pixelOf(nodeToWorld.apply(rect.origin));
        const Vec2 p1 = pixelOf(nodeToWorld.apply(Vec2(rect.getMaxX(), rect.getMaxY())));
        SDL_FRect r{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        // Noted before the fill, so that pending work can be handed over ahead of it.
        cpuFlush_.noteDraw(nullptr);
        SDL_RenderFillRectF(renderer_, &r);
        ++copies_;
        return;
    }
    // A turned rectangle goes out as two triangles. Its corners are put into world space here
    // because drawTriangles applies only the view; it also does the noting and counting.
    std::vector<Vertex> vertices = {{nodeToWorld.apply(rect.origin), {}, color},
                                    {nodeToWorld.apply(Vec2(rect.getMaxX(), rect.getMinY())), {}, color},
                                    {nodeToWorld.apply(Vec2(rect.getMaxX(), rect.getMaxY())), {}, color},
                                    {nodeToWorld.apply(Vec2(rect.getMinX(), rect.getMaxY())), {}, color}};
    drawTriangles(nullptr, vertices, {0, 1, 2, 0, 2, 3}, false, BlendMode::Alpha);
}

// Clips are stored in pixels of the current target, so inside a kept picture they are relative to
// its origin. Each push needs its popClipRect.
void SdlRenderer::pushClipRect(const Rect& worldRect) {
    const Vec2 p0 = pixelOf(worldRect.origin);
    const Vec2 p1 = pixelOf(Vec2(worldRect.getMaxX(), worldRect.getMaxY()));
    SDL_Rect r{static_cast<int>(std::lround(std::min(p0.x, p1.x))), static_cast<int>(std::lround(std::min(p0.y, p1.y))),
               0, 0};
    // Rounds the far edge and subtracts, rather than rounding the width: 10.4 to 20.6 becomes 10
    // to 21, and a neighbour that starts at 20.6 begins at 21, without gap or overlap.
    r.w = static_cast<int>(std::lround(std::max(p0.x, p1.x))) - r.x;
    r.h = static_cast<int>(std::lround(std::max(p0.y, p1.y))) - r.y;
    // The top entry already holds the intersection of those below it, so one intersection is
    // enough and a nested clip can only shrink.
    if (!clipStack_.empty()) {
        SDL_Rect both;
        // Without overlap an empty rectangle is pushed, which keeps pushes and pops paired and
        // makes further nested clips empty as well.
        if (!SDL_IntersectRect(&clipStack_.back(), &r, &both)) both = SDL_Rect{r.x, r.y, 0, 0};
        r = both;
    }
    clipStack_.push_back(r);
    applyClip();
}

void SdlRenderer::popClipRect() {
    // The entry below is already intersected and is used as it stands. A pop on an empty stack
    // removes nothing and leaves clipping off.
    if (!clipStack_.empty()) clipStack_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    if (clipStack_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // A copy, so the stack keeps the empty rectangle for later intersections while SDL gets the
    // substitute.
    SDL_Rect r = clipStack_.back();
    // SDL treats an empty clip rectangle as "no clipping": clip to a pixel off-screen instead.
    if (r.w <= 0 || r.h <= 0) r = SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

// Reads back the current render target. In a window this must happen before endFrame, as SDL
// leaves the back buffer undefined after a present.
bool SdlRenderer::saveScreenshot(const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    // Screenshots are opaque, like the screen.
    if (ok) {
        auto* row = static_cast<std::uint8_t*>(shot->pixels);
        // Steps by the pitch, since a surface's rows may be padded beyond w * 4 bytes. In RGBA32
        // the fourth byte in memory is alpha on any byte order.
        for (int y = 0; y < h; ++y, row += shot->pitch) {
            for (int x = 0; x < w; ++x) row[x * 4 + 3] = 255;
        }
        std::string error;
        const ImageLibrary* image = loadImageLibrary(error);
        // Puts the loader's reason where SDL_GetError finds it, so the one log line below serves a
        // failed read, load or save.
        if (!image) SDL_SetError("%s", error.c_str());
        ok = image && image->SavePNG(shot, path.c_str()) == 0;
    }
    if (!ok) log::error("SdlRenderer: cannot write screenshot %s (%s)", path.c_str(), SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace frond
