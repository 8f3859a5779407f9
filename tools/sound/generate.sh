#!/usr/bin/env bash
# Regenerates the game's ten sounds, assets/soundeffect/<name>.mp3, from the
# synthesis scripts beside this file: render.py writes levelled WAV files,
# lame encodes them (mono, constant bit rate, no ID3 tag; the LAME header
# that carries the encoder delay stays, so players can loop without a gap),
# and verify.py checks every result. Same scripts in, same bytes out.
#
#   tools/sound/generate.sh           write assets/soundeffect/*.mp3
#   tools/sound/generate.sh --check   write nothing; exit 1 when a committed
#                                     file differs from a fresh generation
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=$(cd "$here/../.." && pwd)/assets/soundeffect
music="bg_UI bg_Flay bg_Snake"
effects="yx_Button yx_Start yx_Kick yx_End yx_Victory yx_Failure yx_dice"
music_kbps=64
effect_kbps=96

source "$here/../scripts/packages.sh"
ensure_packages sox libsox-fmt-mp3 lame

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/wav" "$work/mp3"

/usr/bin/python3 "$here/render.py" "$work/wav"

encode() {  # name kbps
  lame --quiet -q 2 -m m -b "$2" "$work/wav/$1.wav" "$work/mp3/$1.mp3"
}
for name in $music; do encode "$name" "$music_kbps"; done
for name in $effects; do encode "$name" "$effect_kbps"; done

/usr/bin/python3 "$here/verify.py" "$work/wav" "$work/mp3"

if [ "${1:-}" = "--check" ]; then
  stale=0
  for name in $music $effects; do
    if ! cmp -s "$work/mp3/$name.mp3" "$out/$name.mp3"; then
      echo "generate: $out/$name.mp3 differs from a fresh generation; run tools/sound/generate.sh"
      stale=1
    fi
  done
  [ "$stale" = 0 ] && echo "generate: all ten sounds match a fresh generation"
  exit "$stale"
fi

mkdir -p "$out"
for name in $music $effects; do cp "$work/mp3/$name.mp3" "$out/$name.mp3"; done
echo "generate: wrote $(ls "$out"/*.mp3 | wc -l) files to $out"
