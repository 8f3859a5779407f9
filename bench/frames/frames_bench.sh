#!/usr/bin/env bash
# Frame, start-up and memory figures of the desktop program beside a minimal SDL2
# program (minimal_sdl.c), in a window under Xvfb with the OpenGL renderer:
#   - idle main menu and a match waiting for a throw, 20 s each: CPU use and
#     presents per second, with vsync asked for and with SDL_RENDER_VSYNC=0;
#   - time to the first presented frame, with SDL's dummy audio driver and with no
#     sound device at all, and headless --frames 1 to exit;
#   - peak memory over the menus and three matches;
#   - what the dynamic loader spends (LD_DEBUG=statistics) and the libraries linked.
# Usage: bench/frames/frames_bench.sh [BINARY] (default: build/release, else build/dev)
# Not part of the test suite; takes about three minutes. FRAMES_BENCH_ONLY=memory
# gives the peak-memory figure alone, FRAMES_BENCH_MEMORY_RUNS times (default 1).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
source "$root/tools/scripts/packages.sh"
ensure_packages xvfb gcc binutils libsdl2-dev pkg-config python3

binary="${1:-}"
if [ -z "$binary" ]; then
  binary="$root/build/release/app/brackenfold"
  [ -x "$binary" ] || binary="$root/build/dev/app/brackenfold"
fi
out="$root/build/bench-frames"
mkdir -p "$out"
cc -O2 -o "$out/minimal_sdl" "$here/minimal_sdl.c" $(pkg-config --cflags --libs sdl2)
cc -O2 -shared -fPIC -o "$out/present_probe.so" "$here/present_probe.c" -ldl
exec /usr/bin/python3 "$here/frames_bench.py" "$binary" "$out"
