# Third-party libraries, all from Debian packages (see README).
if(EMSCRIPTEN)
  include(cmake/WebDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# SDL2_image, SDL2_ttf and SDL2_mixer are opened at run time when first needed
# (engine/base/RuntimeLibrary.h): their codecs, font shapers and synths would
# otherwise load and start with every process, before the first frame.
pkg_check_modules(SDL2_SATELLITES REQUIRED IMPORTED_TARGET SDL2_image SDL2_ttf SDL2_mixer)
option(BRACKENFOLD_LINK_SDL_LIBRARIES "Link SDL2_image, SDL2_ttf and SDL2_mixer instead of opening them at run time" OFF)
# MP3 lengths for the silent audio backend.
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
# The desktop command line.
find_package(CLI11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
# libcrypto is opened at run time with the first encrypted asset (engine-additions/CryptoLibrary.h).
option(BRACKENFOLD_LINK_CRYPTO "Link OpenSSL's libcrypto instead of opening it at run time" OFF)
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
find_package(Threads REQUIRED)
# Character properties for names (libicu-dev; opened at run time). The browser build has no ICU of its own.
if(NOT EMSCRIPTEN)
  find_package(ICU REQUIRED COMPONENTS uc)
endif()
find_package(GTest)
find_package(benchmark QUIET)
find_package(JNI QUIET)
