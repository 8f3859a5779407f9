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

. "$here/tools/fuzz/fuzz_lib.sh"
require_libfuzzer run_effects_fuzz
build_fuzz_engine "$here" "$build"
link_fuzz_target "$here" "$build/effects_fuzz" "$here/tests/fuzz/effects/effects_fuzz.cpp" \
    "$build/cmake/engine/libfrond.a"

mkdir -p "$build/corpus" "$build/artifacts"
find "$here/tests/fixtures/nodes" "$here/assets/armature" -type f \
    \( -name '*.json' -o -name '*.ExportJson' \) -size -64k 2>/dev/null |
    while read -r file; do cp "$file" "$build/corpus/seed-$(cksum < "$file" | cut -d' ' -f1).json"; done

cd "$build"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$here/tests/fuzz/layout/ubsan.supp"
exec ./effects_fuzz -max_total_time="$seconds" -max_len=4194304 -timeout=10 -rss_limit_mb=2048 \
    -dict="$here/tests/fuzz/effects/effects.dict" -artifact_prefix="$build/artifacts/" "$@" corpus
