#!/bin/sh
# Builds and runs the libFuzzer targets of the data code with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (outside the default build):
#
#   tools/fuzz/run_data_fuzz.sh TARGET [SECONDS] [extra libFuzzer options...]
#
# TARGET is properties, csv, json, ungzip, decrypt, settings, script, or all (one after another). SECONDS
# (default 60) is each target's run time. The targets run with -jobs=1 -workers=1, so one
# core is used. Builds, corpora and logs live in build/fuzz-data/ (FUZZ_BUILD_DIR); the
# sources are this checkout (FUZZ_SOURCE_DIR overrides). A crash leaves its input in
# build/fuzz-data/<target>/artifacts/; replay it with  build/fuzz-data/fuzz_<target> <file>
set -eu

here=$(cd "$(dirname "$0")/../.." && pwd)
src=${FUZZ_SOURCE_DIR:-$here}
build=${FUZZ_BUILD_DIR:-$here/build/fuzz-data}
[ $# -ge 1 ] || { sed -n '2,12s/^# \{0,1\}//p' "$0" >&2; exit 2; }
target=$1
seconds=${2:-60}
shift
[ $# -gt 0 ] && shift
case "$target" in
  properties|csv|json|ungzip|decrypt|settings|script|all) ;;
  *) echo "run_data_fuzz: unknown target $target" >&2; exit 2 ;;
esac

. "$here/tools/fuzz/fuzz_lib.sh"
require_libfuzzer run_data_fuzz
build_fuzz_engine "$src" "$build"

# The data code itself, compiled the same way into one archive (only the files it needs,
# so unfinished screens elsewhere in Classes/ cannot stop the build), with the asset
# decryption the game plugs into the engine's file reader (keyed as the build keys it).
mkdir -p "$build/objects"
objects=""
asset_key="$(sed -n 's/^FROND_ASSET_KEY:STRING=//p' "$build/cmake/CMakeCache.txt")"
for file in "$src"/Classes/Util/*.cpp "$src"/Classes/Data/*.cpp "$src"/Classes/Model/*.cpp \
            "$src"/Classes/Service/PropertiesService.cpp "$src"/Classes/Service/JniService.cpp \
            "$src"/Classes/Service/Bridge/*.cpp "$src"/engine-additions/FileUtilsDecryption.cpp; do
  object="$build/objects/$(echo "${file#$src/}" | tr '/' '_').o"
  if [ ! -f "$object" ] || [ "$file" -nt "$object" ]; then
    clang++ -std=c++20 -g -O1 -fno-omit-frame-pointer $FUZZ_SANITIZE -I"$src" -I"$src/Classes" \
      -DFROND_ASSET_KEY="\"$asset_key\"" -c "$file" -o "$object"
  fi
  objects="$objects $object"
done
rm -f "$build/libdata.a"
ar rcs "$build/libdata.a" $objects

link() {
  link_fuzz_target "$src" "$build/fuzz_$1" "$src/tests/fuzz/data/fuzz_$1.cpp" \
    "$build/libdata.a" "$build/cmake/engine/libfrond.a"
}

seed() {  # seed TARGET FILE...: copies each file into the corpus once
  corpus="$build/$1/corpus"
  shift
  for file in "$@"; do
    [ -f "$file" ] && cp "$file" "$corpus/seed-$(cksum < "$file" | cut -d' ' -f1)"
  done
  return 0
}

run() {
  name=$1
  shift
  dir="$build/$name"
  mkdir -p "$dir/corpus" "$dir/artifacts" "$dir/seeds"
  link "$name"
  case "$name" in
    properties) seed properties "$src/assets/property_game.properties" "$src"/tests/fixtures/properties/*; max=12000 ;;
    csv) seed csv "$src"/assets/data/*.csv "$src"/tests/fixtures/data/profile/*.csv; max=8192 ;;
    # Up to 4 MiB, so that nesting and sheer size are both in reach.
    json) seed json "$src"/tests/fuzz/data/corpus/json/*; max=4194304 ;;
    settings)
      printf '\000\001\000\000\000\000\000\000\000' > "$dir/seeds/integer"
      printf '\003 -12 ' > "$dir/seeds/text-number"
      printf '\003TRUE' > "$dir/seeds/text-bool"
      printf '\001\000\000\000\000\000\000\340\077' > "$dir/seeds/real"
      seed settings "$dir"/seeds/*
      max=256 ;;
    script)
      printf 'tap okButton\nwait 0.5\nexpect-text title "Tapped 1" # after one tap\n' > "$dir/seeds/tap"
      printf 'drag panel/list 0 -120 0.3\ntype nameBox "Ann \\"Lee\\"\\n"\nwait-timeline root TlIn 2\n' > "$dir/seeds/drag"
      printf 'wait-visible dialog\nwait-hidden dialog 3\nexpect-visible a/b/c\nexpect-hidden x\nscreenshot out.png\nlog "done"\n' \
        > "$dir/seeds/waits"
      seed script "$dir"/seeds/*
      max=8192 ;;
    ungzip)
      for file in "$src"/assets/data/*.csv "$src"/tests/fuzz/data/corpus/json/*; do
        gzip -9 -c "$file" > "$dir/seeds/$(basename "$file").gz"
        /usr/bin/python3 -c 'import sys, zlib; sys.stdout.buffer.write(zlib.compress(open(sys.argv[1], "rb").read()))' \
          "$file" > "$dir/seeds/$(basename "$file").z"
      done
      seed ungzip "$dir"/seeds/* "$src"/tests/fuzz/data/corpus/json/roster.json
      max=20000 ;;
    decrypt)
      for selector in 0 1 3 8; do
        { printf "\\$(printf '%03o' "$selector")"; cat "$src/tests/fixtures/data/encrypted/pawn_sample.png"; } \
          > "$dir/seeds/png-$selector"
        { printf "\\$(printf '%03o' "$selector")"; cat "$src/tests/fixtures/properties/encrypted.properties"; } \
          > "$dir/seeds/properties-$selector"
      done
      seed decrypt "$dir"/seeds/*
      max=4096 ;;
  esac
  dict=""
  [ "$name" = json ] && dict="-dict=$src/tests/fuzz/data/json.dict"
  echo "== fuzz_$name: $seconds s"
  (
    cd "$dir"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$src/tests/fuzz/data/ubsan.supp"
    "$build/fuzz_$name" -max_total_time="$seconds" -max_len="$max" -timeout=10 -rss_limit_mb=2048 \
      -jobs=1 -workers=1 $dict -artifact_prefix="$dir/artifacts/" "$@" corpus
  )
  status=$?
  grep -E '^#[0-9]+ +DONE|^Done |ERROR|SUMMARY' "$dir/fuzz-0.log" || tail -n 20 "$dir/fuzz-0.log"
  return $status
}

if [ "$target" = all ]; then
  for name in properties csv json ungzip decrypt settings script; do run "$name" "$@"; done
else
  run "$target" "$@"
fi
