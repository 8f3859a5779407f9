#!/usr/bin/env bash
# Ships the game's display font: Comfortaa Bold (SIL OFL 1.1, Debian package
# fonts-comfortaa) copied unmodified under the file name the game loads,
# assets/Fonts/Dirty Headline.ttf, with its licence beside it. Then checks that
# the font covers every character of the names in assets/data/*.csv.
# Same package version in, same bytes out.
set -euo pipefail

top=$(cd "$(dirname "$0")/../.." && pwd)
pkg=fonts-comfortaa
src=/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
doc=/usr/share/doc/$pkg
dest_dir=$top/assets/Fonts

source "$top/tools/scripts/packages.sh"
ensure_packages "$pkg" fontconfig

mkdir -p "$dest_dir"
cp "$src" "$dest_dir/Dirty Headline.ttf"

# The OFL asks that the copyright notice and licence travel with every copy.
{
  echo "Fonts/Dirty Headline.ttf is Comfortaa Bold by Johan Aakerlund, unmodified,"
  echo "from the Debian package $pkg $(dpkg-query -W -f='${Version}' "$pkg"), renamed only."
  echo "Licensed under the SIL Open Font License 1.1; \"Comfortaa\" is a Reserved Font Name."
  echo
  echo "==== $doc/copyright ===="
  cat "$doc/copyright"
  echo
  echo "==== $doc/OFL.txt ===="
  zcat "$doc/OFL.txt.gz"
} > "$dest_dir/LICENSE-Comfortaa.txt"

/usr/bin/python3 "$top/tools/fonts/check_coverage.py" "$dest_dir/Dirty Headline.ttf" "$top"/assets/data/*.csv
