"""Pictures of the match setup dialogs and the online search screen (assets/ui/setup/).

Setup dialogs: the raised choice cards (plain, chosen, and one pair per seat colour),
the tick marks, the player-count icons, the big seat-coloured pawn tokens, the room
cards of the four stake levels with their coin piles, the fee pill, the trophy and the
gold bar, the count tabs, the two seatings of a two-player match on a small board, the
veil over a seating not chosen, the name field and the round colour buttons.

Online search: the night-sky background with radar rings, the radar sweep, the avatar
slot and its spinning arcs, the unknown avatar and flag, the VS burst, the name plate,
the info pill with its online dot and stopwatch, and the prize pot with its glow.

Nine-slice pictures keep their corners inside the insets named next to them; everything
else is drawn at the size the layouts show it. Deterministic: no randomness without a
fixed seed, no text (labels come from the layouts)."""
import math
import random

from PIL import Image

import canvas as cv
from canvas import Canvas
import palette as P

FOLDER = "setup"
SEAT = P.SEAT
GOLD = P.BOARD["gold"]
GOLD_LIGHT = P.BOARD["gold_light"]
GOLD_DARK = P.BOARD["gold_dark"]
CREAM = "#FFF8EA"
EDGE = "#E2D3B5"
CHOSEN = {"face": "#EAF8DF", "edge": "#4CC35A", "lip": "#2E8B3C"}
# Stake levels 1..4: colour of the room card's medallion block (mint, sky, violet, amber).
TIERS = {
    1: {"base": "#45B36B", "light": "#D6F2DE", "dark": "#2A7A45"},
    2: {"base": "#3F8EDB", "light": "#D5E7FA", "dark": "#23599A"},
    3: {"base": "#9457D1", "light": "#E9DCF7", "dark": "#5F2E95"},
    4: {"base": "#F09A1A", "light": "#FDEBC8", "dark": "#A85F05"},
}
NIGHT = {"top": "#40308F", "mid": "#2A2070", "bottom": "#150F3D", "ring": "#8E84FF", "glow": "#6F62F0"}

CARD = 120          # nine-slice choice cards, 40 px insets
ROOM = (560, 136)   # room card, drawn at the size shown
TAB = (120, 84)     # nine-slice count tab, 36 px insets
VEIL = 64           # nine-slice veil and name field, 24 px insets
PLATE = 96          # nine-slice name plate and info pill, 28 px insets (56 px tall)


# ----------------------------------------------------------------------------- shared shapes
def raised_card(size, face, edge, lip, edge_w=2.5, radius=30, lip_h=6, top=None):
    """A rounded card on a darker lip, with a soft shadow: the look of everything tappable."""
    w, h = size
    c = Canvas(w, h, 3)
    ctx = c.ctx
    x, y, bw, bh = 4.0, 3.0, w - 8.0, h - 8.0 - lip_h
    cv.rounded_rect(ctx, x, y + lip_h, bw, bh, radius)
    cv.set_color(ctx, lip)
    ctx.fill()
    cv.rounded_rect(ctx, x, y, bw, bh, radius)
    if top:
        cv.linear(ctx, 0, y, 0, y + bh, [(0, top), (0.5, face), (1, face)])
    else:
        cv.set_color(ctx, face)
    ctx.fill()
    cv.rounded_rect(ctx, x + edge_w / 2, y + edge_w / 2, bw - edge_w, bh - edge_w, radius - edge_w / 2)
    ctx.set_line_width(edge_w)
    cv.set_color(ctx, edge)
    ctx.stroke()
    # a faint top gloss band, uniform along the stretched middle
    cv.rounded_rect(ctx, x + edge_w + 3, y + edge_w + 2, bw - 2 * edge_w - 6, 18, 12)
    cv.linear(ctx, 0, y + edge_w + 2, 0, y + edge_w + 20, [(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0.0)])
    ctx.fill()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 3, 2.5, 0.32), img)


def tick(size, ring=3.0):
    w = h = size
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cx, cy, r = w / 2, h / 2 - 1, w / 2 - 3
    cv.circle(ctx, cx, cy, r)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    cv.circle(ctx, cx, cy, r - ring)
    cv.radial(ctx, cx - r * 0.3, cy - r * 0.4, 1, cx, cy, r, [(0, "#7EE08A"), (0.7, "#3FB54E"), (1, "#2E8B3C")])
    ctx.fill()
    s = r / 20.0
    ctx.move_to(cx - 9 * s, cy + 0.5 * s)
    ctx.line_to(cx - 2.5 * s, cy + 7 * s)
    ctx.line_to(cx + 10 * s, cy - 7 * s)
    ctx.set_line_width(5.2 * s)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 2, 1.8, 0.35), img)


