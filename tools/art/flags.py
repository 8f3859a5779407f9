"""Nation flags "nation_<countryId>.png" (48 x 32, rounded corners): recognisable
simplified flags for the nations listed in nations.txt. Emblems are reduced to the
shape and colour that make a flag tell apart at this size."""
import math
import os

import canvas as cv
from canvas import Canvas
import palette as P

FOLDER = "flag"
W, H = P.SIZE["flag"]

RED, WHITE, BLUE, GREEN = "#D52B1E", "#FFFFFF", "#0A3A8C", "#138A3E"
YELLOW, BLACK, NAVY = "#FCD116", "#1A1A1A", "#0B2A66"


def hstripes(ctx, colors, weights=None):
    weights = weights or [1] * len(colors)
    total, y = sum(weights), 0.0
    for c, wgt in zip(colors, weights):
        h = H * wgt / total
        ctx.rectangle(0, y, W, h + 0.3)
        cv.set_color(ctx, c)
        ctx.fill()
        y += h


def vstripes(ctx, colors, weights=None):
    weights = weights or [1] * len(colors)
    total, x = sum(weights), 0.0
    for c, wgt in zip(colors, weights):
        w = W * wgt / total
        ctx.rectangle(x, 0, w + 0.3, H)
        cv.set_color(ctx, c)
        ctx.fill()
        x += w


def fill(ctx, color):
    ctx.rectangle(0, 0, W, H)
    cv.set_color(ctx, color)
    ctx.fill()


def nordic(ctx, bg, cross, inner=None):
    fill(ctx, bg)
    cx, t = 17.0, 6.0 if inner else 5.0
    ctx.rectangle(cx - t / 2, 0, t, H)
    ctx.rectangle(0, H / 2 - t / 2, W, t)
    cv.set_color(ctx, cross)
    ctx.fill()
    if inner:
        t2 = 3.0
        ctx.rectangle(cx - t2 / 2, 0, t2, H)
        ctx.rectangle(0, H / 2 - t2 / 2, W, t2)
        cv.set_color(ctx, inner)
        ctx.fill()


def star(ctx, cx, cy, r, color, angle=-90.0, points=5):
    cv.star(ctx, cx, cy, r, r * 0.40, points=points, angle=angle)
    cv.set_color(ctx, color)
    ctx.fill()


def crescent(ctx, cx, cy, r, dx, r_in, color, dy=0.0):
    ctx.save()
    ctx.new_path()
    cv.circle(ctx, cx, cy, r)
    cv.circle(ctx, cx + dx, cy + dy, r_in)
    ctx.set_fill_rule(1)  # even-odd: the inner disc cuts the outer one
    cv.set_color(ctx, color)
    ctx.fill()
    ctx.restore()


def union_jack(ctx, x, y, w, h):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    ctx.rectangle(x, y, w, h)
    cv.set_color(ctx, "#012169")
    ctx.fill()
    k = h / 32.0
    for (a, b) in (((x, y), (x + w, y + h)), ((x + w, y), (x, y + h))):
        ctx.move_to(*a)
        ctx.line_to(*b)
        ctx.set_line_width(6.4 * k)
        cv.set_color(ctx, WHITE)
        ctx.stroke()
        ctx.move_to(*a)
        ctx.line_to(*b)
        ctx.set_line_width(2.2 * k)
        cv.set_color(ctx, "#C8102E")
        ctx.stroke()
    ctx.rectangle(x + w / 2 - 5.3 * k, y, 10.6 * k, h)
    ctx.rectangle(x, y + h / 2 - 5.3 * k, w, 10.6 * k)
    cv.set_color(ctx, WHITE)
    ctx.fill()
    ctx.rectangle(x + w / 2 - 3.2 * k, y, 6.4 * k, h)
    ctx.rectangle(x, y + h / 2 - 3.2 * k, w, 6.4 * k)
    cv.set_color(ctx, "#C8102E")
    ctx.fill()
    ctx.restore()


