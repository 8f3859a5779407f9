"""The desktop program's icon at the sizes a Linux desktop asks for (16 to 512
pixels): the window's icon and the installed hicolor icons. Deterministic: the same
files on every run.

    /usr/bin/python3 tools/art/desktop_icons.py [ASSET_FOLDER]

Writes ASSET_FOLDER/icons/brackenfold_<N>.png (ASSET_FOLDER defaults to the
repository's assets/).
"""

import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from palette import BOARD, SEAT  # noqa: E402

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
MASTER = 1024  # drawn once at this size, then scaled down


def hex_rgba(colour, alpha=255):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4)) + (alpha,)


def draw_icon():
    """A rounded board in the four seat colours with a white die in the middle."""
    s = MASTER
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    margin, radius = s * 0.04, s * 0.2
    d.rounded_rectangle([margin, margin, s - margin, s - margin], radius, fill=hex_rgba(BOARD["frame_rim"]))
    inner = s * 0.09
    d.rounded_rectangle([inner, inner, s - inner, s - inner], radius * 0.75, fill=hex_rgba(BOARD["frame"]))
    # The four bases in the corners, in seat order (clockwise from the bottom left).
    corners = [(0, 1), (0, 0), (1, 0), (1, 1)]
    base = s * 0.3
    for seat, (cx, cy) in zip(SEAT, corners):
        x0 = inner + s * 0.03 + cx * (s - 2 * inner - 2 * s * 0.03 - base)
        y0 = inner + s * 0.03 + cy * (s - 2 * inner - 2 * s * 0.03 - base)
        d.rounded_rectangle([x0, y0, x0 + base, y0 + base], s * 0.06, fill=hex_rgba(seat["base"]),
                            outline=hex_rgba(seat["dark"]), width=int(s * 0.012))
        pad = base * 0.28
        d.ellipse([x0 + pad, y0 + pad, x0 + base - pad, y0 + base - pad], fill=hex_rgba("#FFFFFF"))
    # The die.
    die, c = s * 0.36, s / 2
    d.rounded_rectangle([c - die / 2, c - die / 2, c + die / 2, c + die / 2], s * 0.06, fill=hex_rgba("#FFFFFF"),
                        outline=hex_rgba(BOARD["gold_dark"]), width=int(s * 0.016))
    pip = s * 0.035
    for px, py in [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)]:
        x, y = c + px * die * 0.26, c + py * die * 0.26
        d.ellipse([x - pip, y - pip, x + pip, y + pip], fill=hex_rgba("#2B2233"))
    return img


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    os.makedirs(os.path.join(root, "icons"), exist_ok=True)
    master = draw_icon()
    for n in ICON_SIZES:
        master.resize((n, n), Image.LANCZOS).save(os.path.join(root, "icons", f"brackenfold_{n}.png"), optimize=True)


if __name__ == "__main__":
    main()
