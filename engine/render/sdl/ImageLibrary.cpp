/*
 * Fills static tables of function pointers from SDL2_image and libpng, or from the linked
 * SDL2_image when the build says so. Each loader does its opening and binding in the initialiser
 * of a function-local static, so the first call does the work and later calls get the same
 * outcome.
 */
#include "engine/render/sdl/ImageLibrary.h"

#include <SDL_image.h>

#ifndef FROND_SDL_LIBRARIES_LINKED
#include "engine/base/RuntimeLibrary.h"
#endif

namespace frond {

const ImageLibrary* loadImageLibrary(std::string& error) {
#ifdef FROND_SDL_LIBRARIES_LINKED
    (void)error;
    static const ImageLibrary library{IMG_Load_RW, IMG_SavePNG};
    return &library;
#else
    // Static like the result, so a call long after the first failure can still report its reason.
    static std::string loadError;
    static ImageLibrary library{};
    static const bool loaded = [] {
        void* handle = runtime_library::open({"libSDL2_image-2.0.so.0", "libSDL2_image.so"}, loadError);
        if (!handle) return false;
        std::string missing;
        runtime_library::bind(handle, "IMG_Load_RW", library.Load_RW, missing);
        runtime_library::bind(handle, "IMG_SavePNG", library.SavePNG, missing);
        if (!missing.empty()) loadError = "SDL2_image has no " + missing;
        // A library that opens but lacks a function counts as not loaded, so callers need not test
        // single pointers.
        return missing.empty();
    }();
    if (!loaded) error = loadError;
    return loaded ? &library : nullptr;
#endif
}

#ifndef FROND_SDL_LIBRARIES_LINKED
const PngReader* loadPngReader() {
    static PngReader reader{};
    // The reason is dropped here, since the caller only needs to know whether to take the other
    // way.
    static const bool loaded = [] {
        std::string error;
        void* handle = runtime_library::open({"libpng16.so.16", "libpng16.so"}, error);
        if (!handle) return false;
        std::string missing;
        runtime_library::bind(handle, "png_image_begin_read_from_memory", reader.beginReadFromMemory, missing);
        runtime_library::bind(handle, "png_image_finish_read", reader.finishRead, missing);
        runtime_library::bind(handle, "png_image_free", reader.free, missing);
        return missing.empty();
    }();
    return loaded ? &reader : nullptr;
}
#endif

}  // namespace frond
