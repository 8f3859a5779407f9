#!/bin/sh
# Screenshots of the game screen, at 720x1280 and at 1080x2340, written by the
# desktop program headless on the fast clock (docs/game-screen.md):
#
#   ludo2   two-player Ludo against the computer, a while into the match
#   ludo4   four-player Ludo against the computer
#   snake   a Snakes-and-Ladders map (the seed picks it)
#   kick    the kick at the moment the boot meets the ball (a snake or ladder is next)
#   ride    a pawn on its way along a snake or up a ladder, just after the kick
#   goal    the goal burst where a pawn reaches home
#   wait    the online waiting overlay
#   ring    the online turn ring, a third run down
#   exit    the exit dialog over the screen
#
# usage: tools/screenshots/game_screen.sh [BINARY] [OUT_DIR]
#   BINARY   default build/screen/app/brackenfold
#   OUT_DIR  default build/screenshots/game
# Each picture is OUT_DIR/<name>_<width>x<height>.png. Set SEED to vary the matches.
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${1:-$root/build/screen/app/brackenfold}
out=${2:-$root/build/screenshots/game}
seed=${SEED:-11}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

# shot NAME SIZE "START OPTIONS" "SCRIPT LINES" — the script's last line should be "screenshot @".
shot() {
    name=$1 size=$2 start=$3 body=$4
    file="$out/${name}_${size}.png"
    printf '%s\n' "$body" | sed "s|@|$file|g" > "$work/$name.script"
    # shellcheck disable=SC2086
    if ! "$bin" --headless --fast --seed "$seed" --size "$size" --data-dir "$work/data" $start \
            --script "$work/$name.script" > "$work/$name.log" 2>&1; then
        echo "game_screen.sh: $name at $size failed:" >&2
        grep "script:" "$work/$name.log" | tail -3 >&2
        return 1
    fi
    echo "$file"
}

for size in 720x1280 1080x2340; do
    shot ludo2 "$size" "--start ludo --players 2 --mode ai --autoplay" "wait 45
screenshot @"
    shot ludo4 "$size" "--start ludo --players 4 --mode ai --autoplay" "wait 70
screenshot @"
    shot snake "$size" "--start snake --players 2 --mode ai --autoplay" "wait 30
screenshot @"
    shot kick "$size" "--start snake --players 4 --mode local --autoplay" "wait-visible armatureLayer 600
wait 0.5
screenshot @"
    shot ride "$size" "--start snake --players 4 --mode local --autoplay" "wait-visible armatureLayer 600
wait 1.05
screenshot @"
    shot goal "$size" "--start ludo --players 4 --mode ai --autoplay" "wait-visible goalArmature 3000
wait 0.3
screenshot @"
    shot wait "$size" "--start ludo --players 4 --mode online" "wait 1
screenshot @"
    shot ring "$size" "--start ludo --players 2 --mode online" "wait-visible timeLimitedCover1Sprite 10
wait 10
screenshot @"
    shot exit "$size" "--start ludo --players 2 --mode ai" "wait 1.5
tap backControl
wait 1
screenshot @"
done
