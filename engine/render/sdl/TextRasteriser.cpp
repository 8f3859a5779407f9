/*
 * Measures single lines of text and draws them to RGBA pixels, calling SDL_ttf through one shared
 * function table. startTextRasteriser fills that table and must have returned true first, because
 * the other functions use it unchecked. openFontFace then makes the face that the measuring and
 * drawing functions take.
 */
#include "engine/render/sdl/TextRasteriser.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/base/Log.h"
#include "engine/render/sdl/SurfacePixels.h"
#include "engine/render/sdl/TtfLibrary.h"

namespace frond {

struct FontFace {
    TTF_Font* font = nullptr;
};

namespace {
// SDL2_ttf's functions, opened at run time by startTextRasteriser.
const fonts::TtfLibrary* ttf = nullptr;
}  // namespace

bool startTextRasteriser() {
    static bool ready = false;
    static bool failed = false;
    if (ready) return true;
    if (failed) return false;
    std::string error;
    ttf = fonts::loadTtfLibrary(error);
    if (!ttf) {
        log::error("Label: cannot start SDL_ttf (%s)", error.c_str());
        failed = true;
        return false;
    }
    // Init is skipped when the library is already initialised in this process.
    if (ttf->WasInit() == 0 && ttf->Init() != 0) {
        log::error("Label: cannot start SDL_ttf (%s)", TTF_GetError());
        failed = true;
        return false;
    }
    ready = true;
    return true;
}

FontFace* openFontFace(const unsigned char* bytes, std::size_t size, int pixelSize, int outline, std::string& error) {
    // The font reads its bytes lazily, from memory the caller keeps.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    // The 1 hands the stream over: SDL_ttf closes it with the font, or at once if opening fails.
    TTF_Font* font = stream ? ttf->OpenFontRW(stream, 1, pixelSize) : nullptr;
    if (!font) {
        error = TTF_GetError();
        return nullptr;
    }
    if (outline > 0) ttf->SetFontOutline(font, outline);
    return new FontFace{font};
}

int fontLineSkip(FontFace* face) { return ttf->FontLineSkip(face->font); }

int measureText(FontFace* face, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || ttf->SizeUTF8(face->font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

RgbaPixels rasteriseLine(FontFace* face, const std::string& text, Color4B color) {
    if (text.empty()) return {};
    // Drawn with alpha 255, so the alpha in the result is the glyph coverage alone.
    SDL_Surface* rendered = ttf->RenderUTF8_Blended(face->font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (!rendered) return {};
    // Blended text comes as ARGB, while copySurfacePixels copies bytes as they lie and needs
    // RGBA32.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return {};
    RgbaPixels pixels = copySurfacePixels(rgba);
    SDL_FreeSurface(rgba);
    return pixels;
}

}  // namespace frond
