#include "engine/render/sdl/TextureImpl.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_set>

namespace frond {

namespace {
// Every texture alive, so that uploads nobody draws can be found and freed.
std::unordered_set<Texture2D::Impl*>& liveTextures() {
    static auto* textures = new std::unordered_set<Texture2D::Impl*>();
    return *textures;
}
}  // namespace

Texture2D::Impl::Impl() { liveTextures().insert(this); }

void releaseUploadsNotDrawnIn(std::uint64_t generation, std::uint64_t frame) {
    for (Texture2D::Impl* texture : liveTextures()) {
        auto& uploads = texture->uploads;
        for (auto it = uploads.begin(); it != uploads.end();) {
            if (it->generation != generation || it->lastFrame == frame) {
                ++it;
                continue;
            }
            if (it->texture) SDL_DestroyTexture(it->texture);
            if (it->grayTexture) SDL_DestroyTexture(it->grayTexture);
            it = uploads.erase(it);
        }
    }
}

Texture2D::Impl::~Impl() {
    liveTextures().erase(this);
    for (const Upload& upload : uploads) {
        if (!isRendererAlive(upload.generation)) continue;
        if (upload.texture) SDL_DestroyTexture(upload.texture);
        if (upload.grayTexture) SDL_DestroyTexture(upload.grayTexture);
    }
}

void Texture2D::Impl::dropDeadUploads() {
    uploads.erase(std::remove_if(uploads.begin(), uploads.end(),
                                 [](const Upload& u) { return !isRendererAlive(u.generation); }),
                  uploads.end());
}

SDL_Texture* Texture2D::Impl::textureFor(SDL_Renderer* renderer, std::uint64_t generation, std::uint64_t frame,
                                         UploadSize size, bool gray) {
    auto upload = std::find_if(uploads.begin(), uploads.end(), [generation](const Upload& u) { return u.generation == generation; });
    if (upload == uploads.end()) {
        dropDeadUploads();
        uploads.push_back(Upload{generation, nullptr, nullptr, 0, size});
        upload = uploads.end() - 1;
    }
    if (!(upload->size == size)) {
        if (upload->texture) SDL_DestroyTexture(upload->texture);
        if (upload->grayTexture) SDL_DestroyTexture(upload->grayTexture);
        *upload = Upload{generation, nullptr, nullptr, 0, size};
    }
    upload->lastFrame = frame;
    SDL_Texture*& slot = gray ? upload->grayTexture : upload->texture;
    if (!slot) {
        const RgbaPixels* source = gray ? grayPixels() : pixels();
        if (!source) return nullptr;
        RgbaPixels resampled;
        if (size.width < source->width || size.height < source->height) {
            resampled = resampleByArea(*source, size.width, size.height);
            source = &resampled;
        }
        // SDL only reads the pixels through this surface while it makes the texture.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(source->bytes.data()),
                                                                  source->width, source->height, 32, source->width * 4,
                                                                  SDL_PIXELFORMAT_RGBA32);
        if (!surface) return nullptr;
        slot = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        if (slot) SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
        if (slot) dropReloadablePixels();
    }
    return slot;
}

}  // namespace frond
