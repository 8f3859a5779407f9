#pragma once
// Inside of Texture2D for the SDL backend (engine/render only). Texture2D.cpp
// keeps the pixels; TextureImpl.cpp keeps the uploads.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RgbaPixels.h"
#include "engine/render/ScreenDensity.h"
#include "engine/render/Texture2D.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace frond {

struct Texture2D::Impl {
    // The picture uploaded to one renderer (a window and an off-screen surface can live side by side).
    struct Upload {
        std::uint64_t generation = 0;  // of the renderer it belongs to
        SDL_Texture* texture = nullptr;
        SDL_Texture* grayTexture = nullptr;
        std::uint64_t lastFrame = 0;  // the renderer's frame that last drew it
        UploadSize size;              // of both GPU copies: the picture's, or smaller for the screen's density
    };

    // A PNG or JPEG keeps its file's bytes and is decoded only when its pixels are
    // wanted; once uploaded, the pixels are freed again (the GPU copy is what draws)
    // and decoded anew if another renderer, the gray copy or a pixel query needs
    // them. Pixels made in memory (text) keep their surface.
    std::vector<unsigned char> encoded;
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
    // Forgets uploads of renderers that are gone (SDL freed them with their renderer).
    void dropDeadUploads();
};

// Whether the renderer of `generation` is still alive: uploads made for a
// destroyed renderer are never touched again.
bool isRendererAlive(std::uint64_t generation);

// Destroys the uploads for the renderer of `generation` that its frame `frame` did not draw.
void releaseUploadsNotDrawnIn(std::uint64_t generation, std::uint64_t frame);

}  // namespace frond
