#pragma once
// decodePicture: PNG or JPEG bytes to RGBA pixels, through SDL_image. Callers
// check the header first (checkPictureHeader); this only decodes.

#include <cstddef>
#include <string>

#include "engine/render/RgbaPixels.h"

namespace frond {

// True with `out` filled; false with `error` set (naming `name`) when the bytes
// cannot be decoded.
[[nodiscard]] bool decodePicture(const unsigned char* bytes, std::size_t size, const std::string& name,
                                 RgbaPixels& out, std::string& error);

}  // namespace frond
