#!/usr/bin/env bash
# Builds the game (release) and starts it in a window. Without a display it says
# so and runs a short headless demo instead. Extra arguments go to the game
# (see ./run.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
# ./run.sh --web: the browser page, built and served on 127.0.0.1 (tools/web/run_web.sh).
if [ "${1:-}" = "--web" ]; then shift; exec tools/web/run_web.sh "$@"; fi
source tools/scripts/packages.sh
ensure_packages "${BRACKENFOLD_BUILD_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target brackenfold
game=build/release/app/brackenfold

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running a short headless demo instead:"
  echo "four computer-driven seats play a Ludo match on the fast clock (screenshot: build/demo.png)."
  exec "$game" --headless --fast --start ludo --players 4 --autoplay --frames 20000 \
    --screenshot build/demo.png "$@"
fi
exec "$game" "$@"
