"""The docs picture of the four seats' pawns: docs/pictures/seats.png.

Builds pawns exactly as the game draws them (frame, pointer, the ball at the pawn
view's scale, the Ludo board's 0.9 and a crowded square's layout: up to three
columns 20 points apart, scale 1 - 0.15 (n - 1) down to 0.55) from the pictures in
assets/ui, on plain board squares: one pawn of every seat side by side, a square
holding one pawn of each seat, and two squares of two. The strip is shown plain and
as seen with protanopia and deuteranopia (colour_vision.py, Machado et al. 2009),
enlarged twice. Run after generate.sh:

    /usr/bin/python3 tools/art/docs_seats.py"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "boards"))

from PIL import Image, ImageDraw, ImageFont  # noqa: E402

import canvas as cv  # noqa: E402
import colour_vision as vision  # noqa: E402
import pawns  # noqa: E402

OUT = os.path.join(cv.ROOT, "docs", "pictures", "seats.png")
FONT = os.path.join(cv.ROOT, "assets", "Fonts", "Dirty Headline.ttf")
SQUARE = 46         # a Ludo square, design points
LUDO_VIEW = 0.9     # the pawn view's scale on the Ludo board
ZOOM = 2
BALL = (1, 1)       # theme 1, skin 1: every seat with the same skin, as in local play


def picture(name):
    return Image.open(os.path.join(cv.UI, name)).convert("RGBA")


def pawn(ci, scale):
    """One pawn of colour `ci` at `scale` (view scale times layout scale), on a transparent canvas."""
    frame = picture(f"pawn/LudoPawnFrame_0_{ci}.png")
    pointer = picture(f"pawn/LudoPawnPointer_0_{ci}.png")
    ball = picture(f"pawn/LudoPawn_{BALL[0]}_{BALL[1]}.png")
    s = ZOOM * 4  # compose large, then reduce once
    w, h = frame.size
    big = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    for layer in (frame, pointer):
        big.alpha_composite(layer.resize((w * s, h * s), Image.BICUBIC))
    bw = round(ball.width * s * pawns.BALL_SCALE)
    b = ball.resize((bw, bw), Image.BICUBIC)
    big.alpha_composite(b, (w * s // 2 - bw // 2, h * s // 2 - bw // 2))
    size = (max(1, round(w * ZOOM * scale)), max(1, round(h * ZOOM * scale)))
    return cv.downscale(big, size)


def layout(n):
    """Offsets (dx, dy up) and scale of n pawns on one square, as the board lays them out."""
    cols = min(n, 3)
    rows = (n - 1) // 3 + 1
    xs = {1: [0], 2: [-10, 10], 3: [-10, 0, 10]}[cols]
    ys = {1: [0], 2: [10, -10], 3: [10, 0, -10]}[rows]
    scale = min(1.0, max(0.55, 1.0 - 0.15 * (n - 1)))
    return [(xs[k % cols], ys[k // cols]) for k in range(n)], scale


def board_strip():
    plain = picture("board/Board_Ludo_Grid_Plain.png")
    groups = [[0], [1], [2], [3], None, [0, 1, 2, 3], None, [1, 2], [3, 0]]
    width = len(groups) * SQUARE * ZOOM
    height = 90 * ZOOM
    strip = Image.new("RGBA", (width, height), (235, 221, 194, 255))
    cy = height // 2 + 4 * ZOOM
    for i, group in enumerate(groups):
        x = i * SQUARE * ZOOM
        if group is None:
            continue
        tile = plain.resize((SQUARE * ZOOM, SQUARE * ZOOM), Image.BICUBIC)
        strip.alpha_composite(tile, (x, cy - SQUARE * ZOOM // 2))
        offsets, scale = layout(len(group))
        # drawn from the top row down, so lower pawns come in front, as on the board
        for k in sorted(range(len(group)), key=lambda k: -offsets[k][1]):
            p = pawn(group[k], scale * LUDO_VIEW)
            px = x + SQUARE * ZOOM // 2 + offsets[k][0] * ZOOM - p.width // 2
            py = cy - offsets[k][1] * ZOOM - p.height // 2
            strip.alpha_composite(p, (px, py))
    return strip


def filtered(im, kind):
    if kind == "none":
        return im.copy()
    out = im.copy()
    px = out.load()
    cache = {}
    for j in range(out.height):
        for i in range(out.width):
            r, g, b, a = px[i, j]
            key = (r, g, b)
            if key not in cache:
                sim = vision.simulate((r / 255, g / 255, b / 255), kind)
                cache[key] = tuple(round(v * 255) for v in sim)
            px[i, j] = cache[key] + (a,)
    return out


def main():
    strip = board_strip()
    font = ImageFont.truetype(FONT, 15 * ZOOM)
    label_w = 150 * ZOOM
    rows = [("plain", "none"), ("protanopia", "protanopia"), ("deuteranopia", "deuteranopia")]
    sheet = Image.new("RGBA", (label_w + strip.width + 8 * ZOOM, len(rows) * (strip.height + 6 * ZOOM) + 6 * ZOOM),
                      (255, 248, 234, 255))
    draw = ImageDraw.Draw(sheet)
    for r, (title, kind) in enumerate(rows):
        y = 6 * ZOOM + r * (strip.height + 6 * ZOOM)
        sheet.alpha_composite(filtered(strip, kind), (label_w, y))
        draw.text((10 * ZOOM, y + strip.height // 2), title, font=font, fill=(59, 47, 42, 255), anchor="lm")
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    # 256 colours keep the picture small; the seat colours are a handful of them
    sheet = sheet.convert("RGB").quantize(256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    sheet.info = {}
    sheet.save(OUT, "PNG", optimize=True)
    print(f"{os.path.relpath(OUT, cv.ROOT)}: {sheet.width}x{sheet.height}, {os.path.getsize(OUT)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