def token_path(ctx, cx, base_y, s):
    """A classic pawn: round head, collar, bell body on a wide foot. Picture y grows down."""
    ctx.new_path()
    ctx.move_to(cx - 30 * s, base_y)
    ctx.curve_to(cx - 31 * s, base_y - 9 * s, cx - 22 * s, base_y - 14 * s, cx - 15 * s, base_y - 20 * s)
    ctx.curve_to(cx - 9 * s, base_y - 28 * s, cx - 8 * s, base_y - 40 * s, cx - 9 * s, base_y - 50 * s)
    ctx.line_to(cx + 9 * s, base_y - 50 * s)
    ctx.curve_to(cx + 8 * s, base_y - 40 * s, cx + 9 * s, base_y - 28 * s, cx + 15 * s, base_y - 20 * s)
    ctx.curve_to(cx + 22 * s, base_y - 14 * s, cx + 31 * s, base_y - 9 * s, cx + 30 * s, base_y)
    ctx.curve_to(cx + 20 * s, base_y + 5 * s, cx - 20 * s, base_y + 5 * s, cx - 30 * s, base_y)
    ctx.close_path()


def draw_token(ctx, cx, base_y, s, col):
    """One glossy pawn token of seat colour `col` (a palette.SEAT entry)."""
    base, light, dark = col["base"], cv.lighten(col["base"], 0.45), col["dark"]
    # body
    token_path(ctx, cx, base_y, s)
    cv.linear(ctx, cx - 30 * s, 0, cx + 30 * s, 0, [(0, light), (0.42, base), (1, cv.darken(base, 0.18))])
    ctx.fill_preserve()
    ctx.set_line_width(2.2 * s)
    cv.set_color(ctx, dark)
    ctx.stroke()
    # collar
    ctx.save()
    ctx.translate(cx, base_y - 50 * s)
    ctx.scale(1.0, 0.38)
    cv.circle(ctx, 0, 0, 15 * s)
    ctx.restore()
    cv.linear(ctx, cx - 15 * s, 0, cx + 15 * s, 0, [(0, light), (0.5, base), (1, dark)])
    ctx.fill_preserve()
    ctx.set_line_width(2 * s)
    cv.set_color(ctx, dark)
    ctx.stroke()
    # head
    hy = base_y - 66 * s
    cv.circle(ctx, cx, hy, 15 * s)
    cv.radial(ctx, cx - 5 * s, hy - 6 * s, 1 * s, cx, hy, 15 * s, [(0, cv.lighten(base, 0.7)), (0.45, base), (1, dark)])
    ctx.fill_preserve()
    ctx.set_line_width(2 * s)
    cv.set_color(ctx, dark)
    ctx.stroke()
    # gloss on head and body
    cv.circle(ctx, cx - 5 * s, hy - 6 * s, 4.5 * s)
    cv.set_color(ctx, "#FFFFFF", 0.75)
    ctx.fill()
    ctx.new_path()
    ctx.move_to(cx - 13 * s, base_y - 22 * s)
    ctx.curve_to(cx - 8 * s, base_y - 30 * s, cx - 6 * s, base_y - 38 * s, cx - 6 * s, base_y - 46 * s)
    ctx.set_line_width(3.2 * s)
    cv.set_color(ctx, "#FFFFFF", 0.5)
    ctx.stroke()


def coin_disc(ctx, cx, cy, r, tilt=0.42):
    """A gold coin seen from above at an angle (an ellipse with an edge)."""
    ry = r * tilt
    edge = r * 0.28
    ctx.save()
    ctx.translate(cx, cy + edge)
    ctx.scale(1.0, tilt)
    cv.circle(ctx, 0, 0, r)
    ctx.restore()
    cv.set_color(ctx, GOLD_DARK)
    ctx.fill()
    ctx.rectangle(cx - r, cy, 2 * r, edge)
    cv.linear(ctx, cx - r, 0, cx + r, 0, [(0, "#C98A14"), (0.5, "#E9A828"), (1, "#B0700C")])
    ctx.fill()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1.0, tilt)
    cv.circle(ctx, 0, 0, r)
    ctx.restore()
    cv.radial(ctx, cx - r * 0.35, cy - ry * 0.4, 1, cx, cy, r, [(0, GOLD_LIGHT), (0.7, GOLD), (1, "#D08A18")])
    ctx.fill_preserve()
    ctx.set_line_width(1.2)
    cv.set_color(ctx, GOLD_DARK, 0.8)
    ctx.stroke()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1.0, tilt)
    cv.circle(ctx, 0, 0, r * 0.68)
    ctx.restore()
    ctx.set_line_width(1.2)
    cv.set_color(ctx, GOLD_DARK, 0.45)
    ctx.stroke()


def coin_stack(ctx, cx, bottom, r, n, tilt=0.42):
    step = r * 0.28
    for k in range(n):
        coin_disc(ctx, cx, bottom - r * tilt - step - k * step, r, tilt)


