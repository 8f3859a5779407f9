#!/bin/sh
# Builds the layout-reader fuzz target with clang's libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer (outside the default build), seeds a corpus
# from the real layouts and the test fixtures, and runs it.
#
#   tools/fuzz/run_layout_fuzz.sh [SECONDS] [extra libFuzzer options...]
#
# SECONDS defaults to 60. Build and corpus live in build/fuzz-layout/ (override
# with FUZZ_BUILD_DIR). A crash leaves its input in build/fuzz-layout/artifacts/;
# replay it with:  build/fuzz-layout/layout_reader_fuzz <file>
set -eu

here=$(cd "$(dirname "$0")/../.." && pwd)
build=${FUZZ_BUILD_DIR:-$here/build/fuzz-layout}
seconds=${1:-60}
[ $# -gt 0 ] && shift

. "$here/tools/fuzz/fuzz_lib.sh"
require_libfuzzer run_layout_fuzz
build_fuzz_engine "$here" "$build"
link_fuzz_target "$here" "$build/layout_reader_fuzz" "$here/tests/fuzz/layout/layout_reader_fuzz.cpp" \
    "$build/cmake/engine/libfrond.a"

# Seeds: every layout of the game and of the tests, each once.
mkdir -p "$build/corpus" "$build/artifacts"
find "$here/assets/ui/ccb" "$here/tests/fixtures" -name '*.ccbi' -size -64k 2>/dev/null |
    while read -r file; do cp "$file" "$build/corpus/seed-$(cksum < "$file" | cut -d' ' -f1).ccbi"; done

cd "$build"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$here/tests/fuzz/layout/ubsan.supp"
exec ./layout_reader_fuzz -max_total_time="$seconds" -max_len=4194304 -timeout=10 -rss_limit_mb=2048 \
    -dict="$here/tests/fuzz/layout/layout.dict" -artifact_prefix="$build/artifacts/" "$@" corpus
