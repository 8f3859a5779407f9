# Third-party libraries, all from Debian packages (see README).
if(EMSCRIPTEN)
  include(cmake/WebDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
# SDL2_mixer is opened at run time when the audio device is (engine/audio/MixerLibrary.h):
# its decoders and synths would otherwise load and start with every process.
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
option(BRACKENFOLD_LINK_MIXER "Link SDL2_mixer instead of opening it at run time" OFF)
# MP3 lengths for the silent audio backend.
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
# The desktop command line.
find_package(CLI11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
find_package(Threads REQUIRED)
# Character properties for names (libicu-dev). The browser build has no ICU of its own.
if(NOT EMSCRIPTEN)
  find_package(ICU REQUIRED COMPONENTS uc)
endif()
find_package(GTest)
find_package(benchmark QUIET)
find_package(JNI QUIET)
