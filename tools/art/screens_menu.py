"""Pictures of the way into the game: the splash logo, the login screen, the guest
profile dialog and the main menu with its settings panel.

Folders: `logo/` (the splash picture "Logo_Brackenfold.png"), `menu/` (background,
title, bars, game cards, buttons, icons, settings), `login/` (avatar slots, name
field, nation rows and list). Text is set in the game font (assets/Fonts), so the
wordmark matches the labels. Everything is drawn at the size it is shown.

Sections: helpers · background · logo and title · menu bars and switch · game cards ·
buttons and icons · settings · login and profile · generate."""
import math
import os
import random

from PIL import Image, ImageDraw, ImageFont

import canvas as cv
from canvas import Canvas
import palette as P

FONT = os.path.join(cv.ROOT, "assets", "Fonts", "Dirty Headline.ttf")
INK = P.INK
SEAT = [s["base"] for s in P.SEAT]
SEAT_LIGHT = [s["light"] for s in P.SEAT]
SEAT_DARK = [s["dark"] for s in P.SEAT]

# The menu's own colours: a deep friendly blue behind white cards.
BG_TOP, BG_BOTTOM, BG_GLOW = "#4C8DF0", "#5B45C9", "#9CC8FF"
NAVY = "#1F2A66"
CREAM = "#FFF6E4"
BLUE = {"face": "#3D8BF2", "top": "#7DB6FF", "lip": "#2257B8"}

# Nine-slice insets used by the layouts (left = right = top = bottom).
INSETS = {"plate": 24, "tab": 40, "strip": 40, "field": 24, "row": 30, "list": 36, "button": 36}


# ----------------------------------------------------------------------------- helpers
def _shadowed(img, dy=3, blur=3.0, opacity=0.35):
    return cv.over(cv.shadow_layer(img, 0, dy, blur, opacity), img)


def _text_image(text, size, fill, stroke=0, stroke_fill=None, pad=8):
    """The text alone on a transparent picture just big enough for it."""
    font = ImageFont.truetype(FONT, cv.px(size))
    stroke, pad = cv.px(stroke), cv.px(pad)
    probe = ImageDraw.Draw(Image.new("RGBA", (1, 1)))
    box = probe.textbbox((0, 0), text, font=font, stroke_width=stroke)
    w, h = box[2] - box[0] + 2 * pad, box[3] - box[1] + 2 * pad
    im = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(im).text((pad - box[0], pad - box[1]), text, font=font, fill=cv.to255(fill),
                            stroke_width=stroke, stroke_fill=cv.to255(stroke_fill or fill))
    return im


def _paste_centred(base, im, cx, cy):
    layer = Image.new("RGBA", base.size, (0, 0, 0, 0))
    cx, cy = cv.px(cx), cv.px(cy)
    layer.paste(im, (int(round(cx - im.width / 2)), int(round(cy - im.height / 2))), im)
    return Image.alpha_composite(base, layer)


def _die(ctx, cx, cy, s, angle, pips, face="#FFFFFF", ink=INK):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(angle))
    cv.rounded_rect(ctx, -s / 2, -s / 2 + s * 0.06, s, s, s * 0.24)
    cv.set_color(ctx, "#D9D2C6")
    ctx.fill()
    cv.rounded_rect(ctx, -s / 2, -s / 2, s, s, s * 0.24)
    cv.radial(ctx, -s * 0.2, -s * 0.25, 1, 0, 0, s * 0.75, [(0, face), (1, "#F1ECE4")])
    ctx.fill()
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
             4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
             6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[pips]
    for (u, v) in spots:
        cv.circle(ctx, u * s * 0.25, v * s * 0.25, s * 0.085)
    cv.set_color(ctx, ink)
    ctx.fill()
    ctx.restore()


def _pawn(ctx, cx, cy, r, color):
    """A small glossy pawn ball with a darker rim."""
    cv.circle(ctx, cx, cy + r * 0.18, r)
    cv.set_color(ctx, cv.darken(color, 0.35), 0.6)
    ctx.fill()
    cv.circle(ctx, cx, cy, r)
    cv.radial(ctx, cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r,
              [(0, cv.lighten(color, 0.55)), (0.55, color), (1, cv.darken(color, 0.22))])
    ctx.fill()
    cv.circle(ctx, cx - r * 0.32, cy - r * 0.36, r * 0.22)
    cv.set_color(ctx, "#FFFFFF", 0.75)
    ctx.fill()


def _nine(w, h, face, border, radius, alpha=1.0, lip=0.0, lip_color=None, shadow=0.3, inner=None):
    c = Canvas(w, h, 3)
    ctx = c.ctx
    x, y, bw, bh = 3.0, 2.0, w - 6.0, h - 7.0 - lip
    if lip:
        cv.rounded_rect(ctx, x, y + lip, bw, bh, radius)
        cv.set_color(ctx, lip_color, alpha)
        ctx.fill()
    cv.rounded_rect(ctx, x, y, bw, bh, radius)
    cv.set_color(ctx, face, alpha)
    ctx.fill_preserve()
    if border:
        ctx.set_line_width(1.6)
        cv.set_color(ctx, border, min(1.0, alpha + 0.2))
        ctx.stroke()
    else:
        ctx.new_path()
    if inner:
        cv.rounded_rect(ctx, x + 5, y + 5, bw - 10, bh - 10, max(2, radius - 5))
        ctx.set_line_width(1.2)
        cv.set_color(ctx, inner, 0.8)
        ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 2, 2.0, shadow), img) if shadow else img


