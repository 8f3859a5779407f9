#!/usr/bin/env bash
# Builds everything and runs every test; prints CTest's summary.
#   ./test.sh          debug build with warnings as errors (preset "dev")
#   ./test.sh asan     the same suite under AddressSanitizer + UBSan (preset "asan")
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/packages.sh
ensure_packages "${BRACKENFOLD_BUILD_PACKAGES[@]}" "${BRACKENFOLD_TEST_PACKAGES[@]}"

preset="${1:-dev}"
jobs="$(nproc 2>/dev/null || echo 2)"
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
