# Third-party libraries, all from Debian packages (see README).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
# SDL2_mixer is opened at run time when the audio device is (engine/audio/MixerLibrary.h):
# its decoders and synths would otherwise load and start with every process.
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
# The browser build has no dlopen: it links the mixer (as any static build must).
if(EMSCRIPTEN)
  set(BRACKENFOLD_LINK_MIXER_DEFAULT ON)
else()
  set(BRACKENFOLD_LINK_MIXER_DEFAULT OFF)
endif()
option(BRACKENFOLD_LINK_MIXER "Link SDL2_mixer instead of opening it at run time" ${BRACKENFOLD_LINK_MIXER_DEFAULT})
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest)
find_package(benchmark QUIET)
find_package(JNI QUIET)
