"""Small effect pictures of the match: the coin icon, the soft particle dot, the star
burst behind a pawn reaching home, the kicking boot and its motion streak, and the four
confetti pieces of the win celebration."""
import math

import canvas as cv
from canvas import Canvas
import palette as P

FOLDER = "game"
B = P.BOARD


def coin():
    w, h = P.SIZE["coin"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cx, cy, r = w / 2, h / 2 - 1, 20.5
    cv.circle(ctx, cx, cy + 2, r)
    cv.set_color(ctx, B["gold_dark"])
    ctx.fill()
    cv.circle(ctx, cx, cy, r)
    cv.radial(ctx, cx - 6, cy - 8, 2, cx, cy, r, [(0, B["gold_light"]), (0.7, B["gold"]), (1, "#D08A18")])
    ctx.fill()
    cv.circle(ctx, cx, cy, r - 4)
    ctx.set_line_width(1.6)
    cv.set_color(ctx, B["gold_dark"], 0.55)
    ctx.stroke()
    cv.star(ctx, cx, cy + 0.8, 9.5, 4.2, round_tips=0.14)
    cv.set_color(ctx, B["gold_dark"], 0.55)
    ctx.fill()
    cv.star(ctx, cx - 0.6, cy, 9.5, 4.2, round_tips=0.14)
    cv.set_color(ctx, "#FFE9A0")
    ctx.fill()
    ctx.new_path()
    ctx.arc(cx, cy, r - 2, math.radians(200), math.radians(280))
    ctx.set_line_width(2)
    cv.set_color(ctx, "#FFFFFF", 0.7)
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 1.5, 1.5, 0.3), img)


def particle():
    w, h = P.SIZE["particle"]
    c = Canvas(w, h, 2)
    ctx = c.ctx
    cv.circle(ctx, w / 2, h / 2, w / 2)
    cv.radial(ctx, w / 2, h / 2, 0, w / 2, h / 2, w / 2,
              [(0, "#FFFFFF", 1.0), (0.35, "#FFFFFF", 0.85), (1, "#FFFFFF", 0.0)])
    ctx.fill()
    return c.image()


def burst():
    w, h = P.SIZE["burst"]
    c = Canvas(w, h, 2)
    ctx = c.ctx
    cx, cy = w / 2, h / 2
    rays = 16
    for i in range(rays):
        a = 2 * math.pi * i / rays
        length = 98 if i % 2 == 0 else 72
        spread = 0.11 if i % 2 == 0 else 0.08
        ctx.move_to(cx, cy)
        ctx.line_to(cx + math.cos(a - spread) * length, cy + math.sin(a - spread) * length)
        ctx.line_to(cx + math.cos(a + spread) * length, cy + math.sin(a + spread) * length)
        ctx.close_path()
    cv.radial(ctx, cx, cy, 10, cx, cy, 100,
              [(0, "#FFF7C2", 1.0), (0.5, B["gold_light"], 0.75), (1, B["gold"], 0.0)])
    ctx.fill()
    cv.circle(ctx, cx, cy, 44)
    cv.radial(ctx, cx, cy, 0, cx, cy, 44, [(0, "#FFFFFF", 0.95), (0.5, "#FFF3B0", 0.6), (1, "#FFE27A", 0.0)])
    ctx.fill()
    for (a, d, r) in ((20, 62, 7), (130, 70, 5.5), (250, 58, 6.5), (320, 76, 4.5)):
        x, y = cx + math.cos(math.radians(a)) * d, cy + math.sin(math.radians(a)) * d
        cv.star(ctx, x, y, r, r * 0.3, points=4)
        cv.set_color(ctx, "#FFFFFF", 0.95)
        ctx.fill()
    return c.image()