def sun(ctx, cx, cy, r, color, rays=12, face=None):
    for i in range(rays):
        a = 2 * math.pi * i / rays
        ctx.move_to(cx + math.cos(a - 0.13) * r * 0.9, cy + math.sin(a - 0.13) * r * 0.9)
        ctx.line_to(cx + math.cos(a) * r * 1.6, cy + math.sin(a) * r * 1.6)
        ctx.line_to(cx + math.cos(a + 0.13) * r * 0.9, cy + math.sin(a + 0.13) * r * 0.9)
        ctx.close_path()
    cv.set_color(ctx, color)
    ctx.fill()
    cv.circle(ctx, cx, cy, r)
    cv.set_color(ctx, face or color)
    ctx.fill()


def emblem(ctx, cx, cy, r, body, trim):
    cv.circle(ctx, cx, cy, r)
    cv.set_color(ctx, body)
    ctx.fill_preserve()
    ctx.set_line_width(0.8)
    cv.set_color(ctx, trim)
    ctx.stroke()


def maple_leaf(ctx, cx, cy, s, color):
    pts = [(0, -10), (2, -6), (4.5, -7), (3.5, -2), (7.5, -5), (6.8, -3), (9.5, -2.5),
           (7.5, 0.5), (8.5, 2), (3.5, 1.8), (4, 4.5), (0.6, 3.6), (0.6, 8), (-0.6, 8),
           (-0.6, 3.6), (-4, 4.5), (-3.5, 1.8), (-8.5, 2), (-7.5, 0.5), (-9.5, -2.5),
           (-6.8, -3), (-7.5, -5), (-3.5, -2), (-4.5, -7), (-2, -6)]
    ctx.move_to(cx + pts[0][0] * s, cy + pts[0][1] * s)
    for x, y in pts[1:]:
        ctx.line_to(cx + x * s, cy + y * s)
    ctx.close_path()
    cv.set_color(ctx, color)
    ctx.fill()


# ----------------------------------------------------------------------------- flags
def argentina(ctx):
    hstripes(ctx, ["#74ACDF", WHITE, "#74ACDF"])
    sun(ctx, W / 2, H / 2, 2.6, "#F6B40E")


def australia(ctx):
    fill(ctx, "#012169")
    union_jack(ctx, 0, 0, 24, 16)
    star(ctx, 12, 24, 3.6, WHITE, points=7)
    for (x, y, r) in ((36, 7, 2.0), (31, 15, 1.8), (41, 13, 1.8), (36, 26, 2.1), (38.5, 18.5, 1.0)):
        star(ctx, x, y, r, WHITE, points=7 if r > 1.2 else 5)


def austria(ctx):
    hstripes(ctx, ["#ED2939", WHITE, "#ED2939"])


def belgium(ctx):
    vstripes(ctx, [BLACK, "#FDDA24", "#EF3340"])


def brazil(ctx):
    fill(ctx, "#009C3B")
    ctx.move_to(W / 2, 3.5)
    ctx.line_to(W - 4, H / 2)
    ctx.line_to(W / 2, H - 3.5)
    ctx.line_to(4, H / 2)
    ctx.close_path()
    cv.set_color(ctx, "#FFDF00")
    ctx.fill()
    cv.circle(ctx, W / 2, H / 2, 7.2)
    cv.set_color(ctx, "#002776")
    ctx.fill()
    ctx.save()
    cv.circle(ctx, W / 2, H / 2, 7.2)
    ctx.clip()
    ctx.new_path()
    ctx.arc(W / 2 + 2, H / 2 + 12, 13.5, math.pi * 1.1, math.pi * 1.9)
    ctx.set_line_width(1.4)
    cv.set_color(ctx, WHITE)
    ctx.stroke()
    ctx.restore()


def canada(ctx):
    vstripes(ctx, ["#D80621", WHITE, "#D80621"], [1, 2, 1])
    maple_leaf(ctx, W / 2, H / 2 - 0.5, 1.2, "#D80621")


def chile(ctx):
    hstripes(ctx, [WHITE, "#D52B1E"])
    ctx.rectangle(0, 0, 16, 16)
    cv.set_color(ctx, "#0039A6")
    ctx.fill()
    star(ctx, 8, 8, 4.2, WHITE)


