#pragma once
// TtfLibrary (internal to engine/nodes): the SDL2_ttf functions labels call,
// opened at run time when the first font is (see engine/base/RuntimeLibrary.h), so
// that SDL2_ttf and what it links (FreeType, HarfBuzz, GLib, ...) load only once
// text is shown. With FROND_SDL_LIBRARIES_LINKED the table holds the linked functions.

#include <SDL_ttf.h>

#include <string>

namespace frond::fonts {

struct TtfLibrary {
    int (*WasInit)();
    int (*Init)();
    TTF_Font* (*OpenFontRW)(SDL_RWops* src, int freesrc, int ptsize);
    void (*SetFontOutline)(TTF_Font* font, int outline);
    int (*SizeUTF8)(TTF_Font* font, const char* text, int* w, int* h);
    SDL_Surface* (*RenderUTF8_Blended)(TTF_Font* font, const char* text, SDL_Color fg);
    int (*FontLineSkip)(const TTF_Font* font);
};

// The table, loading the library on first use; null (with the reason in `error`)
// when it cannot be loaded. A failure is remembered, not retried.
const TtfLibrary* loadTtfLibrary(std::string& error);

}  // namespace frond::fonts