# ----------------------------------------------------------------------------- background
def menu_background():
    w, h = 720, 1280
    c = Canvas(w, h, 1)
    ctx = c.ctx
    cv.linear(ctx, 0, 0, 0, h, [(0, BG_TOP), (1, BG_BOTTOM)])
    ctx.paint()
    cv.radial(ctx, 360, 520, 10, 360, 560, 560, [(0, BG_GLOW, 0.55), (1, BG_GLOW, 0.0)])
    ctx.paint()
    # Rays from behind the game card, very faint.
    ctx.save()
    ctx.translate(360, 540)
    for i in range(16):
        a0 = i * math.pi / 8
        ctx.move_to(0, 0)
        ctx.arc(0, 0, 900, a0, a0 + math.pi / 16)
        ctx.close_path()
    cv.set_color(ctx, "#FFFFFF", 0.045)
    ctx.fill()
    ctx.restore()
    # Scattered toys of the two games: dice, pawns, stars, rings.
    rng = random.Random(1971)
    for _ in range(46):
        x, y = rng.uniform(10, 710), rng.uniform(10, 1270)
        kind = rng.choice(("die", "ring", "star", "dot", "die", "star"))
        s = rng.uniform(18, 40)
        a = rng.uniform(0, 360)
        alpha = rng.uniform(0.06, 0.13)
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(math.radians(a))
        if kind == "die":
            cv.rounded_rect(ctx, -s / 2, -s / 2, s, s, s * 0.25)
            ctx.set_line_width(2.6)
            cv.set_color(ctx, "#FFFFFF", alpha)
            ctx.stroke()
            for (u, v) in ((-1, -1), (1, 1), (0, 0)):
                cv.circle(ctx, u * s * 0.24, v * s * 0.24, s * 0.08)
            cv.set_color(ctx, "#FFFFFF", alpha)
            ctx.fill()
        elif kind == "ring":
            cv.circle(ctx, 0, 0, s / 2)
            ctx.set_line_width(3)
            cv.set_color(ctx, "#FFFFFF", alpha)
            ctx.stroke()
        elif kind == "star":
            cv.star(ctx, 0, 0, s / 2, s / 4.4, 5, round_tips=0.25)
            cv.set_color(ctx, "#FFFFFF", alpha)
            ctx.fill()
        else:
            cv.circle(ctx, 0, 0, s / 4)
            cv.set_color(ctx, "#FFFFFF", alpha)
            ctx.fill()
        ctx.restore()
    # A soft darker floor under the bottom bar.
    cv.linear(ctx, 0, h - 260, 0, h, [(0, "#000000", 0.0), (1, "#1A1250", 0.35)])
    ctx.rectangle(0, h - 260, w, 260)
    ctx.fill()
    return c.image()


