#pragma once
// RuntimeLibrary: a shared library opened with dlopen when first needed instead of
// being linked, and its functions looked up by name. The engine opens SDL's
// satellite libraries (image, font, sound) this way: each drags in its own decoders
// (FluidSynth and GLib, libtiff and libwebp, HarfBuzz, ...), and loading them all
// before the first frame cost more than the rest of the start-up.

#include <dlfcn.h>

#include <initializer_list>
#include <string>

namespace frond::runtime_library {

// The first of `names` that loads (kept loaded for the process); null with the
// loader's reason in `error`.
inline void* open(std::initializer_list<const char*> names, std::string& error) {
    for (const char* name : names) {
        if (void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) return handle;
    }
    const char* reason = dlerror();
    error = std::string("cannot load ") + *names.begin() + ": " + (reason ? reason : "not found");
    return nullptr;
}

// Looks `name` up into `slot`; the first name not found goes into `missing`.
template <class Function>
void bind(void* handle, const char* name, Function& slot, std::string& missing) {
    slot = reinterpret_cast<Function>(dlsym(handle, name));
    if (!slot && missing.empty()) missing = name;
}

}  // namespace frond::runtime_library
