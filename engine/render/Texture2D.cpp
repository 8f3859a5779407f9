#include "engine/render/Texture2D.h"

#include <SDL_image.h>

#include <algorithm>

#include <cstring>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/sdl/ImageLibrary.h"
#include "engine/render/sdl/TextureImpl.h"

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
    if (graySurface) SDL_FreeSurface(graySurface);
    if (surface) SDL_FreeSurface(surface);
}

void Texture2D::Impl::dropDeadUploads() {
    uploads.erase(std::remove_if(uploads.begin(), uploads.end(),
                                 [](const Upload& u) { return !isRendererAlive(u.generation); }),
                  uploads.end());
}

namespace {

// Decodes PNG or JPEG bytes to an RGBA32 surface; null with `error` set (naming `name`).
SDL_Surface* decodeRgba(const unsigned char* bytes, std::size_t size, const std::string& name, std::string& error) {
    const ImageLibrary* image = loadImageLibrary(error);
    if (!image) {
        error = "cannot decode picture " + name + " (" + error + ")";
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    SDL_Surface* decoded = stream ? image->Load_RW(stream, 1) : nullptr;
    if (!decoded) {
        error = "cannot decode picture " + name + " (" + IMG_GetError() + ")";
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) error = "cannot convert picture " + name + " (" + SDL_GetError() + ")";
    return rgba;
}

// The size a PNG's header gives, or false when the bytes do not start like a PNG.
bool readPngSize(const unsigned char* bytes, std::size_t size, int& width, int& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < 33 || std::memcmp(bytes, kSignature, 8) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return false;
    auto be32 = [bytes](std::size_t at) {
        return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
               (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
    };
    const std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// The size in a JPEG's frame header (the first SOFn marker), or false when the
// bytes do not start like a JPEG or end before it.
bool readJpegSize(const unsigned char* bytes, std::size_t size, int& width, int& height) {
    if (size < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
    auto be16 = [bytes](std::size_t at) { return (int{bytes[at]} << 8) | int{bytes[at + 1]}; };
    std::size_t at = 2;
    while (at + 4 <= size) {
        if (bytes[at] != 0xFF) return false;
        const unsigned char marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            if (at + 9 > size) return false;
            height = be16(at + 5);
            width = be16(at + 7);
            return width > 0 && height > 0 && width <= 16384 && height <= 16384;
        }
        at += 2 + static_cast<std::size_t>(be16(at + 2));
    }
    return false;
}

}  // namespace

SDL_Surface* Texture2D::Impl::pixels() {
    if (surface || encoded.empty() || decodeFailed) return surface;
    std::string error;
    surface = decodeRgba(encoded.data(), encoded.size(), name, error);
    if (surface && (surface->w != width || surface->h != height)) {
        SDL_FreeSurface(surface);
        surface = nullptr;
        error = "picture " + name + " is not the size its header says";
    }
    if (!surface) {
        decodeFailed = true;  // said once; the texture shows nothing
        log::error("Texture2D: %s", error.c_str());
    }
    return surface;
}

void Texture2D::Impl::dropReloadablePixels() {
    if (encoded.empty()) return;
    if (surface) SDL_FreeSurface(surface);
    if (graySurface) SDL_FreeSurface(graySurface);
    surface = graySurface = nullptr;
}

SDL_Surface* Texture2D::Impl::getGraySurface() {
    if (graySurface || !pixels()) return graySurface;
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

SDL_Texture* Texture2D::Impl::textureFor(SDL_Renderer* renderer, std::uint64_t generation, std::uint64_t frame,
                                         bool gray) {
    auto upload = std::find_if(uploads.begin(), uploads.end(), [generation](const Upload& u) { return u.generation == generation; });
    if (upload == uploads.end()) {
        dropDeadUploads();
        uploads.push_back(Upload{generation, nullptr, nullptr});
        upload = uploads.end() - 1;
    }
    upload->lastFrame = frame;
    SDL_Texture*& slot = gray ? upload->grayTexture : upload->texture;
    if (!slot) {
        SDL_Surface* source = gray ? getGraySurface() : pixels();
        if (!source) return nullptr;
        slot = SDL_CreateTextureFromSurface(renderer, source);
        if (slot) SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
        if (slot) dropReloadablePixels();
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
    int width = 0, height = 0;
    if (readPngSize(bytes, size, width, height) || readJpegSize(bytes, size, width, height)) {
        // Decoded when first drawn: a picture loaded for its size alone (headless
        // runs, layouts being checked) never is.
        auto* texture = new Texture2D();
        texture->impl_->encoded.assign(bytes, bytes + size);
        texture->impl_->width = width;
        texture->impl_->height = height;
        texture->impl_->name = name;
        texture->name_ = name;
        texture->autorelease();
        return texture;
    }
    std::string error;
    SDL_Surface* rgba = decodeRgba(bytes, size, name, error);
    if (!rgba) {
        log::error("Texture2D: %s", error.c_str());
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

int Texture2D::getPixelsWide() const {
    if (!impl_->encoded.empty()) return impl_->width;
    return impl_->surface ? impl_->surface->w : 0;
}
int Texture2D::getPixelsHigh() const {
    if (!impl_->encoded.empty()) return impl_->height;
    return impl_->surface ? impl_->surface->h : 0;
}

Color4B Texture2D::getPixel(int x, int y) const {
    SDL_Surface* s = impl_->pixels();
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return Color4B(0, 0, 0, 0);
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

}  // namespace frond