# ----------------------------------------------------------------------------- logo and title
def emblem(size=220):
    """Four seat-coloured tiles around a white die: the game's emblem."""
    c = Canvas(size, size, 3)
    ctx = c.ctx
    s = size / 220.0
    ctx.scale(s, s)
    tile, gap, r = 88.0, 8.0, 24.0
    x0 = 110 - tile - gap / 2
    order = [0, 1, 3, 2]  # red top-left, green top-right, blue bottom-left, yellow bottom-right
    for k, seat in enumerate(order):
        tx = x0 + (k % 2) * (tile + gap)
        ty = x0 + (k // 2) * (tile + gap)
        cv.rounded_rect(ctx, tx, ty + 6, tile, tile, r)
        cv.set_color(ctx, SEAT_DARK[seat])
        ctx.fill()
        cv.rounded_rect(ctx, tx, ty, tile, tile, r)
        cv.linear(ctx, 0, ty, 0, ty + tile, [(0, cv.lighten(SEAT[seat], 0.18)), (1, SEAT[seat])])
        ctx.fill()
        cv.rounded_rect(ctx, tx + 8, ty + 6, tile - 16, 20, 10)
        cv.set_color(ctx, "#FFFFFF", 0.22)
        ctx.fill()
        # a pawn in each corner tile, away from the die
        px = tx + (tile * 0.34 if k % 2 == 0 else tile * 0.66)
        py = ty + (tile * 0.36 if k // 2 == 0 else tile * 0.66)
        cv.circle(ctx, px, py, 15)
        cv.set_color(ctx, "#FFFFFF", 0.9)
        ctx.fill()
        _pawn(ctx, px, py, 10, SEAT[seat])
    cv.circle(ctx, 110, 112, 46)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    _die(ctx, 110, 110, 58, -12, 5)
    img = c.image()
    return _shadowed(img, 4, 4.0, 0.35)


def wordmark(size, fill, stroke, stroke_fill, shadow_color=None):
    im = _text_image("Brackenfold", size, fill, stroke, stroke_fill)
    if shadow_color:
        sh = cv.shadow_layer(im, 0, size * 0.08, 1.5, 0.9, cv.rgb(shadow_color))
        im = cv.over(sh, im)
    return im


def logo():
    """The splash picture, on the white backdrop: emblem, wordmark and the two games."""
    w, h = 560, 420
    base = cv.blank(w, h)
    base = _paste_centred(base, emblem(220), w / 2, 122)
    base = _paste_centred(base, wordmark(82, INK, 0, None), w / 2, 288)
    sub = _text_image("LUDO  ·  SNAKES & LADDERS", 26, "#9A7B5E")
    base = _paste_centred(base, sub, w / 2, 362)
    return base


def menu_title():
    w, h = 600, 140
    base = cv.blank(w, h)
    mark = wordmark(84, "#FFFFFF", 5, NAVY, "#1A1250")
    return _paste_centred(base, mark, w / 2, h / 2 - 4)


# ----------------------------------------------------------------------------- bars and switch
def plate():
    return _nine(64, 64, NAVY, None, 20, alpha=0.32, shadow=0)


def avatar_ring():
    size = 124
    c = Canvas(size, size, 3)
    ctx = c.ctx
    cv.circle(ctx, 62, 62, 56)
    ctx.set_line_width(7)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke()
    cv.circle(ctx, 62, 62, 52)
    ctx.set_line_width(1.4)
    cv.set_color(ctx, "#C9D6F5")
    ctx.stroke()
    return _shadowed(c.image(), 3, 2.5, 0.35)


def edit_badge():
    size = 44
    c = Canvas(size, size, 4)
    ctx = c.ctx
    cv.circle(ctx, 22, 22, 18)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    cv.circle(ctx, 22, 22, 15)
    cv.set_color(ctx, "#FFA22E")
    ctx.fill()
    # pencil
    ctx.save()
    ctx.translate(22, 22)
    ctx.rotate(math.radians(45))
    cv.rounded_rect(ctx, -3.2, -10, 6.4, 14, 1.5)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    ctx.move_to(-3.2, 5)
    ctx.line_to(3.2, 5)
    ctx.line_to(0, 10)
    ctx.close_path()
    ctx.fill()
    ctx.restore()
    return _shadowed(c.image(), 1.5, 1.5, 0.35)


def plus_button():
    size = 48
    c = Canvas(size, size, 4)
    ctx = c.ctx
    cv.rounded_rect(ctx, 4, 6, 40, 38, 12)
    cv.set_color(ctx, "#2E8B3C")
    ctx.fill()
    cv.rounded_rect(ctx, 4, 3, 40, 38, 12)
    cv.linear(ctx, 0, 3, 0, 41, [(0, "#7EE08A"), (0.5, "#4CC35A"), (1, "#43B050")])
    ctx.fill()
    ctx.move_to(24, 12)
    ctx.line_to(24, 32)
    ctx.move_to(14, 22)
    ctx.line_to(34, 22)
    ctx.set_line_width(5.5)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke()
    return _shadowed(c.image(), 1.5, 1.5, 0.3)


def tab_track():
    return _nine(96, 88, NAVY, None, 38, alpha=0.35, shadow=0)


def tab_knob():
    c = Canvas(96, 88, 3)
    ctx = c.ctx
    cv.rounded_rect(ctx, 4, 8, 88, 72, 34)
    cv.set_color(ctx, "#D08A0E")
    ctx.fill()
    cv.rounded_rect(ctx, 4, 4, 88, 72, 34)
    cv.linear(ctx, 0, 4, 0, 76, [(0, "#FFE27A"), (0.55, "#FFC928"), (1, "#F9B818")])
    ctx.fill()
    cv.rounded_rect(ctx, 14, 8, 68, 18, 9)
    cv.set_color(ctx, "#FFFFFF", 0.35)
    ctx.fill()
    return _shadowed(c.image(), 2, 2.0, 0.35)


# ----------------------------------------------------------------------------- game cards
CARD_W, CARD_H = 460, 340


def _card_base(ctx, accent):
    cv.rounded_rect(ctx, 8, 14, CARD_W - 16, CARD_H - 24, 38)
    cv.set_color(ctx, cv.darken(accent, 0.25))
    ctx.fill()
    cv.rounded_rect(ctx, 8, 6, CARD_W - 16, CARD_H - 24, 38)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    cv.rounded_rect(ctx, 20, 18, CARD_W - 40, CARD_H - 48, 28)
    cv.linear(ctx, 0, 18, 0, CARD_H - 30, [(0, cv.lighten(accent, 0.75)), (1, cv.lighten(accent, 0.55))])
    ctx.fill()


def ludo_card():
    c = Canvas(CARD_W, CARD_H, 2)
    ctx = c.ctx
    _card_base(ctx, "#F2B233")
    # a miniature board, tilted a little
    ctx.save()
    ctx.translate(CARD_W / 2, CARD_H / 2 - 10)
    ctx.rotate(math.radians(-6))
    n, cell = 15, 15.0
    size = n * cell
    o = -size / 2
    cv.rounded_rect(ctx, o - 8, o - 4, size + 16, size + 16, 14)
    cv.set_color(ctx, "#C9B28A")
    ctx.fill()
    cv.rounded_rect(ctx, o - 8, o - 8, size + 16, size + 16, 14)
    cv.set_color(ctx, "#EBDDC2")
    ctx.fill()
    ctx.rectangle(o, o, size, size)
    cv.set_color(ctx, "#FFF8EA")
    ctx.fill()
    # bases: red bottom-left, green top-left, yellow top-right, blue bottom-right (board picture order)
    corners = {0: (0, 9), 1: (0, 0), 2: (9, 0), 3: (9, 9)}
    for seat, (cx0, cy0) in corners.items():
        x, y = o + cx0 * cell, o + cy0 * cell
        cv.rounded_rect(ctx, x + 1, y + 1, 6 * cell - 2, 6 * cell - 2, 8)
        cv.set_color(ctx, SEAT[seat])
        ctx.fill()
        cv.rounded_rect(ctx, x + cell, y + cell, 4 * cell, 4 * cell, 6)
        cv.set_color(ctx, "#FFFFFF")
        ctx.fill()
        for (u, v) in ((1.6, 1.6), (3.4, 1.6), (1.6, 3.4), (3.4, 3.4)):
            _pawn(ctx, x + u * cell, y + v * cell, 7.5, SEAT[seat])
    # squares of the cross
    for i in range(n):
        for j in range(n):
            in_cross = (6 <= i <= 8) != (6 <= j <= 8)
            if not in_cross:
                continue
            x, y = o + i * cell, o + j * cell
            ctx.rectangle(x + 0.8, y + 0.8, cell - 1.6, cell - 1.6)
            cv.set_color(ctx, "#E2D3B5")
            ctx.set_line_width(0.8)
            ctx.stroke()
    # home columns
    for k in range(1, 6):
        for seat, (i, j) in {0: (k, 7), 1: (7, k), 2: (14 - k, 7), 3: (7, 14 - k)}.items():
            ctx.rectangle(o + i * cell + 0.8, o + j * cell + 0.8, cell - 1.6, cell - 1.6)
            cv.set_color(ctx, SEAT[seat])
            ctx.fill()
    # centre triangles
    cx, cy = 0, 0
    half = 1.5 * cell
    tri = {0: [(-half, -half), (-half, half)], 1: [(-half, -half), (half, -half)],
           2: [(half, -half), (half, half)], 3: [(-half, half), (half, half)]}
    for seat, ((ax, ay), (bx, by)) in tri.items():
        ctx.move_to(cx, cy)
        ctx.line_to(ax, ay)
        ctx.line_to(bx, by)
        ctx.close_path()
        cv.set_color(ctx, SEAT[seat])
        ctx.fill()
    # a few pawns on the track
    for (i, j, seat) in ((2, 6, 0), (8, 3, 1), (12, 8, 2), (6, 12, 3)):
        _pawn(ctx, o + (i + 0.5) * cell, o + (j + 0.5) * cell, 6.5, SEAT[seat])
    ctx.restore()
    _die(ctx, CARD_W - 86, CARD_H - 94, 62, 14, 6)
    _die(ctx, 78, 92, 48, -18, 3)
    return _shadowed(c.image(), 4, 4.0, 0.4)


def snake_card():
    c = Canvas(CARD_W, CARD_H, 2)
    ctx = c.ctx
    _card_base(ctx, "#22B384")
    ctx.save()
    ctx.translate(CARD_W / 2, CARD_H / 2 - 10)
    ctx.rotate(math.radians(5))
    n, cell = 8, 28.0
    size = n * cell
    o = -size / 2
    cv.rounded_rect(ctx, o - 8, o - 4, size + 16, size + 16, 14)
    cv.set_color(ctx, "#2B7A4B")
    ctx.fill()
    cv.rounded_rect(ctx, o - 8, o - 8, size + 16, size + 16, 14)
    cv.set_color(ctx, "#3E9A62")
    ctx.fill()
    for i in range(n):
        for j in range(n):
            ctx.rectangle(o + i * cell + 1, o + j * cell + 1, cell - 2, cell - 2)
            cv.set_color(ctx, "#F4FBE6" if (i + j) % 2 == 0 else "#C3E6A6")
            ctx.fill()
    # ladder from bottom-left to the upper middle
    def ladder(x0, y0, x1, y1, width):
        ang = math.atan2(y1 - y0, x1 - x0)
        nx, ny = -math.sin(ang) * width / 2, math.cos(ang) * width / 2
        length = math.hypot(x1 - x0, y1 - y0)
        rungs = int(length / 14)
        for t in range(1, rungs):
            f = t / rungs
            px, py = x0 + (x1 - x0) * f, y0 + (y1 - y0) * f
            ctx.move_to(px - nx, py - ny)
            ctx.line_to(px + nx, py + ny)
        ctx.set_line_width(3.5)
        cv.set_color(ctx, "#B57A3C")
        ctx.stroke()
        for s in (-1, 1):
            ctx.move_to(x0 + s * nx, y0 + s * ny)
            ctx.line_to(x1 + s * nx, y1 + s * ny)
        ctx.set_line_width(5)
        cv.set_color(ctx, "#8A5424")
        ctx.stroke()
    ladder(o + 1.5 * cell, o + 7.3 * cell, o + 3.5 * cell, o + 2.5 * cell, 22)
    ladder(o + 6.5 * cell, o + 5.5 * cell, o + 6.2 * cell, o + 0.6 * cell, 20)
    # snake: a smooth banded curve with a head
    pts = [(o + 5.5 * cell, o + 1.3 * cell), (o + 7.2 * cell, o + 3.0 * cell), (o + 3.0 * cell, o + 4.2 * cell),
           (o + 5.8 * cell, o + 6.0 * cell), (o + 4.2 * cell, o + 7.5 * cell)]
    def body(width, color):
        ctx.move_to(*pts[0])
        ctx.curve_to(pts[1][0], pts[1][1], pts[2][0], pts[2][1], o + 4.4 * cell, o + 4.6 * cell)
        ctx.curve_to(pts[3][0], pts[3][1], o + 6.4 * cell, o + 7.0 * cell, *pts[4])
        ctx.set_line_width(width)
        cv.set_color(ctx, color)
        ctx.stroke()
    body(17, "#1E7A2F")
    body(13, "#43C056")
    ctx.set_dash([6, 7])
    body(13, "#F8D640")
    ctx.set_dash([])
    hx, hy = pts[0]
    ctx.save()
    ctx.translate(hx, hy)
    ctx.rotate(math.radians(-30))
    ctx.scale(1.25, 1.0)
    cv.circle(ctx, 0, 0, 11)
    ctx.restore()
    cv.set_color(ctx, "#2E9E43")
    ctx.fill()
    for s in (-1, 1):
        cv.circle(ctx, hx + 5 * s - 2, hy - 4 + s * 2, 3.2)
        cv.set_color(ctx, "#FFFFFF")
        ctx.fill()
        cv.circle(ctx, hx + 5 * s - 1.5, hy - 4 + s * 2, 1.6)
        cv.set_color(ctx, INK)
        ctx.fill()
    _pawn(ctx, o + 0.5 * cell, o + 7.5 * cell, 9, SEAT[0])
    _pawn(ctx, o + 2.5 * cell, o + 5.5 * cell, 9, SEAT[3])
    ctx.restore()
    _die(ctx, CARD_W - 84, CARD_H - 96, 62, -12, 1)
    # a small trophy at the top left: the goal square
    tx, ty = 82, 84
    cv.circle(ctx, tx, ty, 34)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    cv.circle(ctx, tx, ty, 29)
    cv.set_color(ctx, "#F2B233")
    ctx.fill()
    _trophy(ctx, tx, ty + 2, 0.7, "#FFFFFF")
    return _shadowed(c.image(), 4, 4.0, 0.4)


# ----------------------------------------------------------------------------- buttons and icons
def blue_button():
    """The online button: the same nine-slice shape as the shared green and orange ones."""
    w, h = 96, 96
    c = Canvas(w, h, 4)
    ctx = c.ctx
    x, y, bw, bh, r, lip = 3.0, 2.0, w - 6.0, h - 12.0, 26.0, 6.0
    cv.rounded_rect(ctx, x, y + lip, bw, bh, r)
    cv.set_color(ctx, BLUE["lip"])
    ctx.fill()
    cv.rounded_rect(ctx, x, y, bw, bh, r)
    cv.set_color(ctx, BLUE["face"])
    ctx.fill()
    cv.rounded_rect(ctx, x + 4, y + 3, bw - 8, 24, 18)
    cv.linear(ctx, 0, y + 3, 0, y + 27, [(0, BLUE["top"], 0.95), (1, BLUE["top"], 0.0)])
    ctx.fill()
    cv.rounded_rect(ctx, x + 0.6, y + 0.6, bw - 1.2, bh + lip - 1.2, r)
    ctx.set_line_width(1.2)
    cv.set_color(ctx, cv.darken(BLUE["lip"], 0.25), 0.6)
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 2, 1.5, 0.3), img)