# ----------------------------------------------------------------------------- setup dialogs
def players_icon(n):
    """N small pawn tokens side by side, in the seat colours in order."""
    w, h = 168, 92
    c = Canvas(w, h, 4)
    ctx = c.ctx
    s = 0.78 if n < 4 else 0.6
    spacing = 50 * s + 8
    x0 = w / 2 - spacing * (n - 1) / 2
    colours = {2: (0, 2), 3: (0, 1, 2), 4: (0, 1, 2, 3)}[n]
    for k, ci in enumerate(colours):
        draw_token(ctx, x0 + k * spacing, h - 10, s, SEAT[ci])
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 2, 2, 0.3), img)


def big_token(ci):
    w, h = 100, 122
    c = Canvas(w, h, 4)
    draw_token(c.ctx, w / 2, h - 12, 1.3, SEAT[ci])
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 4, 3, 0.35), img)


def color_card(ci, chosen):
    col = SEAT[ci]
    if chosen:
        return raised_card((CARD, CARD), "#FFFFFF", col["base"], col["dark"], edge_w=7, top=col["light"])
    return raised_card((CARD, CARD), col["light"], cv.mix(col["base"], "#FFFFFF", 0.35), cv.mix(col["dark"], col["light"], 0.35),
                       edge_w=3)


def trophy():
    w = h = 44
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cx = w / 2
    # handles
    for s in (-1, 1):
        ctx.new_path()
        ctx.arc(cx + s * 11, 14, 6.5, 0, 2 * math.pi)
        ctx.set_line_width(3)
        cv.set_color(ctx, GOLD_DARK)
        ctx.stroke()
    # cup
    ctx.move_to(cx - 12, 6)
    ctx.line_to(cx + 12, 6)
    ctx.curve_to(cx + 12, 20, cx + 6, 26, cx + 2, 27)
    ctx.line_to(cx + 2, 31)
    ctx.line_to(cx - 2, 31)
    ctx.line_to(cx - 2, 27)
    ctx.curve_to(cx - 6, 26, cx - 12, 20, cx - 12, 6)
    ctx.close_path()
    cv.linear(ctx, cx - 12, 0, cx + 12, 0, [(0, GOLD_LIGHT), (0.5, GOLD), (1, "#C98A14")])
    ctx.fill_preserve()
    ctx.set_line_width(1.4)
    cv.set_color(ctx, GOLD_DARK)
    ctx.stroke()
    # foot
    cv.rounded_rect(ctx, cx - 9, 31, 18, 7, 2)
    cv.set_color(ctx, "#8E5A2C")
    ctx.fill()
    cv.star(ctx, cx, 14, 5.5, 2.4, round_tips=0.1)
    cv.set_color(ctx, "#FFF3C4")
    ctx.fill()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 1.5, 1.2, 0.35), img)


def gold_bar():
    """Nine-slice pill behind the gold count: 28 px insets left and right."""
    w, h = 100, 60
    c = Canvas(w, h, 3)
    ctx = c.ctx
    cv.rounded_rect(ctx, 2, 4, w - 4, h - 8, (h - 8) / 2)
    cv.set_color(ctx, "#5A3A22", 0.9)
    ctx.fill()
    cv.rounded_rect(ctx, 4, 6, w - 8, h - 12, (h - 12) / 2)
    cv.linear(ctx, 0, 6, 0, h - 6, [(0, "#7A5232"), (1, "#4A2E1A")])
    ctx.fill()
    cv.rounded_rect(ctx, 10, 8, w - 20, 10, 5)
    cv.set_color(ctx, "#FFFFFF", 0.14)
    ctx.fill()
    return c.image()


def room_card(level):
    t = TIERS[level]
    w, h = ROOM
    c = Canvas(w, h, 3)
    ctx = c.ctx
    x, y, bw, bh, r, lip = 4.0, 3.0, w - 8.0, h - 14.0, 26.0, 6.0
    cv.rounded_rect(ctx, x, y + lip, bw, bh, r)
    cv.set_color(ctx, t["dark"])
    ctx.fill()
    cv.rounded_rect(ctx, x, y, bw, bh, r)
    cv.linear(ctx, 0, y, 0, y + bh, [(0, "#FFFFFF"), (1, CREAM)])
    ctx.fill()
    # the medallion block on the left, in the tier's colour, with soft diagonal stripes
    block = 150.0
    ctx.save()
    cv.rounded_rect(ctx, x, y, bw, bh, r)
    ctx.clip()
    ctx.rectangle(x, y, block, bh)
    cv.linear(ctx, 0, y, 0, y + bh, [(0, cv.lighten(t["base"], 0.25)), (1, t["base"])])
    ctx.fill()
    for k in range(-6, 12):
        ctx.move_to(x + k * 22, y + bh)
        ctx.line_to(x + k * 22 + bh * 0.6, y)
    ctx.set_line_width(7)
    cv.set_color(ctx, "#FFFFFF", 0.10)
    ctx.stroke()
    ctx.restore()
    # the block's right edge curves into the card
    ctx.move_to(x + block, y)
    ctx.line_to(x + block, y + bh)
    ctx.set_line_width(3)
    cv.set_color(ctx, t["dark"], 0.35)
    ctx.stroke()
    cv.rounded_rect(ctx, x + 1.5, y + 1.5, bw - 3, bh - 3, r - 1.5)
    ctx.set_line_width(3)
    cv.set_color(ctx, t["base"])
    ctx.stroke()
    cv.rounded_rect(ctx, x + block + 8, y + 6, bw - block - 16, 16, 8)
    cv.linear(ctx, 0, y + 6, 0, y + 22, [(0, "#FFFFFF", 0.7), (1, "#FFFFFF", 0.0)])
    ctx.fill()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 3, 3, 0.35), img)