def china(ctx):
    fill(ctx, "#DE2910")
    star(ctx, 8.5, 8.5, 5.0, "#FFDE00")
    for (x, y, a) in ((16, 3.5, -60), (19, 7, -80), (19, 11.5, -100), (16, 14.5, -120)):
        star(ctx, x, y, 1.6, "#FFDE00", angle=a)


def colombia(ctx):
    hstripes(ctx, ["#FCD116", "#003893", "#CE1126"], [2, 1, 1])


def czechia(ctx):
    hstripes(ctx, [WHITE, "#D7141A"])
    ctx.move_to(0, 0)
    ctx.line_to(22, H / 2)
    ctx.line_to(0, H)
    ctx.close_path()
    cv.set_color(ctx, "#11457E")
    ctx.fill()


def denmark(ctx):
    nordic(ctx, "#C8102E", WHITE)


def egypt(ctx):
    hstripes(ctx, ["#CE1126", WHITE, BLACK])
    # the golden eagle, reduced to a stylised bird
    ctx.move_to(W / 2, 12)
    ctx.line_to(W / 2 + 5, 14.5)
    ctx.line_to(W / 2 + 3, 20.5)
    ctx.line_to(W / 2, 19)
    ctx.line_to(W / 2 - 3, 20.5)
    ctx.line_to(W / 2 - 5, 14.5)
    ctx.close_path()
    cv.set_color(ctx, "#C09300")
    ctx.fill()
    cv.circle(ctx, W / 2, 12, 1.4)
    ctx.fill()


def finland(ctx):
    nordic(ctx, WHITE, "#002F6C")


def france(ctx):
    vstripes(ctx, ["#0055A4", WHITE, "#EF4135"])


def germany(ctx):
    hstripes(ctx, [BLACK, "#DD0000", "#FFCE00"])


def greece(ctx):
    hstripes(ctx, ["#0D5EAF", WHITE] * 4 + ["#0D5EAF"])
    ch = H * 5 / 9
    ctx.rectangle(0, 0, ch, ch)
    cv.set_color(ctx, "#0D5EAF")
    ctx.fill()
    t = H / 9
    ctx.rectangle(ch / 2 - t / 2, 0, t, ch)
    ctx.rectangle(0, ch / 2 - t / 2, ch, t)
    cv.set_color(ctx, WHITE)
    ctx.fill()


def hungary(ctx):
    hstripes(ctx, ["#CD2A3E", WHITE, "#436F4D"])


def india(ctx):
    hstripes(ctx, ["#FF9933", WHITE, "#138808"])
    cx, cy, r = W / 2, H / 2, 4.2
    cv.circle(ctx, cx, cy, r)
    ctx.set_line_width(0.9)
    cv.set_color(ctx, "#000080")
    ctx.stroke()
    for i in range(12):
        a = math.pi * i / 6
        ctx.move_to(cx, cy)
        ctx.line_to(cx + math.cos(a) * r, cy + math.sin(a) * r)
    ctx.set_line_width(0.5)
    ctx.stroke()


def indonesia(ctx):
    hstripes(ctx, ["#CE1126", WHITE])


def ireland(ctx):
    vstripes(ctx, ["#169B62", WHITE, "#FF883E"])


def italy(ctx):
    vstripes(ctx, ["#009246", WHITE, "#CE2B37"])


def japan(ctx):
    fill(ctx, WHITE)
    cv.circle(ctx, W / 2, H / 2, 9.5)
    cv.set_color(ctx, "#BC002D")
    ctx.fill()


def kenya(ctx):
    hstripes(ctx, [BLACK, WHITE, "#BB0000", WHITE, "#006600"], [6, 1, 6, 1, 6])
    for s in (-1, 1):
        ctx.move_to(W / 2 - 7 * s, 4)
        ctx.line_to(W / 2 + 7 * s, H - 4)
        ctx.set_line_width(1.2)
        cv.set_color(ctx, WHITE)
        ctx.stroke()
    ctx.save()
    ctx.translate(W / 2, H / 2)
    ctx.scale(0.55, 1.0)
    cv.circle(ctx, 0, 0, 11)
    ctx.restore()
    cv.set_color(ctx, "#BB0000")
    ctx.fill()
    ctx.save()
    ctx.translate(W / 2, H / 2)
    ctx.scale(0.55, 1.0)
    cv.circle(ctx, 0, 0, 11)
    ctx.restore()
    ctx.set_line_width(0.8)
    cv.set_color(ctx, BLACK)
    ctx.stroke()
    for dy in (-5, 0, 5):
        ctx.save()
        ctx.translate(W / 2, H / 2 + dy)
        ctx.scale(1.0, 0.6)
        cv.circle(ctx, 0, 0, 1.4)
        ctx.restore()
        cv.set_color(ctx, WHITE)
        ctx.fill()


