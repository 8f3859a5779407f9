"""Snakes-and-Ladders board pictures per theme: light, dark and marked squares (no
numbers: the layout puts a label on each square), the goal badge, the nine-slice frame
behind the board, and the start strip where pawns wait."""
import math

import canvas as cv
from canvas import Canvas
import palette as P

FOLDER = "snake"


def _square(theme, fill, motif):
    t = P.THEMES[theme]
    w, h = P.SIZE["snake_square"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cv.rounded_rect(ctx, 1, 1, w - 2, h - 2, 9)
    cv.set_color(ctx, fill)
    ctx.fill_preserve()
    ctx.set_line_width(1.0)
    cv.set_color(ctx, t["edge"], 0.9)
    ctx.stroke()
    cv.rounded_rect(ctx, 3, 2.5, w - 6, 10, 6)
    cv.linear(ctx, 0, 2, 0, 12, [(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0.0)])
    ctx.fill()
    if motif:
        _motif(ctx, theme, w / 2, h / 2, 15)
    return c.image()


def _motif(ctx, theme, cx, cy, r):
    t = P.THEMES[theme]
    pattern = t["pattern"]
    ctx.save()
    ctx.translate(cx, cy)
    if pattern == "clover":
        for i in range(4):
            a = math.pi / 2 * i + math.pi / 4
            cv.circle(ctx, math.cos(a) * r * 0.45, math.sin(a) * r * 0.45, r * 0.42)
        cv.set_color(ctx, t["mark"], 0.33)
        ctx.fill()
    elif pattern == "waves":
        for k, rr in enumerate((r, r * 0.62)):
            cv.circle(ctx, 0, 0, rr)
            ctx.set_line_width(3.2 - k)
            cv.set_color(ctx, t["mark"], 0.38)
            ctx.stroke()
        cv.circle(ctx, 0, 0, r * 0.22)
        cv.set_color(ctx, t["mark"], 0.38)
        ctx.fill()
    elif pattern == "dots":
        s = r * 0.055
        ctx.move_to(0, 14 * s)
        ctx.curve_to(-22 * s, 0, -12 * s, -16 * s, 0, -6 * s)
        ctx.curve_to(12 * s, -16 * s, 22 * s, 0, 0, 14 * s)
        ctx.close_path()
        cv.set_color(ctx, t["mark"], 0.4)
        ctx.fill()
    else:
        cv.star(ctx, 0, 1, r, r * 0.45, round_tips=0.12)
        cv.set_color(ctx, t["mark"], 0.55)
        ctx.fill()
    ctx.restore()


def goal(theme):
    t = P.THEMES[theme]
    w, h = P.SIZE["snake_goal"]
    c = Canvas(w, h, 2)
    ctx = c.ctx
    cx, cy = w / 2, h / 2 - 2
    # badge with scalloped gold edge
    ctx.new_path()
    for i in range(20):
        a = 2 * math.pi * i / 20
        cv.circle(ctx, cx + 46 * math.cos(a), cy + 46 * math.sin(a), 9)
    cv.set_color(ctx, P.BOARD["gold"])
    ctx.fill()
    cv.circle(ctx, cx, cy, 47)
    cv.radial(ctx, cx - 10, cy - 14, 4, cx, cy, 48,
              [(0, P.BOARD["gold_light"]), (0.75, P.BOARD["gold"]), (1, "#D38E1C")])
    ctx.fill()
    cv.circle(ctx, cx, cy, 39)
    cv.linear(ctx, 0, cy - 39, 0, cy + 39, [(0, cv.lighten(t["accent"], 0.25)), (1, cv.darken(t["accent"], 0.15))])
    ctx.fill_preserve()
    ctx.set_line_width(2.5)
    cv.set_color(ctx, "#FFFFFF", 0.85)
    ctx.stroke()
    # trophy cup
    ctx.save()
    ctx.translate(cx, cy + 2)
    gold = [(0, "#FFF0A8"), (0.45, P.BOARD["gold"]), (1, "#C77F12")]
    ctx.move_to(-17, -22)
    ctx.line_to(17, -22)
    ctx.curve_to(17, -2, 10, 6, 0, 7)
    ctx.curve_to(-10, 6, -17, -2, -17, -22)
    ctx.close_path()
    cv.linear(ctx, -17, 0, 17, 0, gold)
    ctx.fill_preserve()
    ctx.set_line_width(1.4)
    cv.set_color(ctx, P.BOARD["gold_dark"])
    ctx.stroke()
    for s in (-1, 1):
        ctx.new_path()
        ctx.arc(s * 17, -13, 7, -math.pi / 2, math.pi / 2) if s > 0 else ctx.arc_negative(-17, -13, 7, -math.pi / 2, math.pi / 2)
        ctx.set_line_width(3.6)
        cv.set_color(ctx, P.BOARD["gold_dark"])
        ctx.stroke_preserve()
        ctx.set_line_width(2.0)
        cv.set_color(ctx, P.BOARD["gold"])
        ctx.stroke()
    ctx.rectangle(-3.5, 7, 7, 9)
    cv.linear(ctx, -4, 0, 4, 0, gold)
    ctx.fill()
    cv.rounded_rect(ctx, -12, 15, 24, 7, 2.5)
    cv.linear(ctx, -12, 0, 12, 0, gold)
    ctx.fill_preserve()
    ctx.set_line_width(1.2)
    cv.set_color(ctx, P.BOARD["gold_dark"])
    ctx.stroke()
    cv.rounded_rect(ctx, -11, -19, 5, 16, 2.5)
    cv.set_color(ctx, "#FFFFFF", 0.55)
    ctx.fill()
    cv.star(ctx, 0, -11, 6.5, 2.8)
    cv.set_color(ctx, "#FFFFFF", 0.9)
    ctx.fill()
    ctx.restore()
    for (sx, sy, r) in ((-30, -26, 5), (31, -22, 4), (26, 30, 3.5)):
        cv.star(ctx, cx + sx, cy + sy, r, r * 0.4, points=4, angle=-90)
        cv.set_color(ctx, "#FFFFFF", 0.95)
        ctx.fill()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 3, 3, 0.35), img)


