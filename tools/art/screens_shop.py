"""Pictures of the result dialog and the theme shop.

result/  the victory rays and trophy, the rain cloud of a loss, the slate ribbon of a
         loss, stat tiles and the gold reward plate, and the parts of the firework
         armature (streaks, flashes and sparkles in six colours, the rocket trail).
shop/    per theme a board preview (the theme's background, its squares, a ladder, a
         snake and three of its balls) and a name plate in the game font; every skin
         at the size the shop shows it (the pawn pictures are 36 px); the pager
         arrows, the close button, the lock and its shade, the in-use badge, the ball
         card with its pedestal and the recessed shelf behind each pager.

Sizes are the sizes shown (design pixels); nine-slice pictures say their insets.
The layouts that use them are written by tools/layouts/result_shop_layouts.py."""
import math
import os

from PIL import Image, ImageDraw, ImageFont

import canvas as cv
from canvas import Canvas
import palette as P
import backgrounds
import board_snake
import pawns

RESULT = "result"
SHOP = "shop"
FONT = os.path.join(cv.ROOT, "assets", "Fonts", "Dirty Headline.ttf")
GOLD = {"light": "#FFE58A", "base": "#F6B928", "dark": "#B8740C", "deep": "#7A4A08"}

# Firework colours k = 1..6 (the armature's "wait_k"): core, glow.
FIREWORK = {
    1: ("#FFF3B0", "#FFC21F"),   # gold
    2: ("#FFD0C8", "#FF4A3D"),   # red
    3: ("#D2FFE6", "#2EDB8A"),   # green
    4: ("#D4E6FF", "#4C8DFF"),   # blue
    5: ("#FFD6F2", "#FF5CC8"),   # pink
    6: ("#EBDDFF", "#A86BFF"),   # violet
}

SIZE = {
    "rays": (600, 600),
    "trophy": (240, 260),
    "cloud": (240, 220),
    "ribbon": (360, 84),      # same shape and stretch as Dialog_Ribbon.png
    "tile": (96, 96),         # nine-slice, 32 px insets
    "plate": (96, 96),        # nine-slice, 36 px insets
    "streak": (22, 96),       # points up, bright head at the top
    "flash": (140, 140),
    "spark": (28, 28),
    "rocket": (18, 70),
    "preview": (320, 320),
    "name_plate": (280, 76),
    "arrow": (76, 92),
    "close": (84, 84),
    "lock": (84, 100),
    "shade": (320, 320),
    "in_use": (220, 76),      # nine-slice, 36 px insets
    "ball_card": (160, 200),
    "pedestal": (140, 50),
    "well": (96, 96),         # nine-slice, 32 px insets
    "gold_pill": (96, 56),    # nine-slice, 26 px insets left and right
}


# ----------------------------------------------------------------------------- text
def text_layer(size, text, font_px, fill, outline, outline_px, center=None):
    """Text in the game font on a transparent picture of `size`, centred (or at `center`)."""
    im = cv.blank(*size)
    draw = ImageDraw.Draw(im)
    font = ImageFont.truetype(FONT, cv.px(font_px))
    cx, cy = center or (size[0] / 2, size[1] / 2)
    draw.text((cv.px(cx), cv.px(cy)), text, font=font, fill=cv.to255(fill), anchor="mm",
              stroke_width=cv.px(outline_px), stroke_fill=cv.to255(outline))
    return im


# ----------------------------------------------------------------------------- result
def rays():
    w, h = SIZE["rays"]
    c = Canvas(w, h, 2)
    ctx = c.ctx
    cx, cy, n = w / 2, h / 2, 16
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n * 0.9
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, w / 2, a0, a1)
        ctx.close_path()
    cv.radial(ctx, cx, cy, 20, cx, cy, w / 2, [(0, "#FFF6C8", 0.85), (0.45, GOLD["light"], 0.45),
                                               (1, GOLD["base"], 0.0)])
    ctx.fill()
    cv.circle(ctx, cx, cy, 150)
    cv.radial(ctx, cx, cy, 0, cx, cy, 150, [(0, "#FFFFFF", 0.7), (1, "#FFF1B0", 0.0)])
    ctx.fill()
    return c.image()


