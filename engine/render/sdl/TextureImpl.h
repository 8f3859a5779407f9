#pragma once
// Inside of Texture2D for the SDL backend (engine/render only). Texture2D.cpp
// keeps the pixels; TextureImpl.cpp keeps the uploads.

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/RgbaPixels.h"
#include "engine/render/ScreenDensity.h"
#include "engine/render/Texture2D.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace frond {

struct Texture2D::Impl {
    // The picture uploaded to one renderer (a window and an off-screen surface can live side by side).
    struct Upload {
        std::uint64_t generation = 0;  // of the renderer it belongs to
        SDL_Texture* texture = nullptr;
        SDL_Texture* grayTexture = nullptr;
        std::uint64_t lastFrame = 0;  // the renderer's frame that last drew it
        UploadSize size;              // of the picture's GPU copies: its own, or smaller for the screen's density
        std::size_t bytes = 0;        // of all its textures, 4 a pixel
        // Gray copies of parts of the picture, each its own small texture: a gray
        // button shows one frame of an atlas page, and a gray copy of the whole page
        // would cost the page's memory a second time.
        struct GrayPart {
            int x, y, w, h;
            SDL_Texture* texture;
        };
        std::vector<GrayPart> grayParts;
    };

    // A PNG or JPEG keeps its file's bytes and is decoded only when its pixels are
    // wanted; once uploaded, the pixels are freed again (the GPU copy is what draws)
    // and decoded anew if another renderer, the gray copy or a pixel query needs
    // them. Pixels made in memory (text) keep their surface. A picture that knows
    // its file gives the file's bytes back once decoded and reads them again when
    // it must decode again.
    bool picture = false;  // decoded from PNG or JPEG bytes
    std::vector<unsigned char> encoded;
    std::string sourceFile;  // read again when `encoded` is empty
    std::string name;  // for the log line of a late decoding failure
    int width = 0, height = 0;
    bool decodeFailed = false;

    RgbaPixels rgba;      // empty while a PNG is not decoded
    RgbaPixels grayRgba;  // made on demand
    std::vector<Upload> uploads;

    Impl();
    ~Impl();
    // The pixels, decoding them when needed; null when they cannot be had.
    const RgbaPixels* pixels();
    const RgbaPixels* grayPixels();
    // Frees the decoded pixels of a picture that can decode them again.
    void dropReloadablePixels();
    // The upload for the live renderer `renderer` of generation `generation`, drawn in
    // its frame `frame`, at `size` (resampled when smaller than the picture; an upload
    // of another size, made before the view changed, is made again).
    SDL_Texture* textureFor(SDL_Renderer* renderer, std::uint64_t generation, std::uint64_t frame, UploadSize size,
                            bool gray);
    // The gray copy of the part `part` (pixels, inside the picture and smaller than
    // it) for the same renderer, at the picture's resolution: parts are small.
    SDL_Texture* grayPartFor(SDL_Renderer* renderer, std::uint64_t generation, std::uint64_t frame, const SDL_Rect& part);
    // Forgets uploads of renderers that are gone (SDL freed them with their renderer).
    void dropDeadUploads();
};

// Whether the renderer of `generation` is still alive: uploads made for a
// destroyed renderer are never touched again.
bool isRendererAlive(std::uint64_t generation);

// Frees the pixels pictures decoded during a frame to cut gray parts from (kept to
// the frame's end, so that its several gray parts of one page decode it once).
void dropPixelsKeptForFrame();

// Destroys the uploads for the renderer of `generation` of every texture but `kept`.
void releaseUploadsExcept(std::uint64_t generation, const std::unordered_set<const Texture2D::Impl*>& kept);

// What the uploads of the renderer of `generation` hold.
struct UploadBytes {
    std::size_t now = 0;
    std::size_t peak = 0;
};
UploadBytes uploadBytes(std::uint64_t generation);
void resetPeakUploadBytes(std::uint64_t generation);
void forgetUploadBytes(std::uint64_t generation);

}  // namespace frond
