#include "engine/render/Texture2D.h"

#include <SDL_image.h>

#include <algorithm>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/sdl/TextureImpl.h"

namespace frond {

Texture2D::Impl::~Impl() {
    for (const Upload& upload : uploads) {
        if (!isRendererAlive(upload.generation)) continue;
        if (upload.texture) SDL_DestroyTexture(upload.texture);
        if (upload.grayTexture) SDL_DestroyTexture(upload.grayTexture);
    }
    if (graySurface) SDL_FreeSurface(graySurface);
    if (surface) SDL_FreeSurface(surface);
}

void Texture2D::Impl::dropDeadUploads() {
    uploads.erase(std::remove_if(uploads.begin(), uploads.end(),
                                 [](const Upload& u) { return !isRendererAlive(u.generation); }),
                  uploads.end());
}

SDL_Surface* Texture2D::Impl::getGraySurface() {
    if (graySurface || !surface) return graySurface;
    graySurface = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!graySurface) return nullptr;
    SDL_LockSurface(graySurface);
    auto* row = static_cast<std::uint8_t*>(graySurface->pixels);
    for (int y = 0; y < graySurface->h; ++y, row += graySurface->pitch) {
        for (int x = 0; x < graySurface->w; ++x) {
            std::uint8_t* p = row + x * 4;
            // Rec. 601 luma, the usual weights for a gray UI state.
            const int luma = (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000;
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(luma);
        }
    }
    SDL_UnlockSurface(graySurface);
    return graySurface;
}

SDL_Texture* Texture2D::Impl::textureFor(SDL_Renderer* renderer, std::uint64_t generation, bool gray) {
    auto upload = std::find_if(uploads.begin(), uploads.end(), [generation](const Upload& u) { return u.generation == generation; });
    if (upload == uploads.end()) {
        dropDeadUploads();
        uploads.push_back(Upload{generation, nullptr, nullptr});
        upload = uploads.end() - 1;
    }
    SDL_Texture*& slot = gray ? upload->grayTexture : upload->texture;
    if (!slot) {
        SDL_Surface* source = gray ? getGraySurface() : surface;
        if (!source) return nullptr;
        slot = SDL_CreateTextureFromSurface(renderer, source);
        if (slot) SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
    }
    return slot;
}

Texture2D::Texture2D() : impl_(std::make_unique<Impl>()) {}
Texture2D::~Texture2D() = default;

Texture2D* Texture2D::createWithImageData(const unsigned char* bytes, std::size_t size, const std::string& name) {
    if (!bytes || size == 0) {
        log::error("Texture2D: no picture data in %s", name.c_str());
        return nullptr;
    }
    if (!checkPictureHeader(bytes, size, name)) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded) {
        log::error("Texture2D: cannot decode picture %s (%s)", name.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        log::error("Texture2D: cannot convert picture %s (%s)", name.c_str(), SDL_GetError());
        return nullptr;
    }
    auto* texture = new Texture2D();
    texture->impl_->surface = rgba;
    texture->name_ = name;
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithRGBA(int width, int height, const std::uint32_t* pixels, const std::string& name) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    if (pixels) {
        SDL_LockSurface(surface);
        for (int y = 0; y < height; ++y) {
            std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch, pixels + y * width,
                        static_cast<std::size_t>(width) * 4);
        }
        SDL_UnlockSurface(surface);
    }
    auto* texture = new Texture2D();
    texture->impl_->surface = surface;
    texture->name_ = name;
    texture->autorelease();
    return texture;
}

int Texture2D::getPixelsWide() const { return impl_->surface ? impl_->surface->w : 0; }
int Texture2D::getPixelsHigh() const { return impl_->surface ? impl_->surface->h : 0; }

Color4B Texture2D::getPixel(int x, int y) const {
    SDL_Surface* s = impl_->surface;
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return Color4B(0, 0, 0, 0);
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

}  // namespace frond
