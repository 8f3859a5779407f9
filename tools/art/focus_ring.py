"""The keyboard focus ring of the game screen: a white ring with a gold rim drawn
around the offered pawn the arrow keys point at (the desktop program's keys). It
reads on every board theme and beside every seat colour.

Drawn at the size shown (design pixels), centred on the pawn's 48 x 64 view."""
import math

import canvas as cv
from canvas import Canvas
import palette as P

FOLDER = "game"
SIZE = 84


def ring():
    c = Canvas(SIZE, SIZE, 3)
    ctx = c.ctx
    r = SIZE / 2
    ctx.arc(r, r, r - 5, 0, 2 * math.pi)
    ctx.set_line_width(8)
    cv.set_color(ctx, P.BOARD["gold_dark"])
    ctx.stroke()
    ctx.arc(r, r, r - 5, 0, 2 * math.pi)
    ctx.set_line_width(4.5)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke()
    return c.image()


def generate():
    cv.save(ring(), FOLDER, "FocusRing.png")