def _cup_path(ctx, cx, top, bw, depth):
    ctx.move_to(cx - bw / 2, top)
    ctx.line_to(cx + bw / 2, top)
    ctx.curve_to(cx + bw / 2, top + depth * 0.75, cx + bw * 0.22, top + depth, cx, top + depth)
    ctx.curve_to(cx - bw * 0.22, top + depth, cx - bw / 2, top + depth * 0.75, cx - bw / 2, top)
    ctx.close_path()


def trophy():
    w, h = SIZE["trophy"]
    c = Canvas(w, h, 3)
    ctx = c.ctx
    cx, top, bw, depth = w / 2, 26.0, 150.0, 118.0
    # handles
    for s in (-1, 1):
        ctx.new_sub_path()
        ctx.save()
        ctx.translate(cx + s * (bw / 2 - 4), top + 40)
        ctx.scale(1.0, 1.15)
        ctx.arc(0, 0, 34, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_line_width(13)
        cv.set_color(ctx, GOLD["dark"])
        ctx.stroke()
        ctx.save()
        ctx.translate(cx + s * (bw / 2 - 4), top + 40)
        ctx.scale(1.0, 1.15)
        ctx.arc(0, 0, 34, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_line_width(7)
        cv.set_color(ctx, GOLD["base"])
        ctx.stroke()
    # stem and foot
    ctx.move_to(cx - 14, top + depth - 6)
    ctx.line_to(cx + 14, top + depth - 6)
    ctx.line_to(cx + 22, top + depth + 34)
    ctx.line_to(cx - 22, top + depth + 34)
    ctx.close_path()
    cv.linear(ctx, cx - 22, 0, cx + 22, 0, [(0, GOLD["dark"]), (0.45, GOLD["light"]), (1, GOLD["dark"])])
    ctx.fill()
    cv.rounded_rect(ctx, cx - 52, top + depth + 30, 104, 24, 8)
    cv.linear(ctx, 0, top + depth + 30, 0, top + depth + 54, [(0, GOLD["base"]), (1, GOLD["dark"])])
    ctx.fill()
    cv.rounded_rect(ctx, cx - 66, top + depth + 50, 132, 34, 10)
    cv.linear(ctx, 0, top + depth + 50, 0, top + depth + 84, [(0, "#7B4A2A"), (1, "#4E2D17")])
    ctx.fill()
    cv.rounded_rect(ctx, cx - 34, top + depth + 58, 68, 18, 4)
    cv.set_color(ctx, GOLD["light"])
    ctx.fill()
    # cup
    _cup_path(ctx, cx, top, bw, depth)
    cv.linear(ctx, cx - bw / 2, 0, cx + bw / 2, 0,
              [(0, GOLD["dark"]), (0.28, GOLD["light"]), (0.5, GOLD["base"]), (1, GOLD["dark"])])
    ctx.fill()
    _cup_path(ctx, cx, top, bw, depth)
    ctx.set_line_width(2.5)
    cv.set_color(ctx, GOLD["deep"], 0.7)
    ctx.stroke()
    # rim
    ctx.save()
    ctx.translate(cx, top)
    ctx.scale(1.0, 0.16)
    cv.circle(ctx, 0, 0, bw / 2)
    ctx.restore()
    cv.set_color(ctx, GOLD["deep"])
    ctx.fill()
    # star emblem and gloss
    cv.star(ctx, cx, top + 50, 30, 13, round_tips=0.12)
    cv.set_color(ctx, "#FFFFFF", 0.92)
    ctx.fill_preserve()
    ctx.set_line_width(2)
    cv.set_color(ctx, GOLD["dark"])
    ctx.stroke()
    ctx.move_to(cx - bw / 2 + 18, top + 10)
    ctx.curve_to(cx - bw / 2 + 18, top + 60, cx - 30, top + 92, cx - 12, top + 104)
    ctx.set_line_width(7)
    cv.set_color(ctx, "#FFFFFF", 0.45)
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 5, 5, 0.35), img)