def room_coins(level):
    """The prize of a stake level as a growing hoard: one coin, a stack, two stacks, a chest."""
    w, h = 120, 104
    c = Canvas(w, h, 4)
    ctx = c.ctx
    if level == 1:
        coin_stack(ctx, w / 2, h - 22, 30, 3)
    elif level == 2:
        coin_stack(ctx, w / 2 - 18, h - 20, 26, 5)
        coin_stack(ctx, w / 2 + 24, h - 12, 24, 2)
    elif level == 3:
        coin_stack(ctx, w / 2 - 28, h - 16, 23, 6)
        coin_stack(ctx, w / 2 + 28, h - 16, 23, 8)
        coin_stack(ctx, w / 2, h - 6, 23, 3)
    else:
        chest(ctx, w / 2, h - 8)
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 3, 2.5, 0.35), img)


def chest(ctx, cx, bottom):
    bw, bh = 92, 44
    x, y = cx - bw / 2, bottom - bh
    # coins heaped over the rim
    rnd = random.Random(4)
    for k in range(9):
        px = cx - 34 + k * 8.5 + rnd.uniform(-2, 2)
        py = y - 6 - 10 * math.sin(math.pi * k / 8) + rnd.uniform(-2, 2)
        coin_disc(ctx, px, py, 11, 0.55)
    cv.rounded_rect(ctx, x, y, bw, bh, 8)
    cv.linear(ctx, 0, y, 0, bottom, [(0, "#B8763A"), (1, "#7A4A22")])
    ctx.fill_preserve()
    ctx.set_line_width(2)
    cv.set_color(ctx, "#4E2E14")
    ctx.stroke()
    for bx in (x + 14, x + bw - 14):
        ctx.rectangle(bx - 5, y, 10, bh)
        cv.set_color(ctx, GOLD)
        ctx.fill()
    cv.rounded_rect(ctx, cx - 8, y + 10, 16, 18, 3)
    cv.set_color(ctx, GOLD_LIGHT)
    ctx.fill_preserve()
    ctx.set_line_width(1.5)
    cv.set_color(ctx, GOLD_DARK)
    ctx.stroke()
    # sparkles
    for (sx, sy, sr) in ((cx - 40, y - 22, 6), (cx + 38, y - 26, 5), (cx + 8, y - 34, 4)):
        cv.star(ctx, sx, sy, sr, sr * 0.3, points=4, angle=0)
        cv.set_color(ctx, "#FFFFFF", 0.95)
        ctx.fill()


def fee_pill():
    """The entry fee's pill on a room card: a green button face (not stretched)."""
    w, h = 168, 72
    c = Canvas(w, h, 3)
    ctx = c.ctx
    x, y, bw, bh, r, lip = 3.0, 2.0, w - 6.0, h - 12.0, (h - 12.0) / 2, 6.0
    cv.rounded_rect(ctx, x, y + lip, bw, bh, r)
    cv.set_color(ctx, "#2E8B3C")
    ctx.fill()
    cv.rounded_rect(ctx, x, y, bw, bh, r)
    cv.set_color(ctx, "#4CC35A")
    ctx.fill()
    cv.rounded_rect(ctx, x + 10, y + 4, bw - 20, 20, 10)
    cv.linear(ctx, 0, y + 4, 0, y + 24, [(0, "#7EE08A", 0.95), (1, "#7EE08A", 0.0)])
    ctx.fill()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 2, 1.5, 0.3), img)


def tab(chosen):
    if chosen:
        return raised_card(TAB, "#FFA22E", "#E0831A", "#C7650E", edge_w=2, radius=28, top="#FFC867")
    return raised_card(TAB, "#FFFDF7", EDGE, "#D8C6A4", edge_w=2, radius=28)


