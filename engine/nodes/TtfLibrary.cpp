/*
 * Fills one process-wide table of SDL2_ttf functions, either with the linked functions or by
 * binding each name in a library opened at run time. Callers get the table, or null and an error
 * text.
 */
#include "engine/nodes/TtfLibrary.h"

#ifndef FROND_SDL_LIBRARIES_LINKED
#include "engine/base/RuntimeLibrary.h"
#endif

namespace frond::fonts {

const TtfLibrary* loadTtfLibrary(std::string& error) {
#ifdef FROND_SDL_LIBRARIES_LINKED
    (void)error;
    // The initialisers are positional, so their order must match the fields of TtfLibrary.
    static const TtfLibrary library{TTF_WasInit,  TTF_Init,           TTF_OpenFontRW, TTF_SetFontOutline,
                                    TTF_SizeUTF8, TTF_RenderUTF8_Blended, TTF_FontLineSkip};
    return &library;
#else
    static std::string loadError;
    static TtfLibrary library{};
    // A static initialiser runs once, so later calls reuse its result and loadError.
    static const bool loaded = [] {
        void* handle = runtime_library::open({"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"}, loadError);
        if (!handle) return false;
        std::string missing;
        runtime_library::bind(handle, "TTF_WasInit", library.WasInit, missing);
        runtime_library::bind(handle, "TTF_Init", library.Init, missing);
        runtime_library::bind(handle, "TTF_OpenFontRW", library.OpenFontRW, missing);
        runtime_library::bind(handle, "TTF_SetFontOutline", library.SetFontOutline, missing);
        runtime_library::bind(handle, "TTF_SizeUTF8", library.SizeUTF8, missing);
        runtime_library::bind(handle, "TTF_RenderUTF8_Blended", library.RenderUTF8_Blended, missing);
        runtime_library::bind(handle, "TTF_FontLineSkip", library.FontLineSkip, missing);
        // One missing function fails the whole load, so a partly bound table is not returned.
        if (!missing.empty()) loadError = "SDL2_ttf has no " + missing;
        return missing.empty();
    }();
    if (!loaded) error = loadError;
    return loaded ? &library : nullptr;
#endif
}

}  // namespace frond::fonts