def round_button():
    size = (104, 108)
    c = Canvas(*size, 3)
    ctx = c.ctx
    cx, cy, r = 52, 50, 44
    cv.circle(ctx, cx, cy + 6, r)
    cv.set_color(ctx, "#BFC8E6")
    ctx.fill()
    cv.circle(ctx, cx, cy, r)
    cv.radial(ctx, cx - 12, cy - 16, 4, cx, cy, r, [(0, "#FFFFFF"), (0.8, "#F7F9FF"), (1, "#E7ECFA")])
    ctx.fill()
    cv.circle(ctx, cx, cy, r - 1)
    ctx.set_line_width(1.4)
    cv.set_color(ctx, "#CBD4EE")
    ctx.stroke()
    return _shadowed(c.image(), 3, 3.0, 0.35)


def _icon_canvas(size=64):
    return Canvas(size, size, 4)


def _glyph_finish(c, shadow=True):
    img = c.image()
    return _shadowed(img, 2, 1.5, 0.3) if shadow else img


def icon_computer():
    c = _icon_canvas(72)
    ctx = c.ctx
    ctx.move_to(36, 8)
    ctx.line_to(36, 16)
    ctx.set_line_width(3.5)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke()
    cv.circle(ctx, 36, 8, 4.5)
    ctx.fill()
    cv.rounded_rect(ctx, 12, 16, 48, 40, 13)
    ctx.fill()
    cv.rounded_rect(ctx, 18, 24, 36, 20, 8)
    cv.set_color(ctx, "#1F5F26")
    ctx.fill()
    for s in (-1, 1):
        cv.circle(ctx, 36 + s * 9, 34, 4.2)
        cv.set_color(ctx, "#7CF2C8")
        ctx.fill()
    for s in (-1, 1):
        cv.rounded_rect(ctx, 36 + s * 27 - 4, 28, 8, 16, 4)
        cv.set_color(ctx, "#FFFFFF")
        ctx.fill()
    cv.rounded_rect(ctx, 24, 58, 24, 8, 4)
    ctx.fill()
    return _glyph_finish(c)


