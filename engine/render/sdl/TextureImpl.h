#pragma once
// Inside of Texture2D for the SDL backend (engine/render only).

#include <SDL.h>

#include <cstdint>

#include "engine/render/Texture2D.h"

namespace frond {

struct Texture2D::Impl {
    SDL_Surface* surface = nullptr;      // RGBA32, owned
    SDL_Surface* graySurface = nullptr;  // made on demand, owned
    SDL_Texture* texture = nullptr;      // upload for `owner`
    SDL_Texture* grayTexture = nullptr;
    std::uint64_t ownerGeneration = 0;   // renderer generation the uploads belong to

    ~Impl();
    SDL_Surface* getGraySurface();
    // The upload for the live renderer `renderer` of generation `generation`.
    SDL_Texture* textureFor(SDL_Renderer* renderer, std::uint64_t generation, bool gray);
    void dropUploads();
};

// The generation of the renderer that is alive now (0 when none): uploads made
// for a destroyed renderer are never touched again.
std::uint64_t liveRendererGeneration();

}  // namespace frond