def mini_board(colours_at):
    """A small Ludo board: the four corner bases, those in `colours_at` (corner -> colour
    index; corners 0 bottom-left, 1 bottom-right, 2 top-right, 3 top-left) in colour,
    the others pale; a pawn token in each coloured base."""
    w = h = 156
    c = Canvas(w, h, 4)
    ctx = c.ctx
    m, s = 6.0, w - 12.0
    cv.rounded_rect(ctx, m, m, s, s, 16)
    cv.set_color(ctx, "#F8EEDB")
    ctx.fill_preserve()
    ctx.set_line_width(2)
    cv.set_color(ctx, "#D5BE96")
    ctx.stroke()
    q = s * 0.4
    corners = {0: (m + 4, m + s - q - 4), 1: (m + s - q - 4, m + s - q - 4), 2: (m + s - q - 4, m + 4), 3: (m + 4, m + 4)}
    for corner, (bx, by) in corners.items():
        ci = colours_at.get(corner)
        cv.rounded_rect(ctx, bx, by, q, q, 10)
        if ci is None:
            cv.set_color(ctx, "#E4DCCB")
            ctx.fill()
        else:
            cv.set_color(ctx, SEAT[ci]["base"])
            ctx.fill()
            cv.rounded_rect(ctx, bx + 8, by + 8, q - 16, q - 16, 7)
            cv.set_color(ctx, "#FFFFFF", 0.85)
            ctx.fill()
            draw_token(ctx, bx + q / 2, by + q - 13, 0.5, SEAT[ci])
    # the cross of paths and the centre
    ctx.rectangle(m + q + 8, m + 4, s - 2 * q - 16, s - 8)
    ctx.rectangle(m + 4, m + q + 8, s - 8, s - 2 * q - 16)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    cx = cy = w / 2
    cv.star(ctx, cx, cy, 12, 5, round_tips=0.12)
    cv.set_color(ctx, GOLD)
    ctx.fill()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 3, 2.5, 0.3), img)


def veil():
    """Nine-slice frosted wash over the seating not chosen (24 px insets)."""
    c = Canvas(VEIL, VEIL, 3)
    ctx = c.ctx
    cv.rounded_rect(ctx, 1, 1, VEIL - 2, VEIL - 2, 22)
    cv.set_color(ctx, "#FFF8EA", 0.72)
    ctx.fill()
    return c.image()


def name_field():
    """Nine-slice field around a name box: white inside, warm rim (24 px insets)."""
    c = Canvas(VEIL, VEIL, 3)
    ctx = c.ctx
    cv.rounded_rect(ctx, 1.5, 1.5, VEIL - 3, VEIL - 3, 16)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill_preserve()
    ctx.set_line_width(3)
    cv.set_color(ctx, "#D9C3A0")
    ctx.stroke()
    return c.image()


def color_dot(ci, chosen):
    col = SEAT[ci]
    w = h = 76
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cx, cy, r = w / 2, h / 2 - 2, 30.0
    cv.circle(ctx, cx, cy + 4, r)
    cv.set_color(ctx, col["dark"])
    ctx.fill()
    cv.circle(ctx, cx, cy, r)
    cv.radial(ctx, cx - 9, cy - 11, 2, cx, cy, r, [(0, cv.lighten(col["base"], 0.45)), (0.7, col["base"]),
                                                   (1, cv.darken(col["base"], 0.08))])
    ctx.fill()
    if chosen:
        cv.circle(ctx, cx, cy, r - 3.5)
        ctx.set_line_width(5)
        cv.set_color(ctx, "#FFFFFF")
        ctx.stroke()
        cv.circle(ctx, cx, cy, r + 1)
        ctx.set_line_width(2.5)
        cv.set_color(ctx, col["dark"])
        ctx.stroke()
    else:
        ctx.save()
        ctx.translate(cx, cy - 12)
        ctx.scale(1.0, 0.5)
        cv.circle(ctx, 0, 0, 16)
        ctx.restore()
        cv.set_color(ctx, "#FFFFFF", 0.35)
        ctx.fill()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 2, 1.8, 0.32), img)


# ----------------------------------------------------------------------------- online search
def night_background():
    w, h = P.SIZE["background"]
    c = Canvas(w, h, 1)
    ctx = c.ctx
    cv.linear(ctx, 0, 0, 0, h, [(0, NIGHT["top"]), (0.55, NIGHT["mid"]), (1, NIGHT["bottom"])])
    ctx.rectangle(0, 0, w, h)
    ctx.fill()
    cx, cy = w / 2, h * 0.47
    cv.radial(ctx, cx, cy, 0, cx, cy, 520, [(0, NIGHT["glow"], 0.45), (1, NIGHT["glow"], 0.0)])
    ctx.rectangle(0, 0, w, h)
    ctx.fill()
    # radar rings and cross hairs
    for k, r in enumerate((120, 220, 320, 420, 540)):
        cv.circle(ctx, cx, cy, r)
        ctx.set_line_width(2.0 if k % 2 == 0 else 1.2)
        cv.set_color(ctx, NIGHT["ring"], 0.22 - k * 0.02)
        ctx.stroke()
    for a in range(0, 360, 45):
        ra = math.radians(a)
        ctx.move_to(cx + 60 * math.cos(ra), cy + 60 * math.sin(ra))
        ctx.line_to(cx + 640 * math.cos(ra), cy + 640 * math.sin(ra))
    ctx.set_line_width(1)
    cv.set_color(ctx, NIGHT["ring"], 0.10)
    ctx.stroke()
    # stars and faraway "players" (fixed seed)
    rnd = random.Random(20)
    for _ in range(140):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        r = rnd.choice((0.8, 1.0, 1.3, 1.8))
        cv.circle(ctx, x, y, r)
        cv.set_color(ctx, "#FFFFFF", rnd.uniform(0.25, 0.8))
        ctx.fill()
    for _ in range(18):
        a, d = rnd.uniform(0, 2 * math.pi), rnd.uniform(140, 520)
        x, y = cx + d * math.cos(a), cy + d * math.sin(a)
        ci = rnd.randrange(4)
        cv.circle(ctx, x, y, 9)
        cv.radial(ctx, x, y, 0, x, y, 9, [(0, SEAT[ci]["base"], 0.55), (1, SEAT[ci]["base"], 0.0)])
        ctx.fill()
        cv.circle(ctx, x, y, 2.6)
        cv.set_color(ctx, cv.lighten(SEAT[ci]["base"], 0.5), 0.9)
        ctx.fill()
    return c.image()