def _person(ctx, cx, cy, s, color):
    cv.circle(ctx, cx, cy - 10 * s, 9 * s)
    cv.set_color(ctx, color)
    ctx.fill()
    ctx.move_to(cx - 16 * s, cy + 20 * s)
    ctx.curve_to(cx - 16 * s, cy + 2 * s, cx - 8 * s, cy + 1 * s, cx, cy + 1 * s)
    ctx.curve_to(cx + 8 * s, cy + 1 * s, cx + 16 * s, cy + 2 * s, cx + 16 * s, cy + 20 * s)
    ctx.close_path()
    ctx.fill()


def icon_local():
    c = _icon_canvas(72)
    ctx = c.ctx
    _person(ctx, 24, 34, 0.95, "#FFE2B8")
    _person(ctx, 48, 36, 1.1, "#FFFFFF")
    return _glyph_finish(c)


def icon_online():
    c = _icon_canvas(72)
    ctx = c.ctx
    cx, cy, r = 36, 36, 26
    cv.circle(ctx, cx, cy, r)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    ctx.save()
    cv.circle(ctx, cx, cy, r - 3.5)
    ctx.clip()
    cv.circle(ctx, cx, cy, r)
    cv.set_color(ctx, "#3D8BF2")
    ctx.fill()
    # continents as soft blobs
    cv.set_color(ctx, "#7FE0A0")
    for (x, y, rx, ry) in ((27, 28, 9, 7), (44, 40, 8, 11), (30, 48, 6, 4), (48, 22, 5, 3)):
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(rx, ry)
        cv.circle(ctx, 0, 0, 1)
        ctx.restore()
        ctx.fill()
    ctx.restore()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(0.45, 1)
    cv.circle(ctx, 0, 0, r - 3.5)
    ctx.restore()
    ctx.set_line_width(2)
    cv.set_color(ctx, "#FFFFFF", 0.7)
    ctx.stroke()
    ctx.move_to(cx - r + 4, cy)
    ctx.line_to(cx + r - 4, cy)
    ctx.stroke()
    return _glyph_finish(c)