def tank(theme):
    t = P.THEMES[theme]
    w, h = P.SIZE["snake_tank"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cv.rounded_rect(ctx, 2, 1, w - 4, h - 4, 20)
    cv.set_color(ctx, t["tank"][1])
    ctx.fill()
    # lighter rim band along the outer edge, brighter on the top edge
    cv.rounded_rect(ctx, 3, 2, w - 6, h - 6, 19)
    ctx.set_line_width(2.0)
    cv.set_color(ctx, t["tank"][0])
    ctx.stroke()
    cv.rounded_rect(ctx, 4, 2.5, w - 8, 14, 12)
    cv.linear(ctx, 0, 2, 0, 16, [(0, "#FFFFFF", 0.22), (1, "#FFFFFF", 0.0)])
    ctx.fill()
    # inner well edge where the board sits
    cv.rounded_rect(ctx, 11, 10, w - 22, h - 22, 12)
    ctx.set_line_width(2.0)
    cv.set_color(ctx, "#000000", 0.22)
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 2, 1.4, 0.35), img)


def start_strip():
    w, h = P.SIZE["snake_start"]
    c = Canvas(w, h, 2)
    ctx = c.ctx
    cv.rounded_rect(ctx, 2, 4, w - 4, h - 10, 22)
    cv.set_color(ctx, "#FFFFFF", 0.5)
    ctx.fill_preserve()
    ctx.set_line_width(2.5)
    cv.set_color(ctx, "#FFFFFF", 0.9)
    ctx.stroke()
    cv.rounded_rect(ctx, 10, 11, w - 20, h - 24, 16)
    ctx.set_dash([7, 7])
    ctx.set_line_width(2.0)
    cv.set_color(ctx, P.INK, 0.22)
    ctx.stroke()
    ctx.set_dash([])
    # chequered start flag at the right end (pawns wait at 10..70 % of the width)
    fx, fy = w - 62, 18
    ctx.move_to(fx, fy - 2)
    ctx.line_to(fx, fy + 44)
    ctx.set_line_width(3.0)
    cv.set_color(ctx, P.INK)
    ctx.stroke()
    cell = 6.0
    ctx.save()
    ctx.translate(fx + 1.5, fy)
    for r in range(4):
        for k in range(5):
            wave = 2.2 * math.sin((k * cell) / 30 * math.pi * 2)
            ctx.rectangle(k * cell, r * cell + wave, cell, cell)
            cv.set_color(ctx, P.INK if (r + k) % 2 == 0 else "#FFFFFF")
            ctx.fill()
    ctx.restore()
    # chevrons at the left end pointing up to square 1, clear of every waiting pawn
    for i in range(2):
        y = h / 2 + 8 - i * 12
        ctx.move_to(19, y)
        ctx.line_to(27, y - 8)
        ctx.line_to(35, y)
        ctx.set_line_width(3.4)
        cv.set_color(ctx, P.INK, 0.2 + 0.12 * i)
        ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 3, 3, 0.22), img)


def generate():
    for theme, t in P.THEMES.items():
        cv.save(_square(theme, t["light"], False), FOLDER, f"LadderSnake_Grid_light_{theme}_1.png")
        cv.save(_square(theme, t["dark"], False), FOLDER, f"LadderSnake_Grid_Dark_{theme}_1.png")
        cv.save(_square(theme, t["dark"], True), FOLDER, f"LadderSnake_Grid_Dark_Marked_{theme}_1.png")
        cv.save(goal(theme), FOLDER, f"LadderSnake_Goal_{theme}.png")
        cv.save(tank(theme), FOLDER, f"LadderSnake_DarkTank_{theme}.png")
    cv.save(start_strip(), FOLDER, "LadderSnake_Start.png")