def radar_sweep():
    """A soft wedge, brightest at its leading edge (pointing up) and fading behind it and
    towards the rim; the timeline turns it. Shaded per pixel so no seams show."""
    dd = cv.DENSITY
    w = h = 560 * dd
    im = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    px = im.load()
    cx, cy, r = w / 2, h / 2, w / 2 - 2 * dd
    span = math.radians(75)
    ramp = math.radians(5)
    tint = cv.to255("#C4BDFF")
    for j in range(h):
        dy = j + 0.5 - cy
        for i in range(w):
            dx = i + 0.5 - cx
            d = math.hypot(dx, dy)
            if d >= r or d < 1:
                continue
            # angle behind the leading edge (straight up), clockwise on screen
            behind = (math.atan2(dx, -dy)) % (2 * math.pi)
            behind = (2 * math.pi - behind) % (2 * math.pi)
            ahead = 2 * math.pi - behind
            if ahead < ramp:
                fade = 1 - ahead / ramp  # a soft leading edge
            elif behind > span:
                continue
            else:
                fade = (1 - behind / span) ** 2
            rim = min(1.0, (r - d) / (40.0 * dd)) * min(1.0, d / (60.0 * dd))
            a = int(255 * 0.30 * fade * rim)
            if a:
                px[i, j] = (tint[0], tint[1], tint[2], a)
    return im


def avatar_slot():
    """The frame around an avatar of 124 px: white ring, gold rim, shadow; hollow centre."""
    w = h = 164
    c = Canvas(w, h, 3)
    ctx = c.ctx
    cx, cy = w / 2, h / 2 - 2
    ctx.set_fill_rule(1)  # even-odd: a ring
    cv.circle(ctx, cx, cy, 74)
    cv.circle(ctx, cx, cy, 61)
    cv.linear(ctx, 0, cy - 74, 0, cy + 74, [(0, GOLD_LIGHT), (0.5, GOLD), (1, "#C98A14")])
    ctx.fill()
    cv.circle(ctx, cx, cy, 67)
    ctx.set_line_width(5)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke()
    cv.circle(ctx, cx, cy, 74)
    ctx.set_line_width(1.5)
    cv.set_color(ctx, GOLD_DARK)
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 4, 4, 0.45, color=(0.05, 0.03, 0.15)), img)


def slot_spin():
    """Two bright arcs with fading tails around a slot; turned while searching."""
    w = h = 196
    c = Canvas(w, h, 3)
    ctx = c.ctx
    cx, cy, r = w / 2, h / 2, 88
    for start in (0, 180):
        n = 24
        for k in range(n):
            a0 = math.radians(start + k * 4)
            a1 = math.radians(start + (k + 1) * 4 + 0.5)
            ctx.new_path()
            ctx.arc(cx, cy, r, a0, a1)
            ctx.set_line_width(6)
            cv.set_color(ctx, "#9EF0FF", (k + 1) / n)
            ctx.stroke()
        a = math.radians(start + n * 4)
        cv.circle(ctx, cx + r * math.cos(a), cy + r * math.sin(a), 5)
        cv.set_color(ctx, "#FFFFFF")
        ctx.fill()
    glow = cv.glow_layer(c.image(), 4, "#7FE6FF", 1.2)
    return cv.over(glow, c.image())