def icon_friends():
    c = _icon_canvas(72)
    ctx = c.ctx
    _person(ctx, 30, 36, 1.1, "#FFFFFF")
    cv.circle(ctx, 52, 24, 11)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    ctx.move_to(52, 17)
    ctx.line_to(52, 31)
    ctx.move_to(45, 24)
    ctx.line_to(59, 24)
    ctx.set_line_width(3.5)
    cv.set_color(ctx, "#8E97A6")
    ctx.stroke()
    return _glyph_finish(c)


def icon_guest():
    c = _icon_canvas(64)
    _person(c.ctx, 32, 32, 1.15, "#FFFFFF")
    return _glyph_finish(c)


def icon_themes():
    c = _icon_canvas(64)
    ctx = c.ctx
    # painter's palette with the four seat colours
    ctx.move_to(32, 8)
    ctx.curve_to(50, 8, 58, 20, 56, 32)
    ctx.curve_to(54, 42, 44, 40, 42, 46)
    ctx.curve_to(40, 54, 36, 58, 28, 56)
    ctx.curve_to(14, 54, 6, 42, 8, 30)
    ctx.curve_to(10, 16, 20, 8, 32, 8)
    ctx.close_path()
    cv.set_color(ctx, "#F6D7A7")
    ctx.fill_preserve()
    ctx.set_line_width(2)
    cv.set_color(ctx, "#B8864B")
    ctx.stroke()
    for (x, y), color in zip(((20, 24), (31, 17), (43, 21), (18, 38)), SEAT):
        cv.circle(ctx, x, y, 5.6)
        cv.set_color(ctx, color)
        ctx.fill()
    cv.circle(ctx, 32, 44, 4.5)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    return _glyph_finish(c, False)


def icon_star():
    c = _icon_canvas(64)
    ctx = c.ctx
    cv.star(ctx, 32, 34, 25, 11, 5, round_tips=0.22)
    cv.linear(ctx, 0, 8, 0, 58, [(0, "#FFE27A"), (1, "#F5A913")])
    ctx.fill_preserve()
    ctx.set_line_width(2)
    cv.set_color(ctx, "#C47D06")
    ctx.stroke()
    return _glyph_finish(c, False)


def icon_share():
    c = _icon_canvas(64)
    ctx = c.ctx
    nodes = [(44, 16), (18, 32), (44, 48)]
    ctx.move_to(*nodes[0])
    ctx.line_to(*nodes[1])
    ctx.line_to(*nodes[2])
    ctx.set_line_width(4.5)
    cv.set_color(ctx, "#3D8BF2")
    ctx.stroke()
    for (x, y) in nodes:
        cv.circle(ctx, x, y, 8)
        ctx.fill()
    return _glyph_finish(c, False)


def icon_like():
    c = _icon_canvas(64)
    ctx = c.ctx
    cv.rounded_rect(ctx, 10, 28, 11, 26, 3)
    cv.set_color(ctx, "#2C62D6")
    ctx.fill()
    ctx.move_to(24, 30)
    ctx.line_to(33, 12)
    ctx.curve_to(38, 10, 41, 14, 39, 20)
    ctx.line_to(37, 27)
    ctx.line_to(50, 27)
    ctx.curve_to(55, 27, 56, 32, 54, 35)
    ctx.line_to(49, 51)
    ctx.curve_to(48, 53, 46, 54, 44, 54)
    ctx.line_to(24, 54)
    ctx.close_path()
    cv.set_color(ctx, "#3D8BF2")
    ctx.fill()
    return _glyph_finish(c, False)


def _trophy(ctx, cx, cy, s, color):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    ctx.move_to(-16, -20)
    ctx.line_to(16, -20)
    ctx.curve_to(16, 2, 8, 8, 0, 8)
    ctx.curve_to(-8, 8, -16, 2, -16, -20)
    ctx.close_path()
    cv.set_color(ctx, color)
    ctx.fill()
    # the two handles
    ctx.new_sub_path()
    ctx.arc(16, -12, 7, -math.pi / 2, math.pi / 2)
    ctx.new_sub_path()
    ctx.arc_negative(-16, -12, 7, -math.pi / 2, math.pi / 2)
    ctx.set_line_width(4)
    ctx.stroke()
    ctx.rectangle(-3, 8, 6, 8)
    ctx.fill()
    cv.rounded_rect(ctx, -11, 15, 22, 7, 2.5)
    ctx.fill()
    ctx.restore()


def icon_rank():
    c = _icon_canvas(64)
    _trophy(c.ctx, 32, 32, 1.05, "#F2B233")
    return _glyph_finish(c, False)


