"""Dice pictures: the six resting faces and the 18 frames of a roll.

The roll frames render a real rounded cube (orthographic projection, each face drawn
through the affine map of its projected edges, so pips turn into ellipses with the face)
tumbling with ease-out spin, small hops with squash on landing, and motion blur from
averaging sub-frame renders. The last frame settles nearly square to the camera, so the
switch to the resting face reads as the die coming to rest."""
import math

import cairo
from PIL import Image

import canvas as cv
from canvas import Canvas
import palette as P

FOLDER = "dice"
FRAMES = 18
INK = P.INK
FACE = "#FFFFFF"
EDGE = "#E4DDD2"

PIPS = {
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}


def _pips(ctx, value, spread, r):
    for (u, v) in PIPS[value]:
        cv.circle(ctx, u * spread, v * spread, r)


# ----------------------------------------------------------------------------- resting faces
def face(value):
    w, h = P.SIZE["dice"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    x, y, s, depth = 11.0, 8.0, 62.0, 6.0
    # the die's side shows a little below the face: depth without perspective
    cv.rounded_rect(ctx, x, y + depth, s, s, 15)
    cv.set_color(ctx, EDGE)
    ctx.fill()
    cv.rounded_rect(ctx, x, y, s, s, 15)
    cv.linear(ctx, 0, y, 0, y + s, [(0, "#FFFFFF"), (0.75, "#FBF8F3"), (1, "#EFE9DF")])
    ctx.fill_preserve()
    ctx.set_line_width(1.0)
    cv.set_color(ctx, "#CFC6B8")
    ctx.stroke()
    # top highlight
    cv.rounded_rect(ctx, x + 5, y + 3.5, s - 10, 16, 9)
    cv.linear(ctx, 0, y + 3, 0, y + 20, [(0, "#FFFFFF", 0.95), (1, "#FFFFFF", 0.0)])
    ctx.fill()
    ctx.save()
    ctx.translate(x + s / 2, y + s / 2)
    _pips(ctx, value, 16.5, 6.0)
    cv.radial(ctx, -1.5, -2.0, 0.5, 0, 0, 40, [(0, INK)])
    ctx.fill()
    # a soft sheen in each pip, lower right, so they read as hollows
    for (u, v) in PIPS[value]:
        cv.circle(ctx, u * 16.5 + 1.2, v * 16.5 + 1.4, 3.4)
        cv.set_color(ctx, "#FFFFFF", 0.12)
        ctx.fill()
    ctx.restore()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 3, 3.0, 0.38), img)


# ----------------------------------------------------------------------------- 3-D cube
# Faces: normal, the two in-face axes (u right, v down in the face's own picture), value.
CUBE = [
    ((0, 0, 1), (1, 0, 0), (0, -1, 0), 1),
    ((0, 0, -1), (-1, 0, 0), (0, -1, 0), 6),
    ((1, 0, 0), (0, 0, -1), (0, -1, 0), 3),
    ((-1, 0, 0), (0, 0, 1), (0, -1, 0), 4),
    ((0, 1, 0), (1, 0, 0), (0, 0, 1), 2),
    ((0, -1, 0), (1, 0, 0), (0, 0, -1), 5),
]
LIGHT = (-0.40, 0.62, 0.68)


def _mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def _rot(axis, ang):
    x, y, z = axis
    n = math.sqrt(x * x + y * y + z * z)
    x, y, z = x / n, y / n, z / n
    c, s, t = math.cos(ang), math.sin(ang), 1 - math.cos(ang)
    return [[t * x * x + c, t * x * y - s * z, t * x * z + s * y],
            [t * x * y + s * z, t * y * y + c, t * y * z - s * x],
            [t * x * z - s * y, t * y * z + s * x, t * z * z + c]]


def _apply(m, v):
    return tuple(sum(m[i][k] * v[k] for k in range(3)) for i in range(3))


def _ease(t):
    return 1 - (1 - t) ** 2.2


def pose(t):
    """Orientation, lift (px) and squash of the die at roll time t in [0, 1]."""
    e = _ease(t)
    m = _mat_mul(_rot((1, 0, 0), math.radians(360 * e)), _rot((0, 1, 0), math.radians(270 * e)))
    m = _mat_mul(_rot((0, 0, 1), math.radians(-180 * e + 25 * math.sin(e * math.pi))), m)
    m = _mat_mul(_rot((1, 0.3, 0), math.radians(28 * (1 - e))), m)
    # three hops of falling height
    hops = 3
    phase = t * hops
    k = min(int(phase), hops - 1)
    f = phase - k
    lift = math.sin(math.pi * f) * 9.0 * (1 - k / hops) * (1 - t * 0.5)
    impact = max(0.0, 1 - min(f, 1 - f) * 6) * (1 - t)
    return m, lift, impact