def mexico(ctx):
    vstripes(ctx, ["#006847", WHITE, "#CE1126"])
    emblem(ctx, W / 2, H / 2, 4.4, "#8C5A2B", "#3F7A2A")
    ctx.move_to(W / 2 - 4.5, H / 2 + 4.5)
    ctx.curve_to(W / 2 - 2, H / 2 + 7, W / 2 + 2, H / 2 + 7, W / 2 + 4.5, H / 2 + 4.5)
    ctx.set_line_width(1.0)
    cv.set_color(ctx, "#3F7A2A")
    ctx.stroke()


def netherlands(ctx):
    hstripes(ctx, ["#AE1C28", WHITE, "#21468B"])


def new_zealand(ctx):
    fill(ctx, "#012169")
    union_jack(ctx, 0, 0, 24, 16)
    for (x, y, r) in ((36, 6.5, 2.4), (31.5, 14.5, 2.2), (40.5, 13, 2.0), (36, 25, 2.6)):
        star(ctx, x, y, r + 0.9, WHITE)
        star(ctx, x, y, r, "#C8102E")


def nigeria(ctx):
    vstripes(ctx, ["#008751", WHITE, "#008751"])


def norway(ctx):
    nordic(ctx, "#BA0C2F", WHITE, "#00205B")


def pakistan(ctx):
    vstripes(ctx, [WHITE, "#01411C"], [1, 3])
    crescent(ctx, 29, 17, 8.0, 2.2, 6.8, WHITE, dy=-1.8)  # opens to the upper right
    star(ctx, 32.5, 12.5, 2.6, WHITE, angle=-50)


def peru(ctx):
    vstripes(ctx, ["#D91023", WHITE, "#D91023"])


def philippines(ctx):
    hstripes(ctx, ["#0038A8", "#CE1126"])
    ctx.move_to(0, 0)
    ctx.line_to(24, H / 2)
    ctx.line_to(0, H)
    ctx.close_path()
    cv.set_color(ctx, WHITE)
    ctx.fill()
    sun(ctx, 7.5, H / 2, 2.3, "#FCD116", rays=8)
    for (x, y) in ((2.6, 4.2), (2.6, H - 4.2), (18.5, H / 2)):
        star(ctx, x, y, 1.5, "#FCD116")


def poland(ctx):
    hstripes(ctx, [WHITE, "#DC143C"])


def portugal(ctx):
    vstripes(ctx, ["#046A38", "#DA291C"], [2, 3])
    cx, cy = W * 0.4, H / 2
    cv.circle(ctx, cx, cy, 6.5)
    ctx.set_line_width(1.6)
    cv.set_color(ctx, "#FFE900")
    ctx.stroke()
    cv.rounded_rect(ctx, cx - 3.6, cy - 4.2, 7.2, 8.6, 2.8)
    cv.set_color(ctx, WHITE)
    ctx.fill_preserve()
    ctx.set_line_width(1.0)
    cv.set_color(ctx, "#DA291C")
    ctx.stroke()
    for (dx, dy) in ((0, -1.8), (-1.6, 0.4), (1.6, 0.4), (0, 2.4)):
        ctx.rectangle(cx + dx - 0.6, cy + dy - 0.7, 1.2, 1.4)
    cv.set_color(ctx, "#003399")
    ctx.fill()


def romania(ctx):
    vstripes(ctx, ["#002B7F", "#FCD116", "#CE1126"])


def ukraine(ctx):
    hstripes(ctx, ["#0057B7", "#FFD700"])


