// SdlRenderer's kept pictures: render-target textures of part of the screen.
//
// Drawn with SDL's normal blending into a target cleared to transparent black, a
// picture holds premultiplied colour (every "over" of straight colour onto a
// premultiplied destination stays premultiplied; additive drawing adds to it), so
// it goes back on screen with (ONE, ONE_MINUS_SRC_ALPHA): the same pixels as
// drawing its content there, but for rounding. The picture's pixels are the
// screen's, shifted by its whole-pixel origin, so one texel lands on one pixel.

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/View.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace frond {

namespace {
Renderer::KeptPictureId nextKeptPictureId = 1;

SDL_BlendMode premultipliedOver() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}
}  // namespace

bool SdlRenderer::rendererCanKeepPictures(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) return false;
    SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
    if (!probe) return false;
    const bool blends = SDL_SetTextureBlendMode(probe, premultipliedOver()) == 0;
    SDL_DestroyTexture(probe);
    return blends;
}

bool SdlRenderer::canKeepPictures() const {
    if (!canKeepPictures_) return false;
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    return scaleX == 1 && scaleY == 1;
}

void SdlRenderer::destroyKeptPictures() {
    if (drawingInto_ != 0) endKeptPicture();
    for (auto& [id, picture] : keptPictures_) SDL_DestroyTexture(picture.texture);
    keptPictures_.clear();
}

std::size_t SdlRenderer::getKeptPictureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, picture] : keptPictures_) bytes += static_cast<std::size_t>(picture.box.w) * picture.box.h * 4;
    return bytes;
}

Renderer::KeptPictureId SdlRenderer::beginKeptPicture(KeptPictureId reuse, const Rect& worldBounds) {
    if (!canKeepPictures() || drawingInto_ != 0) return 0;  // no pictures inside pictures
    int outputW = 0, outputH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outputW, &outputH) != 0) return 0;
    const Vec2 p0 = view_->worldToPixel(worldBounds.origin);
    const Vec2 p1 = view_->worldToPixel(Vec2(worldBounds.getMaxX(), worldBounds.getMaxY()));
    // A pixel more on each side: a filtered edge never reaches past it, but rounding might.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(p0.x, p1.x))) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(p0.y, p1.y))) - 1);
    const int x1 = std::min(outputW, static_cast<int>(std::ceil(std::max(p0.x, p1.x))) + 1);
    const int y1 = std::min(outputH, static_cast<int>(std::ceil(std::max(p0.y, p1.y))) + 1);
    if (x1 <= x0 || y1 <= y0) return 0;
    const SDL_Rect box{x0, y0, x1 - x0, y1 - y0};

    KeptPictureId id = reuse;
    auto found = keptPictures_.find(reuse);
    if (found != keptPictures_.end() && (found->second.box.w != box.w || found->second.box.h != box.h)) {
        SDL_DestroyTexture(found->second.texture);
        keptPictures_.erase(found);
        found = keptPictures_.end();
    }
    if (found == keptPictures_.end()) {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box.w, box.h);
        if (!texture) return 0;
        // One texel a pixel: nothing to filter.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(texture, premultipliedOver());
        if (id == 0) id = nextKeptPictureId++;
        log::debug("SdlRenderer: kept picture %llu of %dx%d pixels at (%d, %d)", static_cast<unsigned long long>(id),
                   box.w, box.h, box.x, box.y);
        KeptPicture made;
        made.texture = texture;
        found = keptPictures_.emplace(id, made).first;
    }
    KeptPicture& picture = found->second;
    if (SDL_SetRenderTarget(renderer_, picture.texture) != 0) {
        SDL_DestroyTexture(picture.texture);
        keptPictures_.erase(found);
        return 0;
    }
    picture.box = box;
    picture.frameSize = view_->getFrameSize();
    picture.scaleX = view_->getScaleX();
    picture.scaleY = view_->getScaleY();
    drawingInto_ = id;
    pictureOrigin_ = Vec2(static_cast<float>(box.x), static_cast<float>(box.y));
    screenClipStack_.swap(clipStack_);
    clipStack_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    return id;
}

void SdlRenderer::endKeptPicture() {
    if (drawingInto_ == 0) return;
    drawingInto_ = 0;
    pictureOrigin_ = Vec2();
    SDL_SetRenderTarget(renderer_, nullptr);
    clipStack_.swap(screenClipStack_);
    screenClipStack_.clear();
    applyClip();
}

bool SdlRenderer::drawKeptPicture(KeptPictureId id) {
    auto found = keptPictures_.find(id);
    if (found == keptPictures_.end() || drawingInto_ != 0 || !canKeepPictures()) return false;
    const KeptPicture& picture = found->second;
    if (picture.frameSize != view_->getFrameSize() || picture.scaleX != view_->getScaleX() ||
        picture.scaleY != view_->getScaleY()) {
        releaseKeptPicture(id);  // made for another size or density: the caller makes it anew
        return false;
    }
    SDL_RenderCopy(renderer_, picture.texture, nullptr, &picture.box);
    noteTexture(picture.texture);
    ++copies_;
    return true;
}

void SdlRenderer::releaseKeptPicture(KeptPictureId id) {
    auto found = keptPictures_.find(id);
    if (found == keptPictures_.end()) return;
    if (drawingInto_ == id) endKeptPicture();
    SDL_DestroyTexture(found->second.texture);
    keptPictures_.erase(found);
}

}  // namespace frond
