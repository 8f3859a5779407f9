#!/bin/sh
# Builds the fuzz target for particle, armature and atlas files with clang's
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer (outside the
# default build), seeds a corpus from the test fixtures and shipped armatures,
# and runs it.
#
#   tools/fuzz/run_effects_fuzz.sh [SECONDS] [extra libFuzzer options...]
#
# SECONDS defaults to 60. Build and corpus live in build/fuzz-effects/ (override
# with FUZZ_BUILD_DIR). A crash leaves its input in build/fuzz-effects/artifacts/;
# replay it with:  build/fuzz-effects/effects_fuzz <file>
set -eu

here=$(cd "$(dirname "$0")/../.." && pwd)
build=${FUZZ_BUILD_DIR:-$here/build/fuzz-effects}
seconds=${1:-60}
[ $# -gt 0 ] && shift

if ! command -v clang++ >/dev/null 2>&1 || ! clang++ -fsanitize=fuzzer -x c++ -o /dev/null - >/dev/null 2>&1 <<'SRC'
extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }
SRC
then
    echo "run_effects_fuzz: needs clang with libFuzzer: apt-get install -y clang libclang-rt-14-dev" >&2
    exit 2
fi

# The same instrumented engine build and RapidJSON suppression as the layout fuzzer.
sanitize="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fsanitize-recover=pointer-overflow"
cmake -S "$here" -B "$build/cmake" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-Wno-unknown-warning-option -fno-omit-frame-pointer $sanitize" \
    -DBRACKENFOLD_SANITIZE= -DBRACKENFOLD_BUILD_TESTS=OFF -DBRACKENFOLD_BUILD_BENCH=OFF >/dev/null
cmake --build "$build/cmake" --target frond -j2

clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$here" -I/usr/include/rapidjson $(pkg-config --cflags sdl2) \
    "$here/tests/fuzz/effects/effects_fuzz.cpp" "$build/cmake/engine/libfrond.a" \
    $(pkg-config --libs sdl2 SDL2_image SDL2_ttf SDL2_mixer) -lsqlite3 -lz -lcrypto -lpthread \
    -o "$build/effects_fuzz"

mkdir -p "$build/corpus" "$build/artifacts"
find "$here/tests/fixtures/nodes" "$here/assets/armature" -type f \
    \( -name '*.json' -o -name '*.ExportJson' \) -size -64k 2>/dev/null |
    while read -r file; do cp "$file" "$build/corpus/seed-$(cksum < "$file" | cut -d' ' -f1).json"; done

cd "$build"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$here/tests/fuzz/layout/ubsan.supp"
exec ./effects_fuzz -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -dict="$here/tests/fuzz/effects/effects.dict" -artifact_prefix="$build/artifacts/" "$@" corpus
