#pragma once
// ImageLibrary (internal to engine/render): the SDL2_image functions the engine
// calls, opened at run time when the first picture is decoded or a screenshot is
// written (see engine/base/RuntimeLibrary.h); a headless run that draws nothing
// never loads SDL2_image and the codecs it links (libtiff, libwebp, libjpeg, ...).
// With FROND_SDL_LIBRARIES_LINKED the table holds the linked functions.

#include <SDL.h>

#include <string>

namespace frond {

struct ImageLibrary {
    SDL_Surface* (*Load_RW)(SDL_RWops* src, int freesrc);
    int (*SavePNG)(SDL_Surface* surface, const char* file);
};

// The table, loading the library on first use; null (with the reason in `error`)
// when it cannot be loaded. A failure is remembered, not retried.
const ImageLibrary* loadImageLibrary(std::string& error);

}  // namespace frond