def cloud():
    """A friendly rain cloud: the loss, clear but soft."""
    w, h = SIZE["cloud"]
    c = Canvas(w, h, 3)
    ctx = c.ctx
    for (x, y, r) in ((78, 92, 44), (124, 70, 56), (170, 96, 40), (120, 110, 46)):
        cv.circle(ctx, x, y, r)
    cv.linear(ctx, 0, 14, 0, 156, [(0, "#E9EEF6"), (1, "#A9B6CC")])
    ctx.fill()
    ctx.rectangle(40, 100, 168, 50)
    ctx.fill()
    cv.rounded_rect(ctx, 34, 96, 178, 56, 28)
    cv.linear(ctx, 0, 96, 0, 152, [(0, "#C9D3E3"), (1, "#A2AFC6")])
    ctx.fill()
    # face
    for x in (100, 146):
        cv.circle(ctx, x, 108, 6.5)
        cv.set_color(ctx, "#4A5670")
        ctx.fill()
        cv.circle(ctx, x + 2, 106, 2)
        cv.set_color(ctx, "#FFFFFF")
        ctx.fill()
    ctx.new_path()
    ctx.arc(123, 140, 14, math.radians(205), math.radians(335))
    ctx.set_line_width(4.5)
    cv.set_color(ctx, "#4A5670")
    ctx.stroke()
    # drops
    for (x, y) in ((70, 176), (112, 196), (154, 180), (190, 200)):
        ctx.move_to(x, y - 14)
        ctx.curve_to(x + 9, y - 2, x + 8, y + 8, x, y + 8)
        ctx.curve_to(x - 8, y + 8, x - 9, y - 2, x, y - 14)
        ctx.close_path()
        cv.linear(ctx, 0, y - 14, 0, y + 8, [(0, "#9FD2FF"), (1, "#4C93E0")])
        ctx.fill()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 4, 4, 0.25), img)


def ribbon(band, dark, top):
    """The title ribbon's shape (folded tails, middle stretches) in other colours."""
    w, h = SIZE["ribbon"]
    c = Canvas(w, h, 3)
    ctx = c.ctx
    band_y, band_h = 10.0, 54.0
    for s in (-1, 1):
        x0 = 0 if s < 0 else w
        ctx.move_to(x0, band_y + 18)
        ctx.line_to(x0 - s * 52, band_y + 18)
        ctx.line_to(x0 - s * 52, band_y + band_h + 14)
        ctx.line_to(x0, band_y + band_h + 14)
        ctx.line_to(x0 - s * 14, band_y + band_h / 2 + 16)
        ctx.close_path()
        cv.set_color(ctx, dark)
        ctx.fill()
        ctx.move_to(x0 - s * 38, band_y + band_h)
        ctx.line_to(x0 - s * 52, band_y + band_h + 14)
        ctx.line_to(x0 - s * 52, band_y + band_h)
        ctx.close_path()
        cv.set_color(ctx, cv.darken(dark, 0.3))
        ctx.fill()
    cv.rounded_rect(ctx, 38, band_y, w - 76, band_h, 8)
    cv.linear(ctx, 0, band_y, 0, band_y + band_h, [(0, top), (0.45, band), (1, cv.darken(band, 0.08))])
    ctx.fill()
    for yy in (band_y + 5, band_y + band_h - 5):
        ctx.move_to(44, yy)
        ctx.line_to(w - 44, yy)
    ctx.set_line_width(1.2)
    cv.set_color(ctx, "#FFFFFF", 0.4)
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 3, 2.5, 0.35), img)


def tile(fill, edge, inset=32, key="tile"):
    """A soft rounded plate; uniform along the middle row and column (nine-slice)."""
    w, h = SIZE[key]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cv.rounded_rect(ctx, 3, 2, w - 6, h - 8, 24)
    cv.set_color(ctx, edge)
    ctx.fill()
    cv.rounded_rect(ctx, 5, 4, w - 10, h - 13, 22)
    if isinstance(fill, tuple):
        cv.linear(ctx, 0, 4, 0, h - 9, [(0, fill[0]), (0.5, fill[1]), (1, fill[1])])
    else:
        cv.set_color(ctx, fill)
    ctx.fill()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 2, 1.5, 0.22), img)


