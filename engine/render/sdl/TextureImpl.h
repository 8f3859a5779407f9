#pragma once
// Inside of Texture2D for the SDL backend (engine/render only).

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/Texture2D.h"

namespace frond {

struct Texture2D::Impl {
    // The picture uploaded to one renderer (a window and an off-screen surface can live side by side).
    struct Upload {
        std::uint64_t generation = 0;  // of the renderer it belongs to
        SDL_Texture* texture = nullptr;
        SDL_Texture* grayTexture = nullptr;
    };

    SDL_Surface* surface = nullptr;      // RGBA32, owned
    SDL_Surface* graySurface = nullptr;  // made on demand, owned
    std::vector<Upload> uploads;

    ~Impl();
    SDL_Surface* getGraySurface();
    // The upload for the live renderer `renderer` of generation `generation`.
    SDL_Texture* textureFor(SDL_Renderer* renderer, std::uint64_t generation, bool gray);
    // Forgets uploads of renderers that are gone (SDL freed them with their renderer).
    void dropDeadUploads();
};

// Whether the renderer of `generation` is still alive: uploads made for a
// destroyed renderer are never touched again.
bool isRendererAlive(std::uint64_t generation);

}  // namespace frond
