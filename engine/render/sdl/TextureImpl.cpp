/*
 * Keeps the GPU copies of textures, with one upload record per texture and renderer generation.
 * textureFor and grayPartFor make a copy the first time it is asked for and return the stored one
 * afterwards, adding its bytes to the totals of that generation. A shared set of live textures
 * lets releaseUploadsExcept find copies to free, and a second shared list holds pictures whose
 * decoded pixels wait for dropPixelsKeptForFrame. Copies of a renderer that is gone are forgotten
 * and not destroyed, since SDL freed them with it.
 */
#include "engine/render/sdl/TextureImpl.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace frond {

namespace {
// Every texture alive, so that uploads nobody draws can be found and freed.
std::unordered_set<Texture2D::Impl*>& liveTextures() {
    // Allocated once and not freed, so a texture destroyed while the process exits can still take
    // itself out of the set.
    static auto* textures = new std::unordered_set<Texture2D::Impl*>();
    return *textures;
}

// Pictures that grayPartFor decoded during this frame. The pointers are plain ones, so the
// destructor has to remove its own.
std::vector<Texture2D::Impl*>& keptForFrame() {
    static auto* textures = new std::vector<Texture2D::Impl*>();
    return *textures;
}

void destroyTextures(const Texture2D::Impl::Upload& upload) {
    if (upload.texture) SDL_DestroyTexture(upload.texture);
    if (upload.grayTexture) SDL_DestroyTexture(upload.grayTexture);
    for (const auto& part : upload.grayParts) SDL_DestroyTexture(part.texture);
}

std::unordered_map<std::uint64_t, UploadBytes>& bytesByRenderer() {
    static auto* bytes = new std::unordered_map<std::uint64_t, UploadBytes>();
    return *bytes;
}

// The peak only follows upwards: after a 64 x 64 upload (16384 bytes) is freed, now is 0 and peak
// stays 16384 until it is reset.
void countUploaded(std::uint64_t generation, std::size_t bytes) {
    UploadBytes& counts = bytesByRenderer()[generation];
    counts.now += bytes;
    counts.peak = std::max(counts.peak, counts.now);
}

// Clamped at zero because the counts are unsigned and would wrap round. An unknown generation is
// ignored, so a late free does not bring back an entry that forgetUploadBytes erased.
void countFreed(std::uint64_t generation, std::size_t bytes) {
    auto it = bytesByRenderer().find(generation);
    if (it != bytesByRenderer().end()) it->second.now -= std::min(it->second.now, bytes);
}
}  // namespace

UploadBytes uploadBytes(std::uint64_t generation) {
    auto it = bytesByRenderer().find(generation);
    return it == bytesByRenderer().end() ? UploadBytes{} : it->second;
}

void resetPeakUploadBytes(std::uint64_t generation) {
    auto it = bytesByRenderer().find(generation);
    if (it != bytesByRenderer().end()) it->second.peak = it->second.now;
}

void forgetUploadBytes(std::uint64_t generation) { bytesByRenderer().erase(generation); }

Texture2D::Impl::Impl() { liveTextures().insert(this); }

// The renderer of this generation must still be alive, because its textures are destroyed here. A
// texture that loses its record is not broken: the next textureFor finds none and uploads again.
void releaseUploadsExcept(std::uint64_t generation, const std::unordered_set<const Texture2D::Impl*>& kept) {
    for (Texture2D::Impl* texture : liveTextures()) {
        if (kept.count(texture)) continue;
        auto& uploads = texture->uploads;
        for (auto it = uploads.begin(); it != uploads.end();) {
            if (it->generation != generation) {
                ++it;
                continue;
            }
            destroyTextures(*it);
            countFreed(generation, it->bytes);
            it = uploads.erase(it);
        }
    }
}

Texture2D::Impl::~Impl() {
    liveTextures().erase(this);
    auto& kept = keptForFrame();
    kept.erase(std::remove(kept.begin(), kept.end(), this), kept.end());
    for (const Upload& upload : uploads) {
        // Destroying these would touch memory SDL released together with the renderer.
        if (!isRendererAlive(upload.generation)) continue;
        destroyTextures(upload);
        countFreed(upload.generation, upload.bytes);
    }
}

void Texture2D::Impl::dropDeadUploads() {
    uploads.erase(std::remove_if(uploads.begin(), uploads.end(),
                                 [](const Upload& u) { return !isRendererAlive(u.generation); }),
                  uploads.end());
}

