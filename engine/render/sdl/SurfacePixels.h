#pragma once
// Copies between SDL surfaces and RgbaPixels, for the SDL backends only.

#include <SDL.h>

#include <cstring>

#include "engine/render/RgbaPixels.h"

namespace frond {

// The pixels of `surface`, which must be RGBA32.
inline RgbaPixels copySurfacePixels(SDL_Surface* surface) {
    RgbaPixels out;
    out.width = surface->w;
    out.height = surface->h;
    out.bytes.resize(static_cast<std::size_t>(surface->w) * surface->h * 4);
    const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * 4;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(out.bytes.data() + y * rowBytes, static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    rowBytes);
    }
    SDL_UnlockSurface(surface);
    return out;
}

}  // namespace frond
