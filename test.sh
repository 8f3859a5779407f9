#!/usr/bin/env bash
# Builds everything and runs every test; prints CTest's summary.
#   ./test.sh          debug build with warnings as errors (preset "dev")
#   ./test.sh asan     the same suite under AddressSanitizer + UBSan (preset "asan")
# As root, the dev run also builds the Debian package, installs it, runs the
# installed game and removes it again (tools/scripts/package_roundtrip.sh).
# With "dev" it then builds the browser page and plays it in Chromium (tools/web/test_web.sh).
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/packages.sh
ensure_packages "${BRACKENFOLD_BUILD_PACKAGES[@]}" "${BRACKENFOLD_TEST_PACKAGES[@]}"

preset="${1:-dev}"
jobs="$(nproc 2>/dev/null || echo 2)"
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$jobs"
# Before the suite, so that CTest's summary stays the last thing printed.
if [ "$preset" = dev ] && [ "$(id -u)" -eq 0 ]; then
  tools/scripts/package_roundtrip.sh
fi
# The browser build played in Chromium (BRACKENFOLD_SKIP_WEB=1 leaves it out).
if [ "$preset" = dev ] && [ "${BRACKENFOLD_SKIP_WEB:-0}" != 1 ]; then tools/web/test_web.sh; fi
ctest --preset "$preset" -j "$jobs"
