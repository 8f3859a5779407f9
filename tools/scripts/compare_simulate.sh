#!/usr/bin/env bash
# Compares --simulate summaries with recorded ones, apart from "frames" and
# "matches_per_second" (which depend on the machine and on how matches are played).
#   tools/scripts/compare_simulate.sh BASELINE_DIR [BINARY] [extra options, e.g. --rules-only]
# BASELINE_DIR holds sim_<game>_<players>_<mode>.json, made with
#   brackenfold --simulate 20 --game G --players P --mode M --seed 11
# Prints one line per file and exits 1 when any differs.
set -euo pipefail
baseline="${1:?usage: compare_simulate.sh BASELINE_DIR [BINARY] [options]}"
binary="${2:-build/dev/app/brackenfold}"
shift $(( $# >= 2 ? 2 : 1 ))
strip() { sed -E 's/"frames":[0-9]+,?//; s/"matches_per_second":[0-9.]+,?//'; }
status=0
for file in "$baseline"/sim_*_*_*.json; do
  name="$(basename "$file" .json)"
  IFS=_ read -r _ game players mode <<<"$name"
  got="$("$binary" --simulate 20 --game "$game" --players "$players" --mode "$mode" --seed 11 "$@" 2>/dev/null || true)"
  if [[ "$(strip <"$file")" == "$(strip <<<"$got")" ]]; then
    echo "same     $name"
  else
    echo "DIFFERS  $name"
    diff <(strip <"$file" | tr ',' '\n') <(strip <<<"$got" | tr ',' '\n') | head -20 || true
    status=1
  fi
done
exit $status