def icon_quit():
    c = _icon_canvas(64)
    ctx = c.ctx
    # a door with an arrow going out
    cv.rounded_rect(ctx, 12, 10, 26, 44, 4)
    ctx.set_line_width(4.5)
    cv.set_color(ctx, "#8C6A4F")
    ctx.stroke()
    cv.circle(ctx, 31, 33, 2.6)
    ctx.fill()
    ctx.move_to(30, 32)
    ctx.line_to(54, 32)
    ctx.move_to(46, 23)
    ctx.line_to(55, 32)
    ctx.line_to(46, 41)
    ctx.set_line_width(5)
    cv.set_color(ctx, "#E0453A")
    ctx.stroke()
    return _glyph_finish(c, False)


def icon_gift():
    c = _icon_canvas(64)
    ctx = c.ctx
    cv.rounded_rect(ctx, 12, 28, 40, 28, 4)
    cv.set_color(ctx, "#E0453A")
    ctx.fill()
    cv.rounded_rect(ctx, 9, 20, 46, 11, 3)
    cv.set_color(ctx, "#F05F52")
    ctx.fill()
    ctx.rectangle(28.5, 20, 7, 36)
    cv.set_color(ctx, "#F8C61F")
    ctx.fill()
    for sgn in (-1, 1):
        ctx.save()
        ctx.translate(32 + sgn * 8, 15)
        ctx.rotate(math.radians(sgn * 25))
        ctx.scale(1.0, 0.6)
        cv.circle(ctx, 0, 0, 7.5)
        ctx.restore()
        ctx.set_line_width(3.5)
        cv.set_color(ctx, "#F8C61F")
        ctx.stroke()
    return _glyph_finish(c, False)


def icon_gear():
    c = _icon_canvas(64)
    ctx = c.ctx
    cx, cy = 32, 32
    teeth = 8
    ctx.new_path()
    for i in range(teeth * 2):
        a0 = i * math.pi / teeth
        r = 24 if i % 2 == 0 else 18.5
        ctx.arc(cx, cy, r, a0 - math.pi / teeth / 2, a0 + math.pi / teeth / 2)
    ctx.close_path()
    cv.set_color(ctx, "#4E5B86")
    ctx.fill()
    cv.circle(ctx, cx, cy, 8)
    cv.set_color(ctx, "#F7F9FF")
    ctx.fill()
    return _glyph_finish(c, False)


def icon_music():
    c = _icon_canvas(64)
    ctx = c.ctx
    ctx.move_to(26, 44)
    ctx.line_to(26, 14)
    ctx.line_to(48, 9)
    ctx.line_to(48, 39)
    ctx.set_line_width(4.5)
    cv.set_color(ctx, "#7A4FD6")
    ctx.stroke()
    ctx.move_to(26, 14)
    ctx.line_to(48, 9)
    ctx.line_to(48, 17)
    ctx.line_to(26, 22)
    ctx.close_path()
    ctx.fill()
    for (x, y) in ((20, 46), (42, 41)):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(math.radians(-20))
        ctx.scale(1.25, 0.95)
        cv.circle(ctx, 0, 0, 7)
        ctx.restore()
        ctx.fill()
    return _glyph_finish(c, False)


def icon_sound():
    c = _icon_canvas(64)
    ctx = c.ctx
    ctx.move_to(10, 25)
    ctx.line_to(20, 25)
    ctx.line_to(32, 14)
    ctx.line_to(32, 50)
    ctx.line_to(20, 39)
    ctx.line_to(10, 39)
    ctx.close_path()
    cv.set_color(ctx, "#2C9E6E")
    ctx.fill()
    for r in (10, 18):
        ctx.new_path()
        ctx.arc(34, 32, r, -math.pi / 3.2, math.pi / 3.2)
        ctx.set_line_width(4)
        ctx.stroke()
    return _glyph_finish(c, False)


def icon_rules():
    c = _icon_canvas(64)
    ctx = c.ctx
    cv.rounded_rect(ctx, 14, 10, 36, 46, 5)
    cv.set_color(ctx, "#E0453A")
    ctx.fill()
    cv.rounded_rect(ctx, 18, 14, 28, 38, 3)
    cv.set_color(ctx, "#FFF6E4")
    ctx.fill()
    q = _text_image("?", 30, "#E0453A", pad=2)
    img = c.image()
    return _paste_centred(img, q, 32, 33)


def off_mark():
    c = _icon_canvas(64)
    ctx = c.ctx
    ctx.move_to(14, 50)
    ctx.line_to(50, 14)
    ctx.set_line_width(10)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke()
    ctx.move_to(14, 50)
    ctx.line_to(50, 14)
    ctx.set_line_width(6)
    cv.set_color(ctx, "#E0453A")
    ctx.stroke()
    return c.image()


# ----------------------------------------------------------------------------- settings
def settings_strip():
    return _nine(96, 96, CREAM, "#D2BB92", 34, shadow=0.35, inner="#EAD9B8")


# ----------------------------------------------------------------------------- login and profile
def head_slot(chosen):
    size = 120
    c = Canvas(size, size, 3)
    ctx = c.ctx
    cv.rounded_rect(ctx, 6, 10, 108, 104, 30)
    cv.set_color(ctx, "#E2CFA9" if not chosen else "#D08A0E")
    ctx.fill()
    cv.rounded_rect(ctx, 6, 5, 108, 104, 30)
    cv.set_color(ctx, "#FFFDF8" if not chosen else "#FFF3C9")
    ctx.fill_preserve()
    ctx.set_line_width(2 if not chosen else 5)
    cv.set_color(ctx, "#E6D4B0" if not chosen else "#F8B818")
    ctx.stroke()
    img = _shadowed(c.image(), 2, 2.0, 0.25)
    if chosen:
        b = Canvas(size, size, 4)
        bctx = b.ctx
        cv.circle(bctx, 98, 22, 15)
        cv.set_color(bctx, "#FFFFFF")
        bctx.fill()
        cv.circle(bctx, 98, 22, 12)
        cv.set_color(bctx, "#4CC35A")
        bctx.fill()
        bctx.move_to(91.5, 22.5)
        bctx.line_to(96.5, 27)
        bctx.line_to(105, 17)
        bctx.set_line_width(3.5)
        cv.set_color(bctx, "#FFFFFF")
        bctx.stroke()
        img = cv.over(img, _shadowed(b.image(), 1, 1.0, 0.3))
    return img


