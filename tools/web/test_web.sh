#!/usr/bin/env bash
# The browser build's test: installs what it needs (Debian's emscripten and
# Chromium, the libraries from Debian's sources, cached outside the tree),
# builds the "web" preset and plays it in Chromium headless as a phone
# (tests/web/browser_test.mjs). Screenshots: build/web-test/.
#   tools/web/test_web.sh [--figures FILE]
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/scripts/packages.sh
ensure_packages chromium python3 nodejs
command -v npm >/dev/null 2>&1 || ensure_packages npm

tools/web/build_deps.sh
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc 2>/dev/null || echo 2)"
# Only the test's one package; never a browser download.
(cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
node tests/web/browser_test.mjs "$@"
