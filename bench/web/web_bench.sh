#!/usr/bin/env bash
# Figures of the browser build, measured in Debian's Chromium headless as a
# 390x844 phone at device scale 3 (tests/web/browser_test.mjs --figures): load to
# the first frame and to the first button a player can touch (cold, from the
# service worker's cache, offline), transfer size, the engine's work per frame in
# a match, the frames per second shown, the page's memory. Written to
# build/web-figures.json; the gzip sizes of the files at level 9 are printed too.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build/web-figures.json
tools/web/test_web.sh --figures "$out" >/dev/null
cat "$out"
for file in brackenfold.wasm brackenfold.data brackenfold.js; do
  printf '%s gzip -9: %s bytes\n' "$file" "$(gzip -9 -c "build/web/app/web/$file" | wc -c)"
done
