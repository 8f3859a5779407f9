# Third-party libraries, all from Debian packages (see README).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# SDL2_image, SDL2_ttf and SDL2_mixer are opened at run time when first needed
# (engine/base/RuntimeLibrary.h): their codecs, font shapers and synths would
# otherwise load and start with every process, before the first frame.
pkg_check_modules(SDL2_SATELLITES REQUIRED IMPORTED_TARGET SDL2_image SDL2_ttf SDL2_mixer)
# The browser build has no dlopen: it links them (as any static build must).
if(EMSCRIPTEN)
  set(BRACKENFOLD_LINK_SDL_LIBRARIES_DEFAULT ON)
else()
  set(BRACKENFOLD_LINK_SDL_LIBRARIES_DEFAULT OFF)
endif()
option(BRACKENFOLD_LINK_SDL_LIBRARIES "Link SDL2_image, SDL2_ttf and SDL2_mixer instead of opening them at run time"
       ${BRACKENFOLD_LINK_SDL_LIBRARIES_DEFAULT})
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest)
find_package(benchmark QUIET)
find_package(JNI QUIET)
