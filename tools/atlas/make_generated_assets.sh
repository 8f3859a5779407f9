#!/usr/bin/env bash
# Makes the assets the build generates instead of the sources holding them: every
# picture drawn at twice the design size, and the atlases of both densities.
#
#   tools/atlas/make_generated_assets.sh OUT WORK [PACKED_REGEX]
#
# OUT receives ui/atlas/ (1x atlases) and 2x/ (2x atlases and the loose 2x pictures);
# WORK holds the loose 2x pictures the atlases are packed from. Run by the build
# (cmake/GeneratedAssets.cmake) whenever a generator or a 1x picture changes;
# PACKED_REGEX is the install's pattern of the 1x pictures the atlases hold.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$1 work=$2 packed=${3:-}
source "$root/tools/scripts/packages.sh"
ensure_packages python3-pil python3-cairo
export PYTHONDONTWRITEBYTECODE=1
start=$(date +%s%N)
/usr/bin/python3 "$root/tools/art/generate.py" --density 2 --out "$work/ui" > "$work.log"
/usr/bin/python3 "$root/tools/atlas/build_atlases.py" "$root/assets/ui" "$work/ui" "$out" \
    ${packed:+--packed-regex "$packed"} >> "$work.log"
tail -1 "$work.log"
touch "$out/assets-gen.stamp"
echo "make_generated_assets: $(( ($(date +%s%N) - start) / 1000000 )) ms"