def unknown_avatar():
    w, h = P.SIZE["avatar"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cx, cy = w / 2, h / 2
    cv.circle(ctx, cx, cy, w / 2 - 1)
    cv.radial(ctx, cx - 14, cy - 20, 4, cx, cy, w / 2, [(0, "#8C86C8"), (0.8, "#5E58A0"), (1, "#4A4488")])
    ctx.fill()
    # a question mark drawn as a stroke and a dot
    ctx.new_path()
    ctx.arc(cx, cy - 10, 13, math.radians(200), math.radians(20))
    ctx.curve_to(cx + 10, cy + 2, cx, cy + 2, cx, cy + 12)
    ctx.set_line_width(8)
    cv.set_color(ctx, "#FFFFFF", 0.92)
    ctx.stroke()
    cv.circle(ctx, cx, cy + 26, 5)
    ctx.fill()
    cv.circle(ctx, cx, cy, w / 2 - 2.2)
    ctx.set_line_width(3)
    cv.set_color(ctx, "#FFFFFF", 0.9)
    ctx.stroke()
    return c.image()


def unknown_flag():
    w, h = P.SIZE["flag"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cv.rounded_rect(ctx, 0.5, 0.5, w - 1, h - 1, 4)
    cv.linear(ctx, 0, 0, 0, h, [(0, "#B7B3D9"), (1, "#8F8AB8")])
    ctx.fill()
    ctx.new_path()
    ctx.arc(w / 2, h / 2 - 4, 5.5, math.radians(200), math.radians(20))
    ctx.curve_to(w / 2 + 4, h / 2 + 1, w / 2, h / 2 + 1, w / 2, h / 2 + 5)
    ctx.set_line_width(3)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke()
    cv.circle(ctx, w / 2, h / 2 + 10, 2)
    ctx.fill()
    return c.image()


def vs_burst():
    """The spiky burst behind the "VS" label between the player and the opponents."""
    w = h = 170
    c = Canvas(w, h, 3)
    ctx = c.ctx
    cx, cy = w / 2, h / 2
    spikes = 14
    pts = []
    for i in range(spikes * 2):
        r = 78 if i % 2 == 0 else 54
        a = math.radians(-90 + 180.0 * i / spikes)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    cv.radial(ctx, cx, cy - 10, 6, cx, cy, 80, [(0, "#FFF2A8"), (0.55, "#FFB52E"), (1, "#F0641E")])
    ctx.fill_preserve()
    ctx.set_line_width(4)
    cv.set_color(ctx, "#A2360E")
    ctx.stroke()
    cv.circle(ctx, cx, cy, 44)
    cv.radial(ctx, cx, cy - 12, 4, cx, cy, 44, [(0, "#FF7A4A"), (1, "#C8321A")])
    ctx.fill_preserve()
    ctx.set_line_width(4)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 4, 4, 0.45, color=(0.05, 0.03, 0.15)), img)


def plate(alpha, color="#0E0A2E", rim="#FFFFFF", rim_alpha=0.25):
    """Nine-slice rounded plate (28 px insets, 56 px tall) for names and info."""
    w, h = PLATE, 56
    c = Canvas(w, h, 3)
    ctx = c.ctx
    cv.rounded_rect(ctx, 1, 1, w - 2, h - 2, 26)
    cv.set_color(ctx, color, alpha)
    ctx.fill_preserve()
    ctx.set_line_width(2)
    cv.set_color(ctx, rim, rim_alpha)
    ctx.stroke()
    return c.image()


def online_dot():
    w = h = 24
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cv.circle(ctx, w / 2, h / 2, 11)
    cv.radial(ctx, w / 2, h / 2, 0, w / 2, h / 2, 11, [(0, "#6CFF8E", 0.9), (1, "#6CFF8E", 0.0)])
    ctx.fill()
    cv.circle(ctx, w / 2, h / 2, 5.5)
    cv.set_color(ctx, "#3CE070")
    ctx.fill_preserve()
    ctx.set_line_width(1.5)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke()
    return c.image()


def stopwatch():
    w = h = 44
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cx, cy, r = w / 2, h / 2 + 3, 15
    cv.rounded_rect(ctx, cx - 4, 3, 8, 6, 2)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    cv.circle(ctx, cx, cy, r)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    cv.circle(ctx, cx, cy, r - 3)
    cv.set_color(ctx, "#FF6B5A")
    ctx.fill()
    ctx.move_to(cx, cy)
    ctx.line_to(cx, cy - 8)
    ctx.move_to(cx, cy)
    ctx.line_to(cx + 6, cy + 3)
    ctx.set_line_width(2.6)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke()
    return c.image()


def prize_pot():
    """A round-bellied pot brimming with coins: where the stakes fly at the end."""
    w, h = 190, 160
    c = Canvas(w, h, 3)
    ctx = c.ctx
    cx = w / 2
    # coins heaped over the rim
    rnd = random.Random(7)
    for k in range(13):
        px = cx - 52 + k * 8.6 + rnd.uniform(-2, 2)
        py = 56 - 16 * math.sin(math.pi * k / 12) + rnd.uniform(-2, 2)
        coin_disc(ctx, px, py, 13, 0.5)
    # the pot
    ctx.move_to(cx - 64, 62)
    ctx.curve_to(cx - 96, 94, cx - 80, 150, cx, 150)
    ctx.curve_to(cx + 80, 150, cx + 96, 94, cx + 64, 62)
    ctx.close_path()
    cv.radial(ctx, cx - 24, 88, 6, cx, 104, 92, [(0, "#6A5AD8"), (0.7, "#3D2F9A"), (1, "#241A66")])
    ctx.fill_preserve()
    ctx.set_line_width(3)
    cv.set_color(ctx, "#16104A")
    ctx.stroke()
    cv.rounded_rect(ctx, cx - 70, 54, 140, 18, 9)
    cv.linear(ctx, 0, 54, 0, 72, [(0, GOLD_LIGHT), (1, "#C98A14")])
    ctx.fill_preserve()
    ctx.set_line_width(2)
    cv.set_color(ctx, GOLD_DARK)
    ctx.stroke()
    cv.star(ctx, cx, 108, 18, 8, round_tips=0.12)
    cv.set_color(ctx, GOLD)
    ctx.fill()
    ctx.new_path()
    ctx.arc(cx - 30, 104, 30, math.radians(150), math.radians(220))
    ctx.set_line_width(5)
    cv.set_color(ctx, "#FFFFFF", 0.35)
    ctx.stroke()
    for (sx, sy, sr) in ((cx - 58, 26, 7), (cx + 54, 20, 6), (cx + 12, 10, 5)):
        cv.star(ctx, sx, sy, sr, sr * 0.3, points=4, angle=0)
        cv.set_color(ctx, "#FFFFFF")
        ctx.fill()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 5, 4, 0.45, color=(0.05, 0.03, 0.15)), img)


