"""Checks that a font covers every character of the given text tables.

Usage: check_coverage.py FONT.ttf TABLE.csv...

The font's character set comes from fontconfig (`fc-query --format '%{charset}'`,
a list of hexadecimal code points and ranges). Every character of every cell
(headers included) must be in it; the separators ';', CR and LF are skipped.
Exit status 1 names each missing character and the first cell that uses it.
"""
import subprocess
import sys


def font_charset(font_path):
    out = subprocess.run(["fc-query", "--format", "%{charset}", font_path],
                         check=True, capture_output=True, text=True).stdout
    covered = set()
    for item in out.split():
        low, _, high = item.partition("-")
        covered.update(range(int(low, 16), int(high or low, 16) + 1))
    return covered


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    covered = font_charset(argv[1])
    missing = {}
    chars_seen = 0
    for path in argv[2:]:
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
        for line_no, line in enumerate(text.replace("\n", "").split("\r"), 1):
            for cell in line.split(";"):
                for ch in cell:
                    chars_seen += 1
                    if ord(ch) not in covered:
                        missing.setdefault(ch, f"{path}:{line_no}: {cell!r}")
    for ch, where in sorted(missing.items()):
        print(f"check_coverage: U+{ord(ch):04X} {ch!r} not in font, used at {where}")
    if missing:
        return 1
    print(f"check_coverage: {len(argv) - 2} tables, {chars_seen} characters, all covered by {argv[1]}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