def boot():
    """A cartoon sneaker seen from the side, toe to the right, ready to kick."""
    w, h = P.SIZE["boot"]
    c = Canvas(w, h, 3)
    ctx = c.ctx
    red, dark = "#E8453C", "#A4271F"
    # sock and ankle
    cv.rounded_rect(ctx, 22, 2, 34, 40, 10)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill_preserve()
    ctx.set_line_width(2)
    cv.set_color(ctx, "#C9C2B8")
    ctx.stroke()
    for y in (10, 17):
        ctx.rectangle(23, y, 32, 4)
    cv.set_color(ctx, P.SEAT[3]["base"])
    ctx.fill()
    # upper
    ctx.move_to(16, 34)
    ctx.curve_to(16, 26, 24, 24, 34, 26)
    ctx.line_to(60, 28)
    ctx.curve_to(74, 30, 84, 40, 100, 46)
    ctx.curve_to(124, 52, 134, 60, 132, 72)
    ctx.line_to(132, 78)
    ctx.line_to(12, 78)
    ctx.curve_to(8, 62, 10, 44, 16, 34)
    ctx.close_path()
    cv.linear(ctx, 0, 24, 0, 80, [(0, cv.lighten(red, 0.15)), (1, red)])
    ctx.fill_preserve()
    ctx.set_line_width(2.2)
    cv.set_color(ctx, dark)
    ctx.stroke()
    # toe cap and stripes
    ctx.move_to(104, 47)
    ctx.curve_to(124, 52, 134, 60, 132, 72)
    ctx.line_to(132, 78)
    ctx.line_to(100, 78)
    ctx.curve_to(98, 64, 100, 54, 104, 47)
    ctx.close_path()
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    for k in range(3):
        ctx.move_to(40 + k * 12, 72)
        ctx.line_to(56 + k * 12, 36)
    ctx.set_line_width(5)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke()
    # laces
    for k in range(3):
        x = 66 + k * 9
        ctx.move_to(x, 34 + k * 4)
        ctx.line_to(x + 7, 42 + k * 4)
    ctx.set_line_width(2.6)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke()
    # sole
    cv.rounded_rect(ctx, 8, 76, 128, 13, 6)
    cv.set_color(ctx, "#F4EEE3")
    ctx.fill_preserve()
    ctx.set_line_width(2)
    cv.set_color(ctx, "#9C9284")
    ctx.stroke()
    for k in range(7):
        ctx.rectangle(16 + k * 16, 85, 8, 3)
    cv.set_color(ctx, "#9C9284")
    ctx.fill()
    # shine
    ctx.move_to(24, 40)
    ctx.curve_to(28, 32, 40, 31, 50, 32)
    ctx.set_line_width(3)
    cv.set_color(ctx, "#FFFFFF", 0.5)
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 3, 2.5, 0.3), img)


def streak():
    """Speed lines trailing to the left: transparent tail, bright head on the right."""
    w, h = P.SIZE["streak"]
    c = Canvas(w, h, 2)
    ctx = c.ctx
    for (y, t, x0, x1) in ((12, 5.0, 30, 172), (24, 8.0, 6, 176), (36, 5.0, 44, 168)):
        ctx.move_to(x0, y - t * 0.15)
        ctx.line_to(x1 - t, y - t / 2)
        ctx.curve_to(x1 + t * 0.3, y - t / 2, x1 + t * 0.3, y + t / 2, x1 - t, y + t / 2)
        ctx.line_to(x0, y + t * 0.15)
        ctx.close_path()
        cv.linear(ctx, x0, 0, x1, 0, [(0, "#FFFFFF", 0.0), (0.6, "#FFFFFF", 0.55), (1, "#FFFFFF", 1.0)])
        ctx.fill()
    return c.image()


def confetti(i):
    w, h = P.SIZE["confetti"]
    col = P.SEAT[i]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    if i == 0:
        cv.rounded_rect(ctx, 2, 2.5, 14, 7, 1.5)
    elif i == 1:
        cv.circle(ctx, w / 2, h / 2, 5)
    elif i == 2:
        cv.star(ctx, w / 2, h / 2 + 0.5, 5.8, 2.6, round_tips=0.15)
    else:
        ctx.move_to(2, 8)
        ctx.curve_to(5, 1, 8, 1, 9, 6)
        ctx.curve_to(10, 11, 13, 11, 16, 4)
        ctx.set_line_width(3.2)
        cv.set_color(ctx, col["base"])
        ctx.stroke()
        return c.image()
    cv.set_color(ctx, col["base"])
    ctx.fill_preserve()
    ctx.set_line_width(0.8)
    cv.set_color(ctx, col["dark"], 0.6)
    ctx.stroke()
    return c.image()


def generate():
    cv.save(coin(), FOLDER, "Icon_Coin.png")
    cv.save(particle(), FOLDER, "Particle_Dot.png")
    cv.save(burst(), FOLDER, "Goal_Burst.png")
    cv.save(boot(), FOLDER, "Kick_Boot.png")
    cv.save(streak(), FOLDER, "Kick_Streak.png")
    for i in range(4):
        cv.save(confetti(i), FOLDER, f"Confetti_{i}.png")