def render_cube(t, scale=4):
    w, h = P.SIZE["dice"]
    c = Canvas(w, h, scale)
    ctx = c.ctx
    m, lift, impact = pose(t)
    verts = [(sx, sy, sz) for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
    proj = [_apply(m, v) for v in verts]
    extent = max(max(abs(p[0]), abs(p[1])) for p in proj)
    size = min(26.0 + 5.0 * t, 36.0 / extent)
    cx, ground = w / 2, h / 2 + 30
    cy = h / 2 - 2 - lift
    sq_x, sq_y = 1 + 0.07 * impact, 1 - 0.08 * impact

    def screen(p):
        x, y = p[0] * size * sq_x, -p[1] * size * sq_y
        return (cx + x, cy + y + (1 - sq_y) * size)

    # shadow on the ground, smaller and fainter when the die is up
    ctx.save()
    ctx.translate(cx, ground - 2)
    ctx.scale(1.0, 0.28)
    rr = size * (1.25 - lift / 40)
    cv.radial(ctx, 0, 0, 0, 0, 0, rr, [(0, P.SHADOW, 0.42 - lift / 40), (1, P.SHADOW, 0.0)])
    cv.circle(ctx, 0, 0, rr)
    ctx.fill()
    ctx.restore()
    # rounded silhouette in the edge colour
    pts = [screen(p) for p in proj]
    hull = _hull(pts)
    ctx.move_to(*hull[0])
    for p in hull[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    ctx.set_line_width(size * 0.2)
    cv.set_color(ctx, EDGE)
    ctx.stroke_preserve()
    ctx.fill()
    # visible faces
    for normal, u, v, value in CUBE:
        n = _apply(m, normal)
        if n[2] <= 0.02:
            continue
        cu, cvv, cn = _apply(m, u), _apply(m, v), n
        o = screen(cn)
        pu = screen(tuple(cn[i] + cu[i] for i in range(3)))
        pv = screen(tuple(cn[i] + cvv[i] for i in range(3)))
        light = max(0.0, sum(n[i] * LIGHT[i] for i in range(3)) / math.sqrt(sum(x * x for x in LIGHT)))
        bright = 0.78 + 0.22 * light
        ctx.save()
        ctx.transform(cairo.Matrix(pu[0] - o[0], pu[1] - o[1], pv[0] - o[0], pv[1] - o[1], o[0], o[1]))
        cv.rounded_rect(ctx, -0.93, -0.93, 1.86, 1.86, 0.42)
        col = cv.mix((0, 0, 0), cv.rgb(FACE), bright)
        ctx.set_source_rgb(*col)
        ctx.fill()
        if n[2] > 0.6:
            cv.rounded_rect(ctx, -0.75, -0.8, 1.5, 0.5, 0.25)
            cv.set_color(ctx, "#FFFFFF", 0.5 * (n[2] - 0.6) / 0.4 * max(0.0, n[1] + 0.3))
            ctx.fill()
        _pips(ctx, value, 0.5, 0.19)
        cv.set_color(ctx, cv.mix(cv.rgb(FACE), cv.rgb(INK), 0.25 + 0.75 * min(1.0, n[2] * 1.6)))
        ctx.fill()
        ctx.restore()
    return c.image()


def _hull(pts):
    pts = sorted(set((round(x, 4), round(y, 4)) for x, y in pts))
    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def roll_frame(k, samples=6):
    """Frame k (1..18): the average of sub-frame renders over the frame's exposure."""
    t1 = k / FRAMES
    speed = 1 - _ease(t1) + 0.15
    span = 0.45 / FRAMES * min(1.0, speed * 1.6)
    acc = None
    for i in range(samples):
        t = max(0.0, t1 - span * i / (samples - 1))
        im = render_cube(t).convert("RGBa")
        acc = im if acc is None else Image.blend(acc, im, 1.0 / (i + 1))
    return acc.convert("RGBA")


def generate():
    for v in range(1, 7):
        cv.save(face(v), FOLDER, f"Dice_{v}.png")
    for k in range(1, FRAMES + 1):
        cv.save(roll_frame(k), FOLDER, f"DiceFrame_0{k}.png")