def avatar_frame():
    size = 160
    c = Canvas(size, size, 3)
    ctx = c.ctx
    cv.circle(ctx, 80, 80, 72)
    ctx.set_line_width(9)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke()
    cv.circle(ctx, 80, 80, 77)
    ctx.set_line_width(2.5)
    cv.set_color(ctx, "#F2B233")
    ctx.stroke()
    return _shadowed(c.image(), 3, 3.0, 0.35)


def name_field():
    return _nine(64, 64, "#FFFFFF", "#D9C4A0", 18, shadow=0.2, inner="#F1E6D2")


def nation_row():
    return _nine(96, 96, "#FFFDF8", "#E6D4B0", 22, lip=4, lip_color="#E2CFA9", shadow=0.2)


def list_panel():
    return _nine(96, 96, "#FFFFFF", "#D2BB92", 30, shadow=0.45)


def dropdown():
    size = 48
    c = Canvas(size, size, 4)
    ctx = c.ctx
    cv.circle(ctx, 24, 24, 19)
    cv.set_color(ctx, "#FFA22E")
    ctx.fill()
    ctx.move_to(15, 20)
    ctx.line_to(24, 29)
    ctx.line_to(33, 20)
    ctx.set_line_width(4.5)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke()
    return _shadowed(c.image(), 1.5, 1.5, 0.3)


def no_flag():
    """The flag place before a nation is chosen: a pale flag with a question mark."""
    w, h = 48, 32
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cv.rounded_rect(ctx, 1, 1, w - 2, h - 2, 5)
    cv.set_color(ctx, "#E9E2D4")
    ctx.fill_preserve()
    ctx.set_line_width(1.2)
    cv.set_color(ctx, "#C9B99C")
    ctx.stroke()
    q = _text_image("?", 22, "#A08C6C", pad=1)
    return _paste_centred(c.image(), q, w / 2, h / 2)


# ----------------------------------------------------------------------------- generate
def generate():
    cv.save(logo(), "logo", "Logo_Brackenfold.png")
    menu = "menu"
    cv.save(menu_background(), menu, "Menu_BG.jpg")
    cv.save(menu_title(), menu, "Menu_Title.png")
    cv.save(emblem(220), menu, "Menu_Emblem.png")
    cv.save(plate(), menu, "Menu_Plate.png")
    cv.save(avatar_ring(), menu, "Menu_AvatarRing.png")
    cv.save(edit_badge(), menu, "Menu_EditBadge.png")
    cv.save(plus_button(), menu, "Menu_Plus.png")
    cv.save(tab_track(), menu, "Menu_TabTrack.png")
    cv.save(tab_knob(), menu, "Menu_TabKnob.png")
    cv.save(ludo_card(), menu, "Menu_Card_Ludo.png")
    cv.save(snake_card(), menu, "Menu_Card_Snake.png")
    cv.save(blue_button(), menu, "Menu_Button_Blue.png")
    cv.save(round_button(), menu, "Menu_RoundButton.png")
    cv.save(icon_computer(), menu, "Menu_Icon_Computer.png")
    cv.save(icon_local(), menu, "Menu_Icon_Local.png")
    cv.save(icon_online(), menu, "Menu_Icon_Online.png")
    cv.save(icon_friends(), menu, "Menu_Icon_Friends.png")
    cv.save(icon_themes(), menu, "Menu_Icon_Themes.png")
    cv.save(icon_star(), menu, "Menu_Icon_Rate.png")
    cv.save(icon_share(), menu, "Menu_Icon_Share.png")
    cv.save(icon_like(), menu, "Menu_Icon_Like.png")
    cv.save(icon_rank(), menu, "Menu_Icon_Rank.png")
    cv.save(icon_quit(), menu, "Menu_Icon_Quit.png")
    cv.save(icon_gift(), menu, "Menu_Icon_Gift.png")
    cv.save(icon_gear(), menu, "Menu_Icon_Settings.png")
    cv.save(icon_music(), menu, "Menu_Icon_Music.png")
    cv.save(icon_sound(), menu, "Menu_Icon_Sound.png")
    cv.save(icon_rules(), menu, "Menu_Icon_Rules.png")
    cv.save(off_mark(), menu, "Menu_OffMark.png")
    cv.save(settings_strip(), menu, "Menu_SettingsStrip.png")
    login = "login"
    cv.save(icon_guest(), login, "Login_Icon_Guest.png")
    cv.save(head_slot(False), login, "Login_HeadSlot.png")
    cv.save(head_slot(True), login, "Login_HeadSlot_Chosen.png")
    cv.save(avatar_frame(), login, "Login_AvatarFrame.png")
    cv.save(name_field(), login, "Login_Field.png")
    cv.save(nation_row(), login, "Login_NationRow.png")
    cv.save(list_panel(), login, "Login_ListPanel.png")
    cv.save(dropdown(), login, "Login_Dropdown.png")
    cv.save(no_flag(), login, "Login_NoFlag.png")
