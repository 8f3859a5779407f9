#!/usr/bin/env bash
# How much smaller the shipped PNGs get through a lossless optimiser (optipng -o2),
# measured on copies in a temporary folder: the pictures in assets/ stay as they are.
# Usage: bench/frames/png_sizes.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
source "$root/tools/scripts/packages.sh"
ensure_packages optipng
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$root/assets/." "$work/"
find "$work" -type f ! -name '*.png' -delete
before=$(find "$work" -name '*.png' -printf '%s\n' | awk '{s+=$1} END{print s}')
count=$(find "$work" -name '*.png' | wc -l)
find "$work" -name '*.png' -print0 | xargs -0 -P "$(nproc)" -n 8 optipng -quiet -o2 -strip all
after=$(find "$work" -name '*.png' -printf '%s\n' | awk '{s+=$1} END{print s}')
awk -v b="$before" -v a="$after" -v n="$count" 'BEGIN{
  printf "%d PNGs: %.2f MB as shipped, %.2f MB after optipng -o2 (%.1f %% smaller)\n", n, b/1e6, a/1e6, 100*(b-a)/b }'