def gold_glow():
    w = h = 320
    c = Canvas(w, h, 1)
    ctx = c.ctx
    cv.circle(ctx, w / 2, h / 2, w / 2)
    cv.radial(ctx, w / 2, h / 2, 0, w / 2, h / 2, w / 2, [(0, "#FFE9A0", 0.85), (0.45, "#FFC84A", 0.35), (1, "#FFB020", 0.0)])
    ctx.fill()
    return c.image()


# ----------------------------------------------------------------------------- output
def generate():
    cv.save(raised_card((CARD, CARD), "#FFFDF7", EDGE, "#D8C6A4", edge_w=3), FOLDER, "Setup_Card.png")
    cv.save(raised_card((CARD, CARD), CHOSEN["face"], CHOSEN["edge"], CHOSEN["lip"], edge_w=6), FOLDER,
            "Setup_Card_Chosen.png")
    cv.save(tick(56), FOLDER, "Setup_Tick.png")
    cv.save(tick(36, ring=2.2), FOLDER, "Setup_TickSmall.png")
    for n in (2, 3, 4):
        cv.save(players_icon(n), FOLDER, f"Setup_Players_{n}.png")
    for ci in range(4):
        cv.save(big_token(ci), FOLDER, f"Setup_Token_{ci}.png")
        cv.save(color_card(ci, False), FOLDER, f"Setup_ColorCard_{ci}.png")
        cv.save(color_card(ci, True), FOLDER, f"Setup_ColorCard_{ci}_Chosen.png")
        cv.save(color_dot(ci, False), FOLDER, f"Setup_ColorDot_{ci}.png")
        cv.save(color_dot(ci, True), FOLDER, f"Setup_ColorDot_{ci}_Chosen.png")
    cv.save(trophy(), FOLDER, "Setup_Trophy.png")
    cv.save(gold_bar(), FOLDER, "Setup_GoldBar.png")
    for level in TIERS:
        cv.save(room_card(level), FOLDER, f"Room_Card_{level}.png")
        cv.save(room_coins(level), FOLDER, f"Room_Coins_{level}.png")
    cv.save(fee_pill(), FOLDER, "Room_FeePill.png")
    cv.save(tab(False), FOLDER, "Setup_Tab.png")
    cv.save(tab(True), FOLDER, "Setup_Tab_Chosen.png")
    # Two players sit in seats 1 (bottom-left) and 3 (top-right): seating 1 gives them
    # colours 0 and 2, seating 2 colours 1 and 3.
    cv.save(mini_board({0: 0, 2: 2}), FOLDER, "Setup_Seating_1.png")
    cv.save(mini_board({0: 1, 2: 3}), FOLDER, "Setup_Seating_2.png")
    cv.save(veil(), FOLDER, "Setup_Veil.png")
    cv.save(name_field(), FOLDER, "Setup_NameField.png")

    cv.save(night_background(), FOLDER, "Search_BG.jpg")
    cv.save(radar_sweep(), FOLDER, "Search_Radar.png")
    cv.save(avatar_slot(), FOLDER, "Search_Slot.png")
    cv.save(slot_spin(), FOLDER, "Search_SlotSpin.png")
    cv.save(unknown_avatar(), FOLDER, "Search_Unknown.png")
    cv.save(unknown_flag(), FOLDER, "Search_FlagUnknown.png")
    cv.save(vs_burst(), FOLDER, "Search_VS.png")
    cv.save(plate(0.55), FOLDER, "Search_NamePlate.png")
    cv.save(plate(0.35, rim_alpha=0.18), FOLDER, "Search_Pill.png")
    cv.save(online_dot(), FOLDER, "Search_OnlineDot.png")
    cv.save(stopwatch(), FOLDER, "Search_Clock.png")
    cv.save(prize_pot(), FOLDER, "Search_Pot.png")
    cv.save(gold_glow(), FOLDER, "Search_Glow.png")
