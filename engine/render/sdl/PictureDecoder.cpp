/*
 * Decodes an encoded picture held in memory to RGBA pixels. A PNG is first tried with libpng,
 * which writes straight into the result's buffer; other bytes, and a PNG that failed there, go
 * through SDL2_image as a surface, a converted surface and a copy. Both ways assign the result
 * only once decoding has succeeded, so a failure leaves the caller's pixels as they were.
 */
#include "engine/render/sdl/PictureDecoder.h"

#include <SDL.h>

#include <cstring>
#include <utility>

#include "engine/render/sdl/ImageLibrary.h"
#include "engine/render/sdl/SurfacePixels.h"

namespace frond {

namespace {
#ifndef FROND_SDL_LIBRARIES_LINKED
// A PNG straight into `out` through libpng's simplified reading: false when
// libpng is not at hand or the file is not one it reads (SDL2_image then tries).
bool decodePngDirectly(const unsigned char* bytes, std::size_t size, RgbaPixels& out) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < 8 || std::memcmp(bytes, kSignature, 8) != 0) return false;
    const PngReader* png = loadPngReader();
    if (!png) return false;
    png_image image{};
    // libpng refuses an image whose version is not set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png->beginReadFromMemory(&image, bytes, size)) return false;
    // Set after the header is read, which fills in the file's own format. The buffer size follows
    // from it: 100x50 pixels need 20000 bytes.
    image.format = PNG_FORMAT_RGBA;
    // At the limit the buffer is 16384 x 16384 x 4 bytes, 1 GiB, which still fits 32-bit size
    // arithmetic.
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
        png->free(&image);
        return false;
    }
    RgbaPixels pixels;
    pixels.width = static_cast<int>(image.width);
    pixels.height = static_cast<int>(image.height);
    pixels.bytes.resize(PNG_IMAGE_SIZE(image));
    if (!png->finishRead(&image, nullptr, pixels.bytes.data(), 0, nullptr)) {
        png->free(&image);  // a no-op after a finished read, needed after a failed one
        return false;
    }
    out = std::move(pixels);
    return true;
}
#endif
}  // namespace

bool decodePicture(const unsigned char* bytes, std::size_t size, const std::string& name, RgbaPixels& out,
                   std::string& error) {
#ifndef FROND_SDL_LIBRARIES_LINKED
    if (decodePngDirectly(bytes, size, out)) return true;
#endif
    const ImageLibrary* image = loadImageLibrary(error);
    if (!image) {
        error = "cannot decode picture " + name + " (" + error + ")";
        return false;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    // The 1 makes the load close the stream, on failure too, so it is not closed here.
    SDL_Surface* decoded = stream ? image->Load_RW(stream, 1) : nullptr;
    if (!decoded) {
        error = "cannot decode picture " + name + " (" + SDL_GetError() + ")";
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        error = "cannot convert picture " + name + " (" + SDL_GetError() + ")";
        return false;
    }
    out = copySurfacePixels(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace frond
