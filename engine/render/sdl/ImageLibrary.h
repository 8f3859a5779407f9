#pragma once
// ImageLibrary (internal to engine/render): the SDL2_image functions the engine
// calls, opened at run time when the first picture is decoded or a screenshot is
// written (see engine/base/RuntimeLibrary.h); a headless run that draws nothing
// never loads SDL2_image and the codecs it links (libtiff, libwebp, libjpeg, ...).
// With FROND_SDL_LIBRARIES_LINKED (the browser build) the table holds the linked
// functions and PNGs decode through SDL2_image alone.

#include <SDL.h>
#ifndef FROND_SDL_LIBRARIES_LINKED
#include <png.h>
#endif

#include <string>

namespace frond {

struct ImageLibrary {
    SDL_Surface* (*Load_RW)(SDL_RWops* src, int freesrc);
    int (*SavePNG)(SDL_Surface* surface, const char* file);
};

#ifndef FROND_SDL_LIBRARIES_LINKED
// libpng's simplified reading (the library SDL2_image reads PNGs with), for
// decoding a PNG straight into RGBA bytes: one copy of the pixels instead of
// SDL2_image's surface and its converted twin side by side.
struct PngReader {
    int (*beginReadFromMemory)(png_imagep image, png_const_voidp memory, size_t size);
    int (*finishRead)(png_imagep image, png_const_colorp background, void* buffer, png_int_32 rowStride,
                      void* colormap);
    void (*free)(png_imagep image);
};

// The reader, opened on first use; null when libpng cannot be opened (pictures
// then decode through SDL2_image).
const PngReader* loadPngReader();
#endif

// The table, loading the library on first use; null (with the reason in `error`)
// when it cannot be loaded. A failure is remembered, not retried.
const ImageLibrary* loadImageLibrary(std::string& error);

}  // namespace frond
