"""Game screen backgrounds "GameBG_<theme>.jpg" (720 x 1280): a calm theme gradient, a
soft light behind the board in the middle and a faint theme pattern (clover, waves,
dots, stars). Panels sit at the top and bottom, so the pattern stays quiet everywhere."""
import math
import random

import canvas as cv
from canvas import Canvas
import palette as P

FOLDER = "Main"


def _clover(ctx, x, y, r, a):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(a)
    for i in range(3):
        b = i * 2 * math.pi / 3
        cv.circle(ctx, math.cos(b) * r * 0.55, math.sin(b) * r * 0.55, r * 0.5)
    ctx.restore()


def _heart(ctx, x, y, r, a):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(a)
    s = r / 14.0
    ctx.move_to(0, 12 * s)
    ctx.curve_to(-20 * s, 0, -12 * s, -16 * s, 0, -6 * s)
    ctx.curve_to(12 * s, -16 * s, 20 * s, 0, 0, 12 * s)
    ctx.close_path()
    ctx.restore()


def background(theme):
    t = P.THEMES[theme]
    w, h = P.SIZE["background"]
    c = Canvas(w, h, 1)
    ctx = c.ctx
    ctx.rectangle(0, 0, w, h)
    cv.linear(ctx, 0, 0, 0, h, [(0, t["bg"][0]), (1, t["bg"][1])])
    ctx.fill()
    rng = random.Random(1000 + theme)
    motif, alpha = t["motif"], t["motif_alpha"]
    pattern = t["pattern"]
    if pattern == "clover":
        for row in range(0, 18):
            for col in range(0, 8):
                x = col * 100 + (50 if row % 2 else 0) + rng.uniform(-8, 8)
                y = row * 78 + rng.uniform(-8, 8)
                _clover(ctx, x, y, rng.uniform(9, 14), rng.uniform(0, math.pi))
        cv.set_color(ctx, motif, alpha)
        ctx.fill()
    elif pattern == "waves":
        for row in range(0, 34):
            y0 = row * 40 + 10
            ctx.move_to(-10, y0)
            for x in range(-10, w + 20, 10):
                ctx.line_to(x, y0 + 7 * math.sin((x + row * 37) / 46.0))
            ctx.set_line_width(3.0 if row % 3 == 0 else 1.6)
            cv.set_color(ctx, motif, alpha * (1.0 if row % 3 == 0 else 0.7))
            ctx.stroke()
    elif pattern == "dots":
        for row in range(0, 28):
            for col in range(0, 12):
                x = col * 64 + (32 if row % 2 else 0)
                y = row * 48
                if (row + col) % 5 == 0:
                    _heart(ctx, x, y, 9, rng.uniform(-0.4, 0.4))
                else:
                    cv.circle(ctx, x, y, 6)
        cv.set_color(ctx, motif, alpha)
        ctx.fill()
    else:
        for _ in range(260):
            x, y = rng.uniform(0, w), rng.uniform(0, h)
            r = rng.choice((0.8, 1.0, 1.2, 1.6, 2.0))
            cv.circle(ctx, x, y, r)
            cv.set_color(ctx, "#FFFFFF" if rng.random() < 0.6 else motif, rng.uniform(0.25, 0.7))
            ctx.fill()
        for _ in range(26):
            x, y = rng.uniform(0, w), rng.uniform(0, h)
            r = rng.uniform(5, 9)
            cv.star(ctx, x, y, r, r * 0.28, points=4, angle=-90)
            cv.set_color(ctx, motif, rng.uniform(0.35, 0.6))
            ctx.fill()
    # soft light behind the board, and a gentle vignette
    ctx.rectangle(0, 0, w, h)
    cv.radial(ctx, w / 2, h / 2, 40, w / 2, h / 2, 560,
              [(0, "#FFFFFF", 0.22 if theme != 4 else 0.10), (1, "#FFFFFF", 0.0)])
    ctx.fill()
    ctx.rectangle(0, 0, w, h)
    cv.radial(ctx, w / 2, h / 2, 500, w / 2, h / 2, 900, [(0, "#000000", 0.0), (1, "#000000", 0.18)])
    ctx.fill()
    return c.image().convert("RGB")


def generate():
    for theme in P.THEMES:
        cv.save(background(theme), FOLDER, f"GameBG_{theme}.jpg")
