# The browser build's libraries: WebAssembly builds of Debian's source packages,
# made by tools/web/build_deps.sh, which writes deps.cmake with their prefixes.
# Gives them the target names the desktop build gets from Debian's -dev packages.
# Where build_deps.sh keeps them: $BRACKENFOLD_WEB_CACHE, else /var/cache/brackenfold-web,
# else (a user who may not write there) the user's cache folder.
set(web_default_deps "/var/cache/brackenfold-web/deps.cmake")
if(DEFINED ENV{BRACKENFOLD_WEB_CACHE})
  set(web_default_deps "$ENV{BRACKENFOLD_WEB_CACHE}/deps.cmake")
elseif(NOT EXISTS "${web_default_deps}")
  if(DEFINED ENV{XDG_CACHE_HOME})
    set(web_default_deps "$ENV{XDG_CACHE_HOME}/brackenfold-web/deps.cmake")
  else()
    set(web_default_deps "$ENV{HOME}/.cache/brackenfold-web/deps.cmake")
  endif()
endif()
set(BRACKENFOLD_WEB_DEPS "${web_default_deps}" CACHE FILEPATH "deps.cmake written by tools/web/build_deps.sh")
if(NOT EXISTS "${BRACKENFOLD_WEB_DEPS}")
  message(FATAL_ERROR "No ${BRACKENFOLD_WEB_DEPS}: run tools/web/build_deps.sh first")
endif()
include("${BRACKENFOLD_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH ${BRACKENFOLD_WEB_PREFIXES})
list(APPEND CMAKE_FIND_ROOT_PATH ${BRACKENFOLD_WEB_PREFIXES})

# web_library(TARGET HEADER INCLUDE_SUFFIX LIB...): an imported target of static libraries.
# Its include folder lands in WEB_<TARGET as a C identifier>_INCLUDE.
function(web_library target header suffix)
  string(MAKE_C_IDENTIFIER "WEB_${target}" id)
  find_path(${id}_INCLUDE ${header} REQUIRED NO_DEFAULT_PATH
    PATHS ${BRACKENFOLD_WEB_PREFIXES} PATH_SUFFIXES include/${suffix} include)
  set(libraries)
  foreach(name IN LISTS ARGN)
    find_library(${id}_${name} ${name} REQUIRED NO_DEFAULT_PATH PATHS ${BRACKENFOLD_WEB_PREFIXES}
      PATH_SUFFIXES lib)
    list(APPEND libraries ${${id}_${name}})
  endforeach()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} INTERFACE ${${id}_INCLUDE})
  target_link_libraries(${target} INTERFACE ${libraries})
endfunction()

# Dependents before what they depend on, for the static link.
web_library(PkgConfig::SDL2 SDL.h SDL2 SDL2_mixer SDL2_ttf freetype SDL2_image SDL2)
# The satellites install their headers beside SDL's, each in its own prefix; these
# must come before emscripten's own SDL headers.
foreach(prefix IN LISTS BRACKENFOLD_WEB_PREFIXES)
  if(EXISTS "${prefix}/include/SDL2")
    target_include_directories(PkgConfig::SDL2 INTERFACE "${prefix}/include/SDL2")
  endif()
endforeach()
# The browser links SDL2_image, SDL2_ttf and SDL2_mixer (they are inside the SDL target
# above): there is no dlopen, nothing opens them at run time.
set(BRACKENFOLD_LINK_SDL_LIBRARIES ON)
add_library(PkgConfig::SDL2_SATELLITES INTERFACE IMPORTED GLOBAL)
web_library(PkgConfig::MPG123 mpg123.h "" mpg123)
web_library(SQLite::SQLite3 sqlite3.h "" sqlite3)
web_library(ZLIB::ZLIB zlib.h "" z)
web_library(OpenSSL::Crypto openssl/evp.h "" crypto)
set(BRACKENFOLD_LINK_CRYPTO ON)  # linked statically, as the SDL libraries above
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED NO_DEFAULT_PATH
  PATHS ${BRACKENFOLD_WEB_PREFIXES} PATH_SUFFIXES include)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)  # one thread in the browser
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)  # the desktop command line is not built here
# On Debian these headers sit in /usr/include, seen by every target; so here too.
include_directories(SYSTEM ${WEB_ZLIB__ZLIB_INCLUDE} ${WEB_SQLite__SQLite3_INCLUDE} ${WEB_OpenSSL__Crypto_INCLUDE}
  ${RAPIDJSON_INCLUDE_DIR})
# The shared warning set names a GCC-only option that emscripten's clang does not know;
# EM_ASM's "$0" and RapidJSON's iterator comparisons in C++20 are not faults.
add_compile_options(-Wno-unknown-warning-option -Wno-dollar-in-identifier-extension -Wno-ambiguous-reversed-operator)
