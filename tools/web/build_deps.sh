#!/usr/bin/env bash
# Builds the libraries of the browser build for WebAssembly from Debian's source
# packages, with Debian's emscripten: SDL2, SDL2_image (its bundled stb decoder),
# FreeType + SDL2_ttf, SDL2_mixer (its bundled dr_mp3), SQLite, zlib and OpenSSL's
# libcrypto. RapidJSON is header-only and comes from rapidjson-dev.
#
# Each library is built once into "$BRACKENFOLD_WEB_CACHE/<source>-<version>/"
# (default /var/cache/brackenfold-web, outside the source tree) and reused while
# Debian's version stays the same, so a second run takes seconds. At the end it
# writes "$BRACKENFOLD_WEB_CACHE/deps.cmake", which the "web" CMake preset reads.
#
#   tools/web/build_deps.sh            build what is missing
#   tools/web/build_deps.sh --print    print the cache folder and exit
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/scripts/packages.sh

cache="${BRACKENFOLD_WEB_CACHE:-/var/cache/brackenfold-web}"
if [ "${1:-}" = "--print" ]; then echo "$cache"; exit 0; fi
if ! mkdir -p "$cache" 2>/dev/null || [ ! -w "$cache" ]; then
  cache="${XDG_CACHE_HOME:-$HOME/.cache}/brackenfold-web"
  mkdir -p "$cache"
fi

ensure_packages emscripten dpkg-dev cmake ninja-build make perl python3 rapidjson-dev xz-utils ca-certificates

# emcc runs under python3; a python3 ahead of Debian's on PATH lacks its modules.
export PATH="/usr/bin:$PATH"
# Debian keeps the JavaScript modules emcc runs (acorn) where a newer node does not look.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
jobs="$(nproc 2>/dev/null || echo 2)"

# apt-get source needs deb-src entries. They are made from the machine's own deb
# entries, so the same mirrors serve the sources.
enable_deb_src() {
  if apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q '^Sources$'; then return 0; fi
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  local list=/etc/apt/sources.list.d/brackenfold-deb-src.sources
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee "$list" >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $sudo tee /etc/apt/sources.list.d/brackenfold-deb-src.list >/dev/null
  else
    echo "build_deps: no Debian source list found to add deb-src entries to" >&2
    return 1
  fi
  echo "build_deps: added deb-src entries; updating package lists"
  $sudo apt-get update -qq
}

# source_version SRC: Debian's version of a source package (epoch dropped).
source_version() {
  apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -V | tail -n 1
}

# fetch SRC DIR: unpacks the source package SRC, at the version DIR is named
# after, into DIR/src (once).
fetch() {
  local src="$1" dir="$2" version
  version="$(source_version "$src")"
  [ -d "$dir/src" ] && return 0
  rm -rf "$dir/fetch" "$dir/fetch.log"
  mkdir -p "$dir/fetch"
  # apt warns that root fetches unsandboxed; that is expected here. A mirror that
  # lacks one file of the version is followed by each suite in turn.
  local suite
  for suite in "=$version" $(apt-get indextargets --format '/$(RELEASE)' 'Created-By: Sources' | sort -u); do
    (cd "$dir/fetch" && apt-get source -qq "$src$suite" >>"$dir/fetch.log" 2>&1 || true)
    find "$dir/fetch" -mindepth 1 -maxdepth 1 -type d | grep -q . && break
  done
  local unpacked
  unpacked="$(find "$dir/fetch" -mindepth 1 -maxdepth 1 -type d | head -1)"
  [ -n "$unpacked" ] || { grep -v unsandboxed "$dir/fetch.log" >&2; echo "build_deps: apt-get source $src gave no source tree" >&2; exit 1; }
  mv "$unpacked" "$dir/src"
  rm -rf "$dir/fetch"
}

prefixes=()