// Returns null when the pixels cannot be had or SDL fails. The slot then stays empty, so the next
// draw tries again.
SDL_Texture* Texture2D::Impl::textureFor(SDL_Renderer* renderer, std::uint64_t generation, std::uint64_t frame,
                                         UploadSize size, bool gray) {
    auto upload = std::find_if(uploads.begin(), uploads.end(), [generation](const Upload& u) { return u.generation == generation; });
    if (upload == uploads.end()) {
        // Dead records are cleared only when a new one is added. Both steps can move the vector's
        // elements, so the iterator is taken afresh afterwards.
        dropDeadUploads();
        uploads.emplace_back().generation = generation;
        upload = uploads.end() - 1;
        upload->size = size;
    }
    if (!(upload->size == size)) {
        // Made for another view density: the copies at the old size go (gray parts
        // are at the picture's own resolution and stay).
        const std::size_t oldBytes = static_cast<std::size_t>(upload->size.width) * upload->size.height * 4;
        // Each copy that exists gives back its own bytes: at 256 x 128 that is 131072 for the
        // coloured one and as many again for the gray one.
        for (SDL_Texture** copy : {&upload->texture, &upload->grayTexture}) {
            if (!*copy) continue;
            SDL_DestroyTexture(*copy);
            *copy = nullptr;
            upload->bytes -= std::min(upload->bytes, oldBytes);
            countFreed(generation, oldBytes);
        }
        upload->size = size;
    }
    upload->lastFrame = frame;
    // A reference into the record, so the texture assigned below is stored for later calls.
    SDL_Texture*& slot = gray ? upload->grayTexture : upload->texture;
    if (!slot) {
        const RgbaPixels* source = gray ? grayPixels() : pixels();
        if (!source) return nullptr;
        RgbaPixels resampled;
        // Only ever scaled down: a 200 x 100 picture wanted at 100 x 50 takes 20000 bytes in place
        // of 80000, while one wanted larger is uploaded as it is.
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
        if (slot) {
            const std::size_t bytes = static_cast<std::size_t>(source->width) * source->height * 4;
            upload->bytes += bytes;
            countUploaded(generation, bytes);
        }
        // Last, and only after a successful upload: without resampling, source points at the very
        // pixels this may free, and the byte count above still reads its size.
        if (slot) dropReloadablePixels();
    }
    return slot;
}

// Parts are matched by their exact rectangle, so two overlapping parts get a texture each. A
// record first made here has no picture size yet; textureFor sets it when the whole picture is
// drawn.
SDL_Texture* Texture2D::Impl::grayPartFor(SDL_Renderer* renderer, std::uint64_t generation, std::uint64_t frame,
                                          const SDL_Rect& part) {
    auto upload = std::find_if(uploads.begin(), uploads.end(), [generation](const Upload& u) { return u.generation == generation; });
    if (upload == uploads.end()) {
        dropDeadUploads();
        uploads.emplace_back().generation = generation;
        upload = uploads.end() - 1;
    }
    upload->lastFrame = frame;
    for (const auto& known : upload->grayParts) {
        if (known.x == part.x && known.y == part.y && known.w == part.w && known.h == part.h) return known.texture;
    }
    // Asked before pixels(), which may fill rgba and so hide whether this call did the decoding.
    const bool decodedAlready = !rgba.empty();
    const RgbaPixels* source = pixels();
    // The copy loop below does no checks of its own. On a page 256 wide, x = 200 with w = 60 ends
    // at 260 and is refused.
    if (!source || part.w <= 0 || part.h <= 0 || part.x < 0 || part.y < 0 || part.x + part.w > source->width ||
        part.y + part.h > source->height) {
        return nullptr;
    }
    // Pixels that were there before this call are left alone. The search avoids a second entry
    // when textureFor dropped the pixels in mid-frame and they were decoded again.
    if (!decodedAlready && picture &&
        std::find(keptForFrame().begin(), keptForFrame().end(), this) == keptForFrame().end()) {
        keptForFrame().push_back(this);
    }
    SDL_Surface* gray = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!gray) return nullptr;
    for (int y = 0; y < part.h; ++y) {
        // Source rows are packed without gaps, while the surface has its own pitch. For a part at
        // (10, 20) of a page 256 wide, row 1 starts at ((20 + 1) * 256 + 10) * 4 = 21544.
        const std::uint8_t* from = source->bytes.data() + ((static_cast<std::size_t>(part.y) + y) * source->width + part.x) * 4;
        auto* to = static_cast<std::uint8_t*>(gray->pixels) + static_cast<std::size_t>(y) * gray->pitch;
        for (int x = 0; x < part.w; ++x, from += 4, to += 4) {
            // Rec. 601 luma, as the whole picture's gray copy.
            const auto luma = static_cast<std::uint8_t>((from[0] * 299 + from[1] * 587 + from[2] * 114) / 1000);
            to[0] = to[1] = to[2] = luma;
            to[3] = from[3];
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, gray);
    SDL_FreeSurface(gray);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    upload->grayParts.push_back(Upload::GrayPart{part.x, part.y, part.w, part.h, texture});
    const std::size_t bytes = static_cast<std::size_t>(part.w) * part.h * 4;
    upload->bytes += bytes;
    countUploaded(generation, bytes);
    return texture;
}

// Runs after the frame's last gray part is cut; an earlier call would make the next part of the
// same page decode it again.
void dropPixelsKeptForFrame() {
    for (Texture2D::Impl* texture : keptForFrame()) texture->dropReloadablePixels();
    keptForFrame().clear();
}

}  // namespace frond
