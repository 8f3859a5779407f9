#!/usr/bin/env bash
# Screenshots of every screen at the four phone shapes the art is checked on,
# written by the desktop program headless on the fast clock:
#
#   720x1280 (the design size, 1x pictures), 1080x1800, 1080x2340, 1440x3200 (2x pictures)
#
#   splash login guest guest_nations menu settings          the way in (a first start)
#   setup_players setup_colour setup_local setup_online_players setup_room search search_found
#   shop                                                     the theme shop (30 wins, gold to spend)
#   ludo2 ludo4 snake2 snake4 kick goal ring wait result     the game screens
#
# usage: tools/screenshots/all_screens.sh [BINARY] [OUT_DIR]
#   BINARY   default build/dev/app/brackenfold (it finds the build's 2x pictures itself)
#   OUT_DIR  default build/screenshots/all; never inside the source tree's tracked files
# Each picture is OUT_DIR/<width>x<height>/<name>.png. Set SEED to vary the matches,
# SIZES to pick shapes.
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tools/scripts/packages.sh"
ensure_packages sqlite3  # writes the played profile of the later screens
bin=${1:-$root/build/dev/app/brackenfold}
out=${2:-$root/build/screenshots/all}
seed=${SEED:-11}
sizes=${SIZES:-"720x1280 1080x1800 1080x2340 1440x3200"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

# A stored profile that has been played: a guest, gold for the rooms, every theme unlocked.
prime() {
    mkdir -p "$1"
    sqlite3 "$1/settings.sqlite" "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value, type TEXT NOT NULL);
INSERT OR REPLACE INTO settings VALUES ('createGuest', 1, 'integer'), ('name', 'Zoë', 'text'),
 ('head', 'AvatarHead_3.png', 'text'), ('nationId', 7, 'integer'), ('gold', 25000, 'integer'),
 ('winNum', 30, 'integer'), ('mode', 1, 'integer');"
}

# run SIZE NAME PRIMED "START OPTIONS" "SCRIPT" — "@name" in the script is the picture of that name.
run() {
    size=$1 name=$2 primed=$3 start=$4 body=$5
    dir="$out/$size" data="$work/$size-$name"
    mkdir -p "$dir"
    [ "$primed" = primed ] && prime "$data"
    printf '%s\n' "$body" | sed "s|@\([a-z_0-9]*\)|$dir/\1.png|g" > "$work/$size-$name.script"
    # shellcheck disable=SC2086
    if ! "$bin" --headless --fast --seed "$seed" --size "$size" --data-dir "$data" $start \
            --script "$work/$size-$name.script" > "$work/$size-$name.log" 2>&1; then
        echo "all_screens.sh: $name at $size failed:" >&2
        grep "script:" "$work/$size-$name.log" | tail -3 >&2
        return 1
    fi
    grep -c "has no 2x picture" "$work/$size-$name.log" | sed "s|^|$size $name: pictures without a 2x twin: |" | grep -v ': 0$' || true
}

shots() {
    size=$1
    run "$size" first fresh "" 'wait 0.4
screenshot @splash
wait-visible loginAsControl 10
wait-timeline loginAsControl TlLoginIn
screenshot @login
tap loginAsControl
wait-timeline continueControl TlGuestProfileIn
type nameEditBox "Zoë\n"
tap chooseHeadControl
wait 0.2
screenshot @guest
tap showNationListControl
wait 0.5
screenshot @guest_nations
tap nationTableView/chooseCountryControl
wait 0.3
tap continueControl
wait-visible playVsAIControl 5
wait-timeline playVsAIControl TlLudoIn
screenshot @menu
tap settingsControl
wait 0.6
screenshot @settings'
    run "$size" vsai primed "" 'wait-visible playVsAIControl 10
wait-timeline playVsAIControl TlLudoIn 5
tap playVsAIControl
wait-visible select4PlayersControl 5
wait-timeline select4PlayersControl TlSelectPlayersAIIn 5
screenshot @setup_players
tap playControl
wait-visible selectColor2Control 5
wait-timeline selectColor2Control TlSelectColorIn 5
screenshot @setup_colour'
    run "$size" local primed "" 'wait-visible playLocalMultiControl 10
wait-timeline playVsAIControl TlLudoIn 5
tap playLocalMultiControl
wait 1.2
screenshot @setup_local'
    run "$size" online primed "" 'wait-visible onLineMultiControl 10
wait-timeline playVsAIControl TlLudoIn 5
tap onLineMultiControl
wait-timeline select2PlayersControl TlSelectPlayersAIIn
tap select4PlayersControl
wait 0.3
screenshot @setup_online_players
tap playControl
wait 1
tap playControl
wait-timeline room4P1Control TlSelectRoom4pIn
screenshot @setup_room
tap room4P1Control
wait 1.5
screenshot @search
wait 5
screenshot @search_found'
    run "$size" shop primed "" 'wait-visible gameThemesControl 10
wait-timeline playVsAIControl TlLudoIn 5
tap gameThemesControl
wait 1.2
screenshot @shop'
    run "$size" ludo2 fresh "--start ludo --players 2 --mode ai --autoplay" 'wait 45
screenshot @ludo2'
    run "$size" ludo4 fresh "--start ludo --players 4 --mode ai --autoplay" 'wait 70
screenshot @ludo4'
    run "$size" snake2 fresh "--start snake --players 2 --mode ai --autoplay" 'wait 30
screenshot @snake2'
    run "$size" snake4 fresh "--start snake --players 4 --mode local --autoplay" 'wait 40
screenshot @snake4'
    run "$size" kick fresh "--start snake --players 4 --mode local --autoplay" 'wait-visible armatureLayer 600
wait 0.5
screenshot @kick'
    run "$size" goal fresh "--start ludo --players 4 --mode ai --autoplay" 'wait-visible goalArmature 3000
wait 0.3
screenshot @goal'
    run "$size" wait fresh "--start ludo --players 4 --mode online" 'wait 1
screenshot @wait'
    run "$size" ring fresh "--start ludo --players 2 --mode online" 'wait-visible timeLimitedCover1Sprite 10
wait 10
screenshot @ring'
    run "$size" result fresh "--start ludo --players 2 --mode ai --autoplay" 'wait-visible backToMenuControl 3000
wait 1.5
screenshot @result'
}

pids=""
for size in $sizes; do
    shots "$size" > "$work/$size.out" 2>&1 &
    pids="$pids $!"
done
status=0
for pid in $pids; do wait "$pid" || status=1; done
cat "$work"/*.out
find "$out" -name '*.png' | sort
exit $status
