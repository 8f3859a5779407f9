#!/bin/sh
# Encrypts asset files for builds that ship with "useEncImage" set: AES-256-CBC with the
# build's asset key (its 12 characters followed by 20 zero bytes), a zero vector, and
# zero bytes appended to fill the last 16-byte block. No header, no padding block: the
# game's file reader decrypts in place and text reads end at the first zero byte.
#
#   tools/encrypt/encrypt_assets.sh [--key KEY | --build-dir DIR] [--decrypt] [-o OUTDIR] FILE...
#
# The key: --key, else FROND_ASSET_KEY from DIR/CMakeCache.txt, else the default in
# engine/CMakeLists.txt. Without -o each file is replaced; with -o the results go to
# OUTDIR under their own names. --decrypt reverses it (the zero filler stays).
# Encrypt each file once only: an encrypted file looks like any other.
set -eu

usage() { sed -n '2,14s/^# \{0,1\}//p' "$0" >&2; exit 2; }

here=$(cd "$(dirname "$0")/../.." && pwd)
key=""
build_dir=""
out_dir=""
mode="-e"
while [ $# -gt 0 ]; do
  case "$1" in
    --key) [ $# -ge 2 ] || usage; key=$2; shift 2 ;;
    --build-dir) [ $# -ge 2 ] || usage; build_dir=$2; shift 2 ;;
    --decrypt) mode="-d"; shift ;;
    -o) [ $# -ge 2 ] || usage; out_dir=$2; shift 2 ;;
    -h|--help) usage ;;
    --) shift; break ;;
    -*) echo "encrypt_assets: unknown option $1" >&2; usage ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || usage
command -v openssl >/dev/null || { echo "encrypt_assets: openssl is needed (apt-get install openssl)" >&2; exit 1; }

if [ -z "$key" ] && [ -n "$build_dir" ]; then
  [ -f "$build_dir/CMakeCache.txt" ] || { echo "encrypt_assets: no CMakeCache.txt in $build_dir" >&2; exit 1; }
  key=$(sed -n 's/^FROND_ASSET_KEY:STRING=//p' "$build_dir/CMakeCache.txt")
fi
if [ -z "$key" ]; then
  key=$(sed -n 's/^set(FROND_ASSET_KEY "\([^"]*\)".*/\1/p' "$here/engine/CMakeLists.txt")
fi
if [ "$(printf '%s' "$key" | wc -c)" -ne 12 ] || printf '%s' "$key" | LC_ALL=C grep -q '[^ -~]'; then
  echo "encrypt_assets: the key must be 12 printable ASCII characters" >&2
  exit 1
fi
key_hex="$(printf '%s' "$key" | od -An -tx1 | tr -d ' \n')0000000000000000000000000000000000000000"
iv_hex=00000000000000000000000000000000

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -z "$out_dir" ] || mkdir -p "$out_dir"
for file in "$@"; do
  [ -f "$file" ] || { echo "encrypt_assets: $file is not a file" >&2; exit 1; }
  cp "$file" "$work/plain"
  size=$(wc -c < "$work/plain")
  rest=$((size % 16))
  if [ "$rest" -ne 0 ]; then
    if [ "$mode" = "-d" ]; then
      echo "encrypt_assets: $file is $size bytes, not whole blocks: not an encrypted asset" >&2
      exit 1
    fi
    head -c $((16 - rest)) /dev/zero >> "$work/plain"
  fi
  openssl enc -aes-256-cbc "$mode" -nopad -K "$key_hex" -iv "$iv_hex" -in "$work/plain" -out "$work/done"
  target=$file
  [ -z "$out_dir" ] || target="$out_dir/$(basename "$file")"
  cp "$work/done" "$target"
done