def streak(k):
    core, glow = FIREWORK[k]
    w, h = SIZE["streak"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    ctx.move_to(w / 2, 2)
    ctx.curve_to(w - 2, 10, w / 2 + 2, h * 0.6, w / 2, h - 2)
    ctx.curve_to(w / 2 - 2, h * 0.6, 2, 10, w / 2, 2)
    ctx.close_path()
    cv.linear(ctx, 0, 2, 0, h, [(0, core), (0.25, glow), (1, glow, 0.0)])
    ctx.fill()
    cv.circle(ctx, w / 2, 9, 5.5)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    img = c.image()
    return cv.over(cv.glow_layer(img, 2.5, glow, 1.2), img)


def flash(k):
    core, glow = FIREWORK[k]
    w, h = SIZE["flash"]
    c = Canvas(w, h, 2)
    ctx = c.ctx
    cv.circle(ctx, w / 2, h / 2, w / 2 - 1)
    cv.radial(ctx, w / 2, h / 2, 0, w / 2, h / 2, w / 2 - 1,
              [(0, "#FFFFFF", 1.0), (0.18, core, 0.95), (0.5, glow, 0.45), (1, glow, 0.0)])
    ctx.fill()
    return c.image()


def spark(k):
    core, glow = FIREWORK[k]
    w, h = SIZE["spark"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cv.star(ctx, w / 2, h / 2, 12, 3.2, points=4, angle=-90)
    cv.set_color(ctx, core)
    ctx.fill()
    cv.circle(ctx, w / 2, h / 2, 3)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    img = c.image()
    return cv.over(cv.glow_layer(img, 2.0, glow, 1.4), img)


def rocket():
    w, h = SIZE["rocket"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    ctx.move_to(w / 2, 4)
    ctx.curve_to(w - 3, 10, w / 2 + 1.5, h * 0.7, w / 2, h - 2)
    ctx.curve_to(w / 2 - 1.5, h * 0.7, 3, 10, w / 2, 4)
    ctx.close_path()
    cv.linear(ctx, 0, 4, 0, h, [(0, "#FFFFFF"), (0.2, "#FFE08A"), (1, "#FF9A2E", 0.0)])
    ctx.fill()
    cv.circle(ctx, w / 2, 8, 4.5)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    img = c.image()
    return cv.over(cv.glow_layer(img, 2.0, "#FFC24A", 1.2), img)


# ----------------------------------------------------------------------------- shop
def _ladder(ctx, x0, y0, x1, y1, width=16):
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    for s in (-1, 1):
        ctx.move_to(x0 + s * nx, y0 + s * ny)
        ctx.line_to(x1 + s * nx, y1 + s * ny)
    ctx.set_line_width(5)
    cv.set_color(ctx, "#8E5A2C")
    ctx.stroke()
    rungs = int(length // 14)
    for i in range(1, rungs):
        t = i / rungs
        px, py = x0 + dx * t, y0 + dy * t
        ctx.move_to(px - nx, py - ny)
        ctx.line_to(px + nx, py + ny)
    ctx.set_line_width(3.5)
    cv.set_color(ctx, "#C58A4E")
    ctx.stroke()
    for s in (-1, 1):
        ctx.move_to(x0 + s * nx, y0 + s * ny)
        ctx.line_to(x1 + s * nx, y1 + s * ny)
    ctx.set_line_width(2.5)
    cv.set_color(ctx, "#C58A4E")
    ctx.stroke()


def _snake(ctx, pts, color, dark):
    ctx.move_to(*pts[0])
    for i in range(1, len(pts) - 2, 3):
        ctx.curve_to(*pts[i], *pts[i + 1], *pts[i + 2])
    ctx.set_line_width(13)
    cv.set_color(ctx, dark)
    ctx.stroke_preserve()
    ctx.set_line_width(9)
    cv.set_color(ctx, color)
    ctx.stroke()
    hx, hy = pts[0]
    ctx.save()
    ctx.translate(hx, hy)
    ctx.scale(1.0, 0.8)
    cv.circle(ctx, 0, 0, 11)
    ctx.restore()
    cv.set_color(ctx, dark)
    ctx.fill()
    ctx.save()
    ctx.translate(hx, hy)
    ctx.scale(1.0, 0.8)
    cv.circle(ctx, 0, 0, 8.5)
    ctx.restore()
    cv.set_color(ctx, color)
    ctx.fill()
    for ex in (-4, 4):
        cv.circle(ctx, hx + ex, hy - 2, 2.2)
        cv.set_color(ctx, "#FFFFFF")
        ctx.fill()
        cv.circle(ctx, hx + ex, hy - 2, 1.1)
        cv.set_color(ctx, P.INK)
        ctx.fill()


def _rounded_mask(size, radius):
    w, h = size
    c = Canvas(w, h, 2)
    cv.rounded_rect(c.ctx, 0, 0, w, h, radius)
    cv.set_color(c.ctx, "#FFFFFF")
    c.ctx.fill()
    return c.image().getchannel("A")


def preview(theme):
    """The theme's board look: its background, a 4 x 4 corner of its board with a ladder,
    a snake and the goal, and three of its balls."""
    t = P.THEMES[theme]
    w, h = SIZE["preview"]
    bg = backgrounds.background(theme).convert("RGBA")
    px = cv.px
    bg = bg.crop((px(100), px(420), px(620), px(940))).resize((px(w), px(h)), Image.LANCZOS)
    card = cv.blank(w, h)
    card.paste(bg, (0, 0), _rounded_mask((w, h), 30))
    # the board's frame and squares
    n, sq = 4, 54
    bx, by = (w - n * sq) / 2, 26
    frame = Canvas(w, h, 3)
    ctx = frame.ctx
    cv.rounded_rect(ctx, bx - 12, by - 12, n * sq + 24, n * sq + 24, 18)
    cv.linear(ctx, 0, by - 12, 0, by + n * sq + 12, [(0, t["tank"][0]), (1, t["tank"][1])])
    ctx.fill()
    card = cv.over(card, cv.shadow_layer(frame.image(), 0, 4, 4, 0.35), frame.image())
    light = board_snake._square(theme, t["light"], False).resize((px(sq), px(sq)), Image.LANCZOS)
    dark = board_snake._square(theme, t["dark"], False).resize((px(sq), px(sq)), Image.LANCZOS)
    marked = board_snake._square(theme, t["dark"], True).resize((px(sq), px(sq)), Image.LANCZOS)
    for row in range(n):
        for col in range(n):
            pic = light if (row + col) % 2 == 0 else dark
            if (row, col) in ((1, 2), (3, 0)):
                pic = marked
            card.alpha_composite(pic, (px(int(bx + col * sq)), px(int(by + row * sq))))
    goal = board_snake.goal(theme).resize((px(sq + 6), px(sq + 6)), Image.LANCZOS)
    card.alpha_composite(goal, (px(int(bx + 3 * sq - 3)), px(int(by - 3))))
    # a ladder and a snake across the squares
    items = Canvas(w, h, 4)
    ctx = items.ctx
    _ladder(ctx, bx + 0.5 * sq, by + 3.5 * sq, bx + 1.5 * sq, by + 1.4 * sq)
    _snake(ctx, [(bx + 2.5 * sq, by + 0.55 * sq), (bx + 3.6 * sq, by + 1.2 * sq), (bx + 2.0 * sq, by + 1.9 * sq),
                 (bx + 2.7 * sq, by + 2.6 * sq), (bx + 3.4 * sq, by + 3.3 * sq), (bx + 3.1 * sq, by + 3.6 * sq),
                 (bx + 3.5 * sq, by + 3.7 * sq)],
           t["accent"] if theme != 4 else "#7E7BE0", cv.darken(t["accent"] if theme != 4 else "#4A47C8", 0.35))
    card = cv.over(card, cv.shadow_layer(items.image(), 0, 2, 1.5, 0.3), items.image())
    # three balls of the set on their squares
    for (skin, col, row) in ((1, 0, 2), (2, 1, 3), (3, 2, 2)):
        ball = pawns.render_ball(P.BALLS[theme][skin - 1], size=(40, 40))
        ball = cv.with_shadow(ball, 0, 3, 2, 0.4)
        card.alpha_composite(ball, (px(int(bx + col * sq + (sq - 40) / 2)), px(int(by + row * sq + (sq - 40) / 2 - 2))))
    # a bright rim
    rim = Canvas(w, h, 3)
    cv.rounded_rect(rim.ctx, 2, 2, w - 4, h - 4, 28)
    rim.ctx.set_line_width(4)
    cv.set_color(rim.ctx, "#FFFFFF", 0.9)
    rim.ctx.stroke()
    return cv.over(card, rim.image())


def name_plate(theme):
    t = P.THEMES[theme]
    w, h = SIZE["name_plate"]
    base = t["accent"]
    c = Canvas(w, h, 3)
    ctx = c.ctx
    cv.rounded_rect(ctx, 4, 4, w - 8, h - 12, (h - 12) / 2)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    cv.rounded_rect(ctx, 8, 8, w - 16, h - 20, (h - 20) / 2)
    cv.linear(ctx, 0, 8, 0, h - 12, [(0, cv.lighten(base, 0.3)), (0.5, base), (1, cv.darken(base, 0.12))])
    ctx.fill()
    cv.rounded_rect(ctx, 16, 11, w - 32, 14, 7)
    cv.set_color(ctx, "#FFFFFF", 0.25)
    ctx.fill()
    plate = c.image()
    plate = cv.over(cv.shadow_layer(plate, 0, 3, 2.5, 0.35), plate)
    label = text_layer((w, h), t["name"].upper(), 36, "#FFFFFF", cv.darken(base, 0.45), 3,
                       center=(w / 2, (h - 8) / 2 + 1))
    return cv.over(plate, label)


def arrow(direction):
    w, h = SIZE["arrow"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    x, y, bw, bh, lip = 4.0, 4.0, w - 8.0, h - 16.0, 6.0
    cv.rounded_rect(ctx, x, y + lip, bw, bh, 22)
    cv.set_color(ctx, "#C95E14")
    ctx.fill()
    cv.rounded_rect(ctx, x, y, bw, bh, 22)
    cv.linear(ctx, 0, y, 0, y + bh, [(0, "#FFD27A"), (0.4, "#FFA726"), (1, "#F28A12")])
    ctx.fill()
    cx, cy = w / 2, y + bh / 2
    s = 1 if direction > 0 else -1
    ctx.move_to(cx - s * 9, cy - 17)
    ctx.line_to(cx + s * 9, cy)
    ctx.line_to(cx - s * 9, cy + 17)
    ctx.set_line_width(9)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 3, 2, 0.3), img)


def close_button():
    w, h = SIZE["close"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cx, cy, r = w / 2, h / 2 - 2, 34
    cv.circle(ctx, cx, cy + 4, r)
    cv.set_color(ctx, "#A32A21")
    ctx.fill()
    cv.circle(ctx, cx, cy, r)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    cv.circle(ctx, cx, cy, r - 4)
    cv.linear(ctx, 0, cy - r, 0, cy + r, [(0, "#FF8A73"), (0.5, "#EF5B4B"), (1, "#D4412F")])
    ctx.fill()
    for a in (45, 135):
        dx, dy = 13 * math.cos(math.radians(a)), 13 * math.sin(math.radians(a))
        ctx.move_to(cx - dx, cy - dy)
        ctx.line_to(cx + dx, cy + dy)
    ctx.set_line_width(8)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 3, 2, 0.3), img)


def lock():
    w, h = SIZE["lock"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cx = w / 2
    ctx.new_path()
    ctx.arc(cx, 40, 22, math.pi, 2 * math.pi)
    ctx.line_to(cx + 22, 52)
    ctx.move_to(cx - 22, 52)
    ctx.line_to(cx - 22, 40)
    ctx.set_line_width(10)
    cv.set_color(ctx, "#8D96A8")
    ctx.stroke()
    ctx.new_path()
    ctx.arc(cx, 40, 22, math.pi, 2 * math.pi)
    ctx.set_line_width(5)
    cv.set_color(ctx, "#D9DEE8")
    ctx.stroke()
    cv.rounded_rect(ctx, cx - 32, 46, 64, 48, 12)
    cv.linear(ctx, 0, 46, 0, 94, [(0, GOLD["light"]), (0.5, GOLD["base"]), (1, GOLD["dark"])])
    ctx.fill()
    cv.circle(ctx, cx, 66, 7)
    cv.set_color(ctx, GOLD["deep"])
    ctx.fill()
    ctx.rectangle(cx - 3, 66, 6, 16)
    ctx.fill()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 3, 2.5, 0.4), img)


def shade():
    w, h = SIZE["shade"]
    c = Canvas(w, h, 2)
    cv.rounded_rect(c.ctx, 0, 0, w, h, 30)
    cv.set_color(c.ctx, "#1A1430", 0.58)
    c.ctx.fill()
    return c.image()


def in_use_badge():
    w, h = SIZE["in_use"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cv.rounded_rect(ctx, 4, 8, w - 8, h - 16, (h - 16) / 2)
    cv.set_color(ctx, "#137653")
    ctx.fill()
    cv.rounded_rect(ctx, 4, 4, w - 8, h - 16, (h - 16) / 2)
    cv.linear(ctx, 0, 4, 0, h - 12, [(0, "#7FE0B4"), (0.5, "#22B384"), (1, "#1B9A70")])
    ctx.fill()
    # check mark in a white disc at the left end (stays in the left inset)
    cy = 4 + (h - 16) / 2
    cv.circle(ctx, 32, cy, 17)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    ctx.move_to(23, cy + 1)
    ctx.line_to(30, cy + 8)
    ctx.line_to(42, cy - 7)
    ctx.set_line_width(5)
    cv.set_color(ctx, "#1B9A70")
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 3, 2, 0.3), img)


