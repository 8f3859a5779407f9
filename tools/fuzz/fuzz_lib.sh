# Shared by the fuzz scripts (sourced): the clang/libFuzzer check, the engine
# library instrumented for coverage and both sanitizers, and the link line.

# Every finding stops the run, except one known to RapidJSON 1.1's parser stack
# (null plus an offset before its first allocation), which tests/fuzz/layout/ubsan.supp
# silences; that check is made recoverable so that it can be suppressed by file.
FUZZ_SANITIZE="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fsanitize-recover=pointer-overflow"
FUZZ_LIBS="$(pkg-config --libs sdl2 SDL2_image SDL2_ttf SDL2_mixer) -lsqlite3 -lz -lcrypto -lpthread $(pkg-config --libs icu-uc)"

# require_libfuzzer SCRIPT_NAME: exits 2 with the install line when clang cannot build a fuzzer.
require_libfuzzer() {
    if ! command -v clang++ >/dev/null 2>&1 || ! clang++ -fsanitize=fuzzer -x c++ -o /dev/null - >/dev/null 2>&1 <<'SRC'
extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }
SRC
    then
        echo "$1: needs clang with libFuzzer: apt-get install -y clang libclang-rt-14-dev" >&2
        exit 2
    fi
}

# build_fuzz_engine SOURCE_DIR BUILD_DIR: the engine library at BUILD_DIR/cmake/engine/libfrond.a.
build_fuzz_engine() {
    cmake -S "$1" -B "$2/cmake" -G Ninja \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS="-Wno-unknown-warning-option -fno-omit-frame-pointer $FUZZ_SANITIZE" \
        -DBRACKENFOLD_SANITIZE= -DBRACKENFOLD_BUILD_TESTS=OFF -DBRACKENFOLD_BUILD_BENCH=OFF >/dev/null
    cmake --build "$2/cmake" --target frond -j2
}

# link_fuzz_target SOURCE_DIR OUTPUT SOURCE_FILE [extra objects/archives...]: one fuzz program.
link_fuzz_target() {
    fuzz_src=$1
    output=$2
    source_file=$3
    shift 3
    # shellcheck disable=SC2086  # the flag lists are word lists
    clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
        -I"$fuzz_src" -I"$fuzz_src/Classes" -I/usr/include/rapidjson $(pkg-config --cflags sdl2) \
        "$source_file" "$@" $FUZZ_LIBS -o "$output"
}