def saudi_arabia(ctx):
    fill(ctx, "#006C35")
    # the inscription as a white flowing line, the sword below it
    ctx.move_to(12, 12)
    for i in range(12):
        x = 12 + i * 2.0
        ctx.line_to(x, 12 - (2.2 if i % 3 == 0 else 0.6) + (i % 2) * 1.2)
    ctx.set_line_width(1.5)
    cv.set_color(ctx, WHITE)
    ctx.stroke()
    ctx.move_to(11, 15.5)
    ctx.curve_to(16, 14.5, 28, 14.5, 36, 15.5)
    ctx.curve_to(28, 16.5, 16, 16.5, 11, 15.5)
    ctx.close_path()
    cv.set_color(ctx, WHITE)
    ctx.fill()
    ctx.move_to(10, 21)
    ctx.line_to(36, 21)
    ctx.set_line_width(1.3)
    ctx.stroke()
    ctx.move_to(32, 19.3)
    ctx.line_to(32, 22.7)
    ctx.stroke()


def south_africa(ctx):
    hstripes(ctx, ["#DE3831", "#002395"])
    # white-bordered green Y
    def y_shape(width, color):
        ctx.move_to(-2, -2)
        ctx.line_to(19, H / 2)
        ctx.line_to(-2, H + 2)
        ctx.move_to(19, H / 2)
        ctx.line_to(W + 2, H / 2)
        ctx.set_line_width(width)
        cv.set_color(ctx, color)
        ctx.set_line_cap(0)
        ctx.set_line_join(0)
        ctx.stroke()
    y_shape(11.5, WHITE)
    y_shape(7.0, "#007A4D")
    ctx.move_to(0, 3.5)
    ctx.line_to(14, H / 2)
    ctx.line_to(0, H - 3.5)
    ctx.close_path()
    cv.set_color(ctx, "#FFB612")
    ctx.fill()
    ctx.move_to(0, 6)
    ctx.line_to(10.5, H / 2)
    ctx.line_to(0, H - 6)
    ctx.close_path()
    cv.set_color(ctx, BLACK)
    ctx.fill()


def south_korea(ctx):
    fill(ctx, WHITE)
    cx, cy, r = W / 2, H / 2, 7.2
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(33.7))
    cv.circle(ctx, 0, 0, r)
    cv.set_color(ctx, "#0047A0")
    ctx.fill()
    ctx.new_path()
    ctx.arc(0, 0, r, math.pi, 2 * math.pi)
    ctx.close_path()
    cv.set_color(ctx, "#CD2E3A")
    ctx.fill()
    cv.circle(ctx, -r / 2, 0, r / 2)
    ctx.fill()
    cv.circle(ctx, r / 2, 0, r / 2)
    cv.set_color(ctx, "#0047A0")
    ctx.fill()
    ctx.restore()
    # the four trigrams as plain bar groups
    for (dx, dy, ang) in ((-1, -1, -33.7), (1, 1, -33.7), (1, -1, 33.7), (-1, 1, 33.7)):
        ctx.save()
        ctx.translate(cx + dx * 14.5, cy + dy * 9.5)
        ctx.rotate(math.radians(ang))
        for k in range(3):
            ctx.rectangle(-3.2, -2.6 + k * 2.0, 6.4, 1.2)
        cv.set_color(ctx, BLACK)
        ctx.fill()
        ctx.restore()


def spain(ctx):
    hstripes(ctx, ["#AA151B", "#F1BF00", "#AA151B"], [1, 2, 1])
    cv.rounded_rect(ctx, 11, 11, 6, 8, 2.2)
    cv.set_color(ctx, "#AA151B")
    ctx.fill_preserve()
    ctx.set_line_width(0.8)
    cv.set_color(ctx, "#7A5A00")
    ctx.stroke()
    for x in (9.5, 18.5):
        ctx.rectangle(x - 0.7, 11, 1.4, 8)
    cv.set_color(ctx, "#B8B8B8")
    ctx.fill()


def sweden(ctx):
    nordic(ctx, "#006AA7", "#FECC00")