def ball_card():
    w, h = SIZE["ball_card"]
    c = Canvas(w, h, 3)
    ctx = c.ctx
    cv.rounded_rect(ctx, 4, 3, w - 8, h - 10, 26)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    cv.rounded_rect(ctx, 9, 8, w - 18, h - 58, 21)
    cv.linear(ctx, 0, 8, 0, h - 50, [(0, "#FFF8EA"), (1, "#F3E3C3")])
    ctx.fill()
    cv.rounded_rect(ctx, 4.5, 3.5, w - 9, h - 11, 26)
    ctx.set_line_width(1.5)
    cv.set_color(ctx, "#D9C29A")
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 4, 3, 0.3), img)


def pedestal():
    w, h = SIZE["pedestal"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    ctx.save()
    ctx.translate(w / 2, h / 2 + 4)
    ctx.scale(1.0, 0.3)
    cv.circle(ctx, 0, 0, w / 2 - 6)
    ctx.restore()
    cv.radial(ctx, w / 2, h / 2 + 4, 0, w / 2, h / 2 + 4, w / 2 - 6,
              [(0, "#000000", 0.32), (0.7, "#000000", 0.16), (1, "#000000", 0.0)])
    ctx.fill()
    return c.image()


def well():
    w, h = SIZE["well"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cv.rounded_rect(ctx, 2, 2, w - 4, h - 4, 26)
    cv.set_color(ctx, "#E8D3AC")
    ctx.fill()
    cv.rounded_rect(ctx, 2, 5, w - 4, h - 7, 26)
    cv.set_color(ctx, "#F4E6CB")
    ctx.fill()
    cv.rounded_rect(ctx, 2.5, 2.5, w - 5, h - 5, 26)
    ctx.set_line_width(1.5)
    cv.set_color(ctx, "#CDB489")
    ctx.stroke()
    return c.image()


def gold_pill():
    """The capsule behind the gold shown in the shop (nine-slice, 26 px insets)."""
    w, h = SIZE["gold_pill"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cv.rounded_rect(ctx, 2, 3, w - 4, h - 8, (h - 8) / 2)
    cv.set_color(ctx, "#7A5A3A", 0.85)
    ctx.fill_preserve()
    ctx.set_line_width(2)
    cv.set_color(ctx, "#FFFFFF", 0.85)
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 2, 1.5, 0.25), img)


BIG_BALL = 80   # the shop's skin pictures: drawn at the size shown, not the pawn's 36 px scaled up


def _big_gloss(img):
    """The pawns' top highlight, in proportion to a larger ball."""
    w, h = cv.design_size(img)
    f = w / P.SIZE["pawn_ball"][0]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    ctx.save()
    ctx.translate(w / 2 - 1.5 * f, h / 2 - 7.2 * f)
    ctx.scale(1.0, 0.58)
    cv.circle(ctx, 0, 0, 9.5 * f)
    ctx.restore()
    cv.linear(ctx, 0, h / 2 - 13 * f, 0, h / 2 - 2 * f, [(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0.0)])
    ctx.fill()
    return cv.over(img, c.image())


def big_ball(skin):
    """A skin as the pawns draw it (same pattern and shading), at BIG_BALL pixels. The
    pawn renderer's supersampling and highlight are swapped for this call only."""
    saved = pawns.SS, pawns._gloss
    pawns.SS, pawns._gloss = 2, _big_gloss
    try:
        return pawns.render_ball(skin, size=(BIG_BALL, BIG_BALL))
    finally:
        pawns.SS, pawns._gloss = saved


def generate():
    cv.save(rays(), RESULT, "Result_Rays.png")
    cv.save(trophy(), RESULT, "Result_Trophy.png")
    cv.save(cloud(), RESULT, "Result_Cloud.png")
    cv.save(ribbon("#6E82A8", "#46587C", "#98A9C9"), RESULT, "Result_Ribbon_Lose.png")
    cv.save(tile(("#FFFDF6", "#F6EBD3"), "#E1CCA6"), RESULT, "Result_StatTile.png")
    cv.save(tile(("#FFF1B8", "#FFD45C"), "#D9A21E", key="plate"), RESULT, "Result_RewardPlate.png")
    for k in FIREWORK:
        cv.save(streak(k), RESULT, f"Firework_Streak_{k}.png")
        cv.save(flash(k), RESULT, f"Firework_Flash_{k}.png")
        cv.save(spark(k), RESULT, f"Firework_Spark_{k}.png")
    cv.save(rocket(), RESULT, "Firework_Rocket.png")
    for theme in P.THEMES:
        cv.save(preview(theme), SHOP, f"ThemesLayer_Playerground_{theme}.png")
        cv.save(name_plate(theme), SHOP, f"ThemesLayer_Text_Name_{theme}.png")
    for theme, skins in P.BALLS.items():
        for index, skin in enumerate(skins, start=1):
            cv.save(big_ball(skin), SHOP, f"ThemesLayer_Ball_{theme}_{index}.png")
    cv.save(arrow(-1), SHOP, "Shop_Arrow_Left.png")
    cv.save(arrow(1), SHOP, "Shop_Arrow_Right.png")
    cv.save(close_button(), SHOP, "Shop_Close.png")
    cv.save(lock(), SHOP, "Shop_Lock.png")
    cv.save(shade(), SHOP, "Shop_LockShade.png")
    cv.save(in_use_badge(), SHOP, "Shop_InUse.png")
    cv.save(ball_card(), SHOP, "Shop_BallCard.png")
    cv.save(pedestal(), SHOP, "Shop_Pedestal.png")
    cv.save(well(), SHOP, "Shop_Well.png")
    cv.save(gold_pill(), SHOP, "Shop_GoldPill.png")
