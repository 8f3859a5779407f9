#!/usr/bin/env python3
"""Draws the page's home-screen icons (a die showing five on the page's blue),
icon-192.png and icon-512.png, into the folder given. Python's standard library
only, so the browser build needs nothing more."""

import struct
import sys
import zlib
from pathlib import Path

BLUE = (0x16, 0x32, 0x4A)
IVORY = (0xF3, 0xEA, 0xD2)
RED = (0xC8, 0x3A, 0x32)


def pixel(x, y, size):
    """Colour at the pixel centre (x, y) of a size x size icon."""
    u, v = (x + 0.5) / size, (y + 0.5) / size
    # Rounded square die in the middle 70 %.
    lo, hi, r = 0.15, 0.85, 0.12
    cx, cy = min(max(u, lo + r), hi - r), min(max(v, lo + r), hi - r)
    if (u - cx) ** 2 + (v - cy) ** 2 > r * r:
        return BLUE
    for px, py in ((0.32, 0.32), (0.68, 0.32), (0.5, 0.5), (0.32, 0.68), (0.68, 0.68)):
        if (u - px) ** 2 + (v - py) ** 2 < 0.065 ** 2:
            return RED
    return IVORY


def png(size):
    rows = b"".join(b"\0" + bytes(c for x in range(size) for c in pixel(x, y, size)) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for size in (192, 512):
        (out / f"icon-{size}.png").write_bytes(png(size))


if __name__ == "__main__":
    main()
