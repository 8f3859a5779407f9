#!/usr/bin/env bash
# Builds the game (release) and starts it in a window. Without a display it says
# so and runs a short headless demo instead. Extra arguments go to the game
# (see ./run.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/packages.sh
ensure_packages "${BRACKENFOLD_BUILD_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target brackenfold
game=build/release/app/brackenfold

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running a short headless demo instead (screenshot: build/demo.png)."
  exec "$game" --headless --fast --frames 600 --screenshot build/demo.png "$@"
fi
exec "$game" "$@"
