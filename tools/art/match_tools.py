"""Pictures of the match's own tools: the round dice-history button of the game
screen (the quit button's cream disc with two small dice and a tally bar), the
small pip-less die faces of the history panel's columns, and the computer-level
icon of the settings strip (a robot head whose antenna lamps count the level).

Drawn at the size shown (design pixels); the layouts are written by
tools/layouts/match_dialogs.py and tools/layouts/menu_layouts.py."""
import math

import canvas as cv
from canvas import Canvas
import palette as P

FOLDER = "game"
MENU = "menu"


def _disc(ctx, cx, cy, r):
    """The cream disc with its lip, as the game screen's quit button."""
    cv.circle(ctx, cx, cy + 4, r)
    cv.set_color(ctx, "#C9B99C")
    ctx.fill()
    cv.circle(ctx, cx, cy, r)
    cv.radial(ctx, cx - 8, cy - 12, 3, cx, cy, r, [(0, "#FFFFFF"), (0.8, "#FBF4E6"), (1, "#EFE3CC")])
    ctx.fill()
    cv.circle(ctx, cx, cy, r - 1)
    ctx.set_line_width(1.4)
    cv.set_color(ctx, "#D9C7A6")
    ctx.stroke()


def _die(ctx, cx, cy, s, angle, pips, face="#FFFFFF", ink=None):
    ink = ink or P.INK
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(angle))
    cv.rounded_rect(ctx, -s / 2, -s / 2, s, s, s * 0.22)
    cv.set_color(ctx, face)
    ctx.fill_preserve()
    ctx.set_line_width(max(1.5, s * 0.07))
    cv.set_color(ctx, ink)
    ctx.stroke()
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
             4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
             6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[pips]
    for (u, v) in spots:
        cv.circle(ctx, u * s * 0.26, v * s * 0.26, s * 0.09)
    cv.set_color(ctx, ink)
    ctx.fill()
    ctx.restore()


def history_button():
    w, h = P.SIZE["back_button"]
    c = Canvas(w, h, 3)
    ctx = c.ctx
    cx, cy, r = w / 2, h / 2 - 3, 33.0
    _disc(ctx, cx, cy, r)
    _die(ctx, cx - 9, cy - 6, 22, -12, 5)
    _die(ctx, cx + 10, cy - 8, 18, 14, 2)
    # tally bars under the dice: "how often"
    for i, bh in enumerate((6, 11, 8, 14)):
        x = cx - 12 + i * 8
        cv.rounded_rect(ctx, x - 2.5, cy + 21 - bh, 5, bh, 2)
        cv.set_color(ctx, ("#E8453C", "#3FA34D", "#F2B705", "#2F6FD6")[i])
        ctx.fill()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 2.5, 2.5, 0.35), img)


def face(value):
    """A small die face heading a column of the history panel."""
    c = Canvas(48, 48, 3)
    _die(c.ctx, 24, 24, 38, 0, value)
    return c.image()


def level_icon():
    """A friendly robot head: the computer player of the settings strip."""
    c = Canvas(104, 104, 3)
    ctx = c.ctx
    cx, cy = 52, 56
    # antenna
    ctx.move_to(cx, cy - 26)
    ctx.line_to(cx, cy - 38)
    ctx.set_line_width(4)
    cv.set_color(ctx, P.INK)
    ctx.stroke()
    cv.circle(ctx, cx, cy - 41, 6)
    cv.set_color(ctx, "#FFB300")
    ctx.fill()
    # head
    cv.rounded_rect(ctx, cx - 30, cy - 26, 60, 50, 14)
    cv.linear(ctx, 0, cy - 26, 0, cy + 24, [(0, "#8FD3FF"), (1, "#3E8FD8")])
    ctx.fill_preserve()
    ctx.set_line_width(3)
    cv.set_color(ctx, P.INK)
    ctx.stroke()
    # eyes and mouth
    for dx in (-12, 12):
        cv.circle(ctx, cx + dx, cy - 6, 7)
        cv.set_color(ctx, "#FFFFFF")
        ctx.fill()
        cv.circle(ctx, cx + dx + 1, cy - 5, 3.4)
        cv.set_color(ctx, P.INK)
        ctx.fill()
    cv.rounded_rect(ctx, cx - 12, cy + 8, 24, 6, 3)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    # ears
    for dx in (-34, 30):
        cv.rounded_rect(ctx, cx + dx, cy - 10, 4, 16, 2)
        cv.set_color(ctx, P.INK)
        ctx.fill()
    return c.image()


def generate():
    cv.save(history_button(), FOLDER, "Button_DiceHistory.png")
    for v in range(1, 7):
        cv.save(face(v), FOLDER, f"History_Face_{v}.png")
    cv.save(level_icon(), MENU, "Menu_Icon_Level.png")
