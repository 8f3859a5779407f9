"""Ludo board pictures: squares (plain and per colour), protected-square star, bases with
pawn slots, home-entry and fly-path arrows, fly marks, the neutral centre and the frame.

Colours come from palette.SEAT / palette.BOARD; sizes from palette.SIZE. Pictures point
right (+x) where they have a direction; the layout rotates them."""
import math

import canvas as cv
from canvas import Canvas
import palette as P

B = P.BOARD
FOLDER = "board"


def _tile(ctx, w, h, fill, edge, r=7.0):
    cv.rounded_rect(ctx, 1.0, 1.0, w - 2.0, h - 2.0, r)
    cv.set_color(ctx, fill)
    ctx.fill_preserve()
    ctx.set_line_width(1.0)
    cv.set_color(ctx, edge)
    ctx.stroke()


def square(fill, edge, gloss=0.0, inner=None):
    w, h = P.SIZE["ludo_square"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    _tile(ctx, w, h, fill, edge)
    if gloss:
        cv.rounded_rect(ctx, 2.5, 2.5, w - 5, h / 2 - 2, 5.5)
        cv.linear(ctx, 0, 2, 0, h / 2, [(0, "#FFFFFF", gloss), (1, "#FFFFFF", 0.0)])
        ctx.fill()
    if inner:
        color, alpha = inner
        cv.rounded_rect(ctx, 6.5, 6.5, w - 13, h - 13, 5)
        ctx.set_line_width(1.6)
        cv.set_color(ctx, color, alpha)
        ctx.stroke()
    return c.image()


def star_marker():
    w, h = P.SIZE["ludo_square"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cx, cy = w / 2, h / 2 + 0.5
    cv.star(ctx, cx, cy, 16.5, 7.6, round_tips=0.16)
    ctx.set_line_width(4.2)
    cv.set_color(ctx, B["star_edge"], 0.75)
    ctx.stroke_preserve()
    ctx.set_line_width(2.2)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke_preserve()
    cv.linear(ctx, 0, cy - 16, 0, cy + 14, [(0, B["gold_light"]), (0.55, B["star"]), (1, "#E29A1E")])
    ctx.fill()
    # small sparkle highlight on the upper arm
    cv.star(ctx, cx - 0.5, cy - 8.0, 3.2, 1.2, points=4, angle=-90)
    cv.set_color(ctx, "#FFFFFF", 0.85)
    ctx.fill()
    return cv.with_shadow(c.image(), 0, 1, 1.2, 0.35)


def base(seat):
    col = P.SEAT[seat]
    w, h = P.SIZE["ludo_base"]
    c = Canvas(w, h, 2)
    ctx = c.ctx
    cv.rounded_rect(ctx, 1, 1, w - 2, h - 2, 24)
    cv.linear(ctx, 0, 0, 0, h, [(0, cv.lighten(col["base"], 0.12)), (1, cv.darken(col["base"], 0.04))])
    ctx.fill_preserve()
    ctx.set_line_width(2)
    cv.set_color(ctx, col["dark"], 0.55)
    ctx.stroke()
    # faint diagonal sheen across the colour band
    ctx.save()
    cv.rounded_rect(ctx, 1, 1, w - 2, h - 2, 24)
    ctx.clip()
    for i in range(-6, 8):
        x = i * 44
        ctx.move_to(x, 0)
        ctx.line_to(x + 16, 0)
        ctx.line_to(x + 16 - h, h)
        ctx.line_to(x - h, h)
        ctx.close_path()
    cv.set_color(ctx, "#FFFFFF", 0.05)
    ctx.fill()
    ctx.restore()
    # inner panel with its soft inner shadow
    m = 38
    cv.rounded_rect(ctx, m, m, w - 2 * m, h - 2 * m, 30)
    cv.set_color(ctx, cv.mix(B["square"], col["light"], 0.35))
    ctx.fill_preserve()
    ctx.set_line_width(3)
    cv.set_color(ctx, col["dark"], 0.25)
    ctx.stroke()
    cv.rounded_rect(ctx, m + 3, m + 3, w - 2 * m - 6, 16, 12)
    cv.set_color(ctx, col["dark"], 0.06)
    ctx.fill()
    # four pawn slots: sunken rings
    cx, cy = w / 2, h / 2
    o = 46
    for sx in (-1, 1):
        for sy in (-1, 1):
            x, y = cx + sx * o, cy + sy * o
            cv.circle(ctx, x, y, 30)
            cv.set_color(ctx, col["base"], 0.30)
            ctx.fill()
            cv.circle(ctx, x, y, 25)
            cv.radial(ctx, x, y - 6, 4, x, y, 26,
                      [(0, cv.lighten(col["light"], 0.4)), (0.8, col["light"]),
                       (1, cv.mix(col["light"], col["base"], 0.45))])
            ctx.fill()
            cv.circle(ctx, x, y, 25)
            ctx.set_line_width(1.5)
            cv.set_color(ctx, col["dark"], 0.35)
            ctx.stroke()
            # inner shadow at the top of the hole
            ctx.save()
            cv.circle(ctx, x, y, 25)
            ctx.clip()
            cv.circle(ctx, x, y + 5, 26)
            ctx.set_line_width(6)
            cv.set_color(ctx, col["dark"], 0.12)
            ctx.stroke()
            ctx.restore()
    # the seat's mark between the slots: the same shape its pawns carry
    cv.seat_mark(ctx, col["mark"], cx, cy, 13)
    ctx.set_line_width(3)
    cv.set_color(ctx, "#FFFFFF", 0.9)
    ctx.stroke_preserve()
    cv.set_color(ctx, col["base"])
    ctx.fill()
    return c.image()


def grid_pointer(seat):
    col = P.SEAT[seat]
    w, h = P.SIZE["grid_pointer"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cv.arrow(ctx, w / 2, h / 2, 30, 28, head_frac=0.52, shaft_frac=0.46)
    ctx.set_line_width(4.5)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke_preserve()
    cv.linear(ctx, 0, 6, 0, h - 6, [(0, cv.lighten(col["base"], 0.15)), (1, col["base"])])
    ctx.fill_preserve()
    ctx.set_line_width(1.2)
    cv.set_color(ctx, col["dark"], 0.8)
    ctx.stroke()
    return cv.with_shadow(c.image(), 0, 1.5, 1.5, 0.35)


def path_pointer(seat):
    col = P.SEAT[seat]
    w, h = P.SIZE["path_pointer"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    # a rounded chevron
    ctx.move_to(7, 5)
    ctx.line_to(16, 12)
    ctx.line_to(7, 19)
    ctx.set_line_width(8.5)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke_preserve()
    ctx.set_line_width(5.0)
    cv.set_color(ctx, col["base"])
    ctx.stroke()
    return cv.with_shadow(c.image(), 0, 1, 1.0, 0.3)


def _plane(ctx, cx, cy, s):
    """A small aeroplane silhouette pointing right, s = half length."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s / 18.0, s / 18.0)
    ctx.move_to(18, 0)
    ctx.curve_to(18, -2.6, 15, -3.2, 12, -3.2)
    ctx.line_to(4, -3.2)
    ctx.line_to(-3, -15)
    ctx.line_to(-7.5, -15)
    ctx.line_to(-3.5, -3.2)
    ctx.line_to(-11, -3.2)
    ctx.line_to(-14.5, -8.5)
    ctx.line_to(-17.5, -8.5)
    ctx.line_to(-15.5, -2)
    ctx.line_to(-15.5, 2)
    ctx.line_to(-17.5, 8.5)
    ctx.line_to(-14.5, 8.5)
    ctx.line_to(-11, 3.2)
    ctx.line_to(-3.5, 3.2)
    ctx.line_to(-7.5, 15)
    ctx.line_to(-3, 15)
    ctx.line_to(4, 3.2)
    ctx.line_to(12, 3.2)
    ctx.curve_to(15, 3.2, 18, 2.6, 18, 0)
    ctx.close_path()
    ctx.restore()


def fly_mark(seat):
    col = P.SEAT[seat]
    w, h = P.SIZE["fly_mark"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cv.circle(ctx, w / 2, h / 2, 16.5)
    cv.set_color(ctx, col["dark"], 0.35)
    ctx.fill()
    cv.circle(ctx, w / 2, h / 2, 16.5)
    ctx.set_line_width(1.6)
    cv.set_color(ctx, "#FFFFFF", 0.9)
    ctx.stroke()
    _plane(ctx, w / 2 + 0.5, h / 2, 13)
    ctx.set_line_width(1.4)
    cv.set_color(ctx, col["dark"])
    ctx.stroke_preserve()
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    return cv.with_shadow(c.image(), 0, 1, 1.0, 0.3)


def center():
    w, h = P.SIZE["ludo_center"]
    c = Canvas(w, h, 2)
    ctx = c.ctx
    cx, cy = w / 2, h / 2
    cv.rounded_rect(ctx, 1, 1, w - 2, h - 2, 10)
    cv.set_color(ctx, B["square"])
    ctx.fill_preserve()
    ctx.set_line_width(1.2)
    cv.set_color(ctx, B["square_edge"])
    ctx.stroke()
    # four inward triangles, alternating warm tints; the goal squares lie on them
    tones = [cv.mix(B["gold_light"], B["square"], 0.35), cv.mix(B["star"], B["square"], 0.55)]
    corners = [(4, 4), (w - 4, 4), (w - 4, h - 4), (4, h - 4)]
    for i in range(4):
        a, b = corners[i], corners[(i + 1) % 4]
        ctx.move_to(*a)
        ctx.line_to(*b)
        ctx.line_to(cx, cy)
        ctx.close_path()
        cv.set_color(ctx, tones[i % 2])
        ctx.fill_preserve()
        ctx.set_line_width(1.0)
        cv.set_color(ctx, B["gold_dark"], 0.25)
        ctx.stroke()
    # rosette: scalloped ring and a star
    petals = 16
    ctx.new_path()
    for i in range(petals):
        a = 2 * math.pi * i / petals
        cv.circle(ctx, cx + 33 * math.cos(a), cy + 33 * math.sin(a), 8.5)
    cv.set_color(ctx, B["gold"])
    ctx.fill()
    cv.circle(ctx, cx, cy, 34)
    cv.radial(ctx, cx - 8, cy - 10, 2, cx, cy, 36,
              [(0, B["gold_light"]), (0.7, B["gold"]), (1, "#D7951F")])
    ctx.fill_preserve()
    ctx.set_line_width(2)
    cv.set_color(ctx, B["gold_dark"], 0.6)
    ctx.stroke()
    cv.circle(ctx, cx, cy, 27)
    ctx.set_line_width(2)
    cv.set_color(ctx, "#FFFFFF", 0.7)
    ctx.stroke()
    cv.star(ctx, cx, cy + 1.5, 20, 9, round_tips=0.14)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill_preserve()
    ctx.set_line_width(1.2)
    cv.set_color(ctx, B["gold_dark"], 0.5)
    ctx.stroke()
    img = c.image()
    return img


def frame():
    w, h = P.SIZE["ludo_frame"]
    c = Canvas(w, h, 1)
    ctx = c.ctx
    m = 5
    cv.rounded_rect(ctx, m, m - 1, w - 2 * m, h - 2 * m, 20)
    cv.set_color(ctx, B["frame"])
    ctx.fill()
    img = c.image()
    # inner well where the squares sit
    c2 = Canvas(w, h, 1)
    ctx = c2.ctx
    inset = (w - 690) / 2 - 1.5
    cv.rounded_rect(ctx, inset, inset, w - 2 * inset, h - 2 * inset, 12)
    cv.set_color(ctx, B["backing"])
    ctx.fill()
    cv.rounded_rect(ctx, m + 0.75, m - 0.25, w - 2 * m - 1.5, h - 2 * m - 1.5, 19.5)
    ctx.set_line_width(1.5)
    cv.set_color(ctx, B["frame_rim"])
    ctx.stroke()
    img = cv.over(cv.shadow_layer(img, 0, 4, 4, 0.38), img, c2.image())
    return img


def generate():
    for i, col in enumerate(P.SEAT):
        cv.save(square(col["base"], col["dark"], gloss=0.28), FOLDER, f"Board_Ludo_Grid_{i}.png")
        cv.save(square(col["base"], col["dark"], gloss=0.18, inner=("#FFFFFF", 0.55)),
                FOLDER, f"Board_Ludo_CentralGrid_{i}.png")
        cv.save(base(i), FOLDER, f"Board_Ludo_Base_{i}.png")
        cv.save(grid_pointer(i), FOLDER, f"Board_Ludo_GridPointer_{i}.png")
        cv.save(path_pointer(i), FOLDER, f"Board_Ludo_PathPointer_{i}.png")
        cv.save(fly_mark(i), FOLDER, f"Board_Ludo_FlyMark_{i}.png")
    cv.save(square(B["square"], B["square_edge"]), FOLDER, "Board_Ludo_Grid_Plain.png")
    cv.save(square(B["home_plain"], B["square_edge"], inner=(B["square_edge"], 0.9)),
            FOLDER, "Board_Ludo_CentralGrid_Plain.png")
    cv.save(star_marker(), FOLDER, "Board_Ludo_Star.png")
    cv.save(center(), FOLDER, "Board_Ludo_Center.png")
    cv.save(frame(), FOLDER, "Board_Ludo_Frame.png")