def switzerland(ctx):
    fill(ctx, "#DA291C")
    ctx.rectangle(W / 2 - 2.6, H / 2 - 9, 5.2, 18)
    ctx.rectangle(W / 2 - 9, H / 2 - 2.6, 18, 5.2)
    cv.set_color(ctx, WHITE)
    ctx.fill()


def thailand(ctx):
    hstripes(ctx, ["#A51931", WHITE, "#2D2A4A", WHITE, "#A51931"], [1, 1, 2, 1, 1])


def turkey(ctx):
    fill(ctx, "#E30A17")
    crescent(ctx, 17, H / 2, 8.0, 2.2, 6.4, WHITE)
    star(ctx, 25.5, H / 2, 3.2, WHITE, angle=180)


def vietnam(ctx):
    fill(ctx, "#DA251D")
    star(ctx, W / 2, H / 2 + 0.8, 8.5, "#FFCD00")


def united_kingdom(ctx):
    union_jack(ctx, 0, 0, W, H)


def united_states(ctx):
    hstripes(ctx, ["#B22234", WHITE] * 6 + ["#B22234"])
    ch = H * 7 / 13
    ctx.rectangle(0, 0, 20, ch)
    cv.set_color(ctx, "#3C3B6E")
    ctx.fill()
    for row in range(5):
        for col in range(6 if row % 2 == 0 else 5):
            x = 2.0 + col * 3.2 + (1.6 if row % 2 else 0)
            y = 2.0 + row * 3.3
            cv.circle(ctx, x, y, 0.75)
    cv.set_color(ctx, WHITE)
    ctx.fill()


def morocco(ctx):
    fill(ctx, "#C1272D")
    cv.star(ctx, W / 2, H / 2 + 0.8, 8.0, 3.1)
    pts = [(W / 2 + 8.0 * math.cos(math.radians(-90 + 144 * i)),
            H / 2 + 0.8 + 8.0 * math.sin(math.radians(-90 + 144 * i))) for i in range(5)]
    ctx.new_path()
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    ctx.set_line_width(1.4)
    cv.set_color(ctx, "#006233")
    ctx.stroke()


def bangladesh(ctx):
    fill(ctx, "#006A4E")
    cv.circle(ctx, 21.5, H / 2, 8.5)
    cv.set_color(ctx, "#F42A41")
    ctx.fill()


FLAGS = [argentina, australia, austria, belgium, brazil, canada, chile, china, colombia,
         czechia, denmark, egypt, finland, france, germany, greece, hungary, india,
         indonesia, ireland, italy, japan, kenya, mexico, netherlands, new_zealand, nigeria,
         norway, pakistan, peru, philippines, poland, portugal, romania, ukraine,
         saudi_arabia, south_africa, south_korea, spain, sweden, switzerland, thailand,
         turkey, vietnam, united_kingdom, united_states, morocco, bangladesh]


def nations():
    """(countryId, name) pairs from nations.txt."""
    out = []
    with open(os.path.join(os.path.dirname(__file__), "nations.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                num, name = line.split(" ", 1)
                out.append((int(num), name))
    return out


def flag(draw):
    c = Canvas(W, H, 4)
    ctx = c.ctx
    ctx.save()
    cv.rounded_rect(ctx, 0, 0, W, H, 4)
    ctx.clip()
    draw(ctx)
    ctx.rectangle(0, 0, W, H * 0.5)
    cv.linear(ctx, 0, 0, 0, H * 0.5, [(0, "#FFFFFF", 0.14), (1, "#FFFFFF", 0.0)])
    ctx.fill()
    ctx.restore()
    cv.rounded_rect(ctx, 0.4, 0.4, W - 0.8, H - 0.8, 3.7)
    ctx.set_line_width(0.8)
    cv.set_color(ctx, "#000000", 0.25)
    ctx.stroke()
    return c.image()


def generate():
    listed = nations()
    assert len(listed) == len(FLAGS), "nations.txt and the flag list must match"
    for (num, name), draw in zip(listed, FLAGS):
        assert draw.__name__.replace("_", " ") == name.lower(), f"flag {num}: {name} vs {draw.__name__}"
        cv.save(flag(draw), FOLDER, f"nation_{num}.png")