# step DIR LOG COMMAND...: runs COMMAND in DIR with its output added to LOG; a
# failure shows the end of LOG and stops the script.
step() {
  local workdir="$1" log="$2"
  shift 2
  (cd "$workdir" && "$@") >>"$log" 2>&1 || { tail -n 30 "$log"; exit 1; }
}

# package SRC BUILD [ARGS...]: unless "$cache/SRC-<version>/" holds a build made
# with the same ARGS, unpacks Debian's source of SRC into its src/ and runs
# "BUILD DIR ARGS...", which installs into DIR/install. That prefix then serves
# the libraries built after it.
package() {
  local src="$1" build="$2"
  shift 2
  local version dir
  version="$(source_version "$src")"
  [ -n "$version" ] || { echo "build_deps: no source package $src" >&2; exit 1; }
  dir="$cache/$src-${version#*:}"
  # The stamp holds the arguments, so changed options build again.
  if [ ! -f "$dir/.built" ] || [ "$(cat "$dir/.built")" != "$*" ]; then
    echo "build_deps: building $src $version"
    fetch "$src" "$dir"
    rm -rf "$dir/build" "$dir/install" "$dir"/{configure,build,compile,install}.log
    mkdir -p "$dir/build" "$dir/install/include" "$dir/install/lib"
    "$build" "$dir" "$@"
    if [ $# -gt 0 ]; then echo "$*" >"$dir/.built"; else : >"$dir/.built"; fi
  fi
  prefixes+=("$dir/install")
}

# cmake_build DIR CMAKE-ARGS...: configures, builds and installs with emcmake,
# finding the libraries built before it.
cmake_build() {
  local dir="$1" path
  shift
  path="$(IFS=';'; echo "${prefixes[*]:-}")"
  step "$dir" "$dir/configure.log" emcmake cmake -S "$dir/src" -B "$dir/build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$dir/install" -DCMAKE_PREFIX_PATH="$path" -DCMAKE_FIND_ROOT_PATH="$path" \
    -DBUILD_SHARED_LIBS=OFF "$@"
  step "$dir" "$dir/build.log" emmake cmake --build "$dir/build" -j "$jobs"
  step "$dir" "$dir/install.log" cmake --install "$dir/build"
}

# autotools_build DIR TARGET CONFIGURE-ARGS...: runs the source's configure under
# emconfigure in DIR/build, then makes TARGET there with emmake.
autotools_build() {
  local dir="$1" target="$2"
  shift 2
  step "$dir/build" "$dir/configure.log" emconfigure "$dir/src/configure" "$@"
  step "$dir/build" "$dir/build.log" emmake make -j "$jobs" "$target"
}

# c_library DIR LIBRARY SOURCES CFLAGS... -- NAMES...: compiles SOURCES/NAME.c for
# each NAME with emcc into DIR/build and archives the objects as
# DIR/install/lib/LIBRARY.
c_library() {
  local dir="$1" library="$2" sources="$3"
  shift 3
  local flags=()
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  local name objects=()
  for name in "$@"; do
    step "$dir" "$dir/compile.log" emcc -O2 "${flags[@]}" -c "$sources/$name.c" -o "$dir/build/$name.o"
    objects+=("$dir/build/$name.o")
  done
  emar rcs "$dir/install/lib/$library" "${objects[@]}"
}

# zlib: its CMake project wants Windows resources Debian's source leaves out, so
# the library's C files are compiled directly.
zlib_build() {
  local dir="$1"
  c_library "$dir" libz.a "$dir/src" -DHAVE_UNISTD_H -DHAVE_STDARG_H -I"$dir/src" -- adler32 compress crc32 \
    deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil
  cp "$dir/src/zlib.h" "$dir/src/zconf.h" "$dir/install/include/"
}

# SQLite: the amalgamation of Debian's source compiled as one static library.
sqlite_build() {
  local dir="$1" amalgamation="$1/src"
  if [ ! -f "$amalgamation/sqlite3.c" ]; then
    # Debian's source is the full tree: make the amalgamation with its own tool,
    # built for this machine.
    step "$dir/build" "$dir/configure.log" "$dir/src/configure" --disable-tcl
    step "$dir/build" "$dir/build.log" make -j "$jobs" sqlite3.c
    amalgamation="$dir/build"
  fi
  # No WAL (the browser's file system has no shared memory), no threads, no extensions.
  c_library "$dir" libsqlite3.a "$amalgamation" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_OMIT_WAL -DSQLITE_DEFAULT_MEMSTATUS=0 -- sqlite3
  cp "$amalgamation/sqlite3.h" "$amalgamation/sqlite3ext.h" "$dir/install/include/" 2>/dev/null ||
    cp "$amalgamation/sqlite3.h" "$dir/install/include/"
}

# libmpg123 (the engine reads MP3 lengths with it): the library alone, generic C
# decoder. Its configure knows no WebAssembly host; a 32-bit one stands in.
mpg123_build() {
  local dir="$1"
  autotools_build "$dir" src/libmpg123/libmpg123.la --host=i686-pc-linux-gnu --prefix="$dir/install" \
    --disable-shared --enable-static --with-cpu=generic_fpu --disable-modules --with-audio=dummy \
    --with-default-audio=dummy
  cp "$dir/build/src/libmpg123/.libs/libmpg123.a" "$dir/install/lib/"
  cp "$dir/build/src/libmpg123/mpg123.h" "$dir/src/src/libmpg123/fmt123.h" "$dir/install/include/"
}

# OpenSSL: libcrypto only, plain C (no assembly, threads, sockets or engines). Its
# own Configure writes a Makefile in the source tree, which is built in place.
openssl_build() {
  local dir="$1"
  step "$dir/src" "$dir/configure.log" ./Configure linux-generic32 no-asm no-threads no-shared no-dso \
    no-engine no-sock no-tests no-ui-console no-afalgeng no-async no-secure-memory --prefix="$dir/install" \
    --libdir=lib CC=emcc AR=emar RANLIB=emranlib
  step "$dir/src" "$dir/build.log" make -j "$jobs" build_generated
  step "$dir/src" "$dir/build.log" make -j "$jobs" libcrypto.a
  cp "$dir/src/libcrypto.a" "$dir/install/lib/"
  cp -r "$dir/src/include/openssl" "$dir/install/include/"
}

# RapidJSON: header-only; a copy of Debian's headers in the cache, because the
# WebAssembly build must not see the rest of /usr/include.
rapidjson_package() {
  local version dir
  version="$(dpkg-query -W -f='${Version}' rapidjson-dev)"
  dir="$cache/rapidjson-${version#*:}"
  if [ ! -f "$dir/.built" ]; then
    rm -rf "$dir"
    mkdir -p "$dir/install/include"
    cp -r /usr/include/rapidjson "$dir/install/include/"
    touch "$dir/.built"
  fi
  prefixes+=("$dir/install")
}

enable_deb_src

package zlib zlib_build
package libsdl2 cmake_build -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
package libsdl2-image cmake_build -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_VENDORED=OFF
# FreeType's gzip support takes the zlib above; its own copy would clash with it at the link.
package freetype cmake_build -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON
package libsdl2-ttf cmake_build -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
package libsdl2-mixer cmake_build -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF
package sqlite3 sqlite_build
package mpg123 mpg123_build
package openssl openssl_build
rapidjson_package

# What the game's web build needs to find them.
deps="$cache/deps.cmake"
{
  echo "# Written by tools/web/build_deps.sh: the WebAssembly libraries of the browser build."
  echo "set(BRACKENFOLD_WEB_PREFIXES \"$(IFS=';'; echo "${prefixes[*]}")\")"
} >"$deps.tmp"
mv "$deps.tmp" "$deps"
echo "build_deps: libraries ready in $cache"
