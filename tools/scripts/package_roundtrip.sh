#!/usr/bin/env bash
# The Debian package from end to end, as a player's machine sees it: builds the
# .deb (preset "package"), checks it with lintian, installs it with apt-get,
# checks the installed desktop entry and AppStream metainfo, runs the installed
# game headless from an empty folder with an environment that names nothing of
# the source tree, and removes the package again. Needs root (test.sh runs it
# only then). Prints the validators' output; exits non-zero on any error.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/scripts/packages.sh

if [ "$(id -u)" -ne 0 ]; then
  echo "package_roundtrip: needs root (apt-get install); skipped" >&2
  exit 0
fi
if dpkg-query -W -f='${Status}' brackenfold 2>/dev/null | grep -q "install ok installed"; then
  echo "package_roundtrip: brackenfold is installed on this machine already; left alone, skipped" >&2
  exit 0
fi
ensure_packages "${BRACKENFOLD_BUILD_PACKAGES[@]}" dpkg-dev file appstream desktop-file-utils lintian

source_tree="$(pwd)"
cmake --preset package >/dev/null
cmake --build --preset package
rm -f build/package/brackenfold_*.deb
(cd build/package && cpack -G DEB >/dev/null)
deb="$(ls build/package/brackenfold_*.deb)"
echo "package_roundtrip: built $deb"

echo "== lintian $deb"
lintian --fail-on error "$deb" 2> >(grep -v "running with root privileges" >&2)

work="$(mktemp -d /tmp/brackenfold-package-XXXXXX)"
cleanup() {
  apt-get remove -y -qq --purge brackenfold >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

echo "== apt-get install ./$(basename "$deb")"
(cd build/package && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$(basename "$deb")" >/dev/null)

echo "== desktop-file-validate /usr/share/applications/net.brackenfold.brackenfold.desktop"
desktop-file-validate /usr/share/applications/net.brackenfold.brackenfold.desktop
echo "== appstreamcli validate /usr/share/metainfo/net.brackenfold.brackenfold.metainfo.xml"
appstreamcli validate --no-net /usr/share/metainfo/net.brackenfold.brackenfold.metainfo.xml

if grep -q --fixed-strings "$source_tree" /usr/games/brackenfold; then
  echo "package_roundtrip: the installed program names the source tree $source_tree" >&2
  exit 1
fi

echo "== brackenfold --headless --fast --frames 600 --screenshot x.png (in $work)"
(cd "$work" && env -i HOME="$work" PATH=/usr/games:/usr/bin:/bin SDL_AUDIODRIVER=dummy \
  brackenfold --headless --fast --frames 600 --screenshot x.png > run.log 2>&1) || {
  cat "$work/run.log" >&2
  echo "package_roundtrip: the installed game failed" >&2
  exit 1
}
if [ "$(head -c 8 "$work/x.png" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
  echo "package_roundtrip: no PNG screenshot written" >&2
  exit 1
fi
echo "package_roundtrip: the installed game ran 600 frames and wrote $(stat -c %s "$work/x.png") bytes of PNG"
if [ -n "${BRACKENFOLD_PACKAGE_SHOT:-}" ]; then cp "$work/x.png" "$BRACKENFOLD_PACKAGE_SHOT"; fi

echo "== apt-get remove --purge brackenfold"
apt-get remove -y -qq --purge brackenfold >/dev/null
if [ -e /usr/games/brackenfold ] || [ -e /usr/share/brackenfold ]; then
  echo "package_roundtrip: files left after removal" >&2
  exit 1
fi
echo "package_roundtrip: passed"
