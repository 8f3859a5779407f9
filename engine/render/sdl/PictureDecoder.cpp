#include "engine/render/sdl/PictureDecoder.h"

#include <SDL.h>

#include "engine/render/sdl/ImageLibrary.h"
#include "engine/render/sdl/SurfacePixels.h"

namespace frond {

bool decodePicture(const unsigned char* bytes, std::size_t size, const std::string& name, RgbaPixels& out,
                   std::string& error) {
    const ImageLibrary* image = loadImageLibrary(error);
    if (!image) {
        error = "cannot decode picture " + name + " (" + error + ")";
        return false;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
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
