"""Pawn pictures: the seat-coloured frame ring and pointer, the glossy ball skins of every
theme, and the soft glow behind a movable pawn.

Balls are shaded per pixel as real spheres (4x supersampled): each skin is a pattern
function on the unit sphere plus a material (plastic, metal, pearl, gem), lit from the
upper left, so stripes wrap around and highlights sit where a light would put them.
Pure Python; patterns use fixed seeds so every run gives the same bytes."""
import math
import random

import cairo

from PIL import Image

import canvas as cv
import geometry
from canvas import Canvas
import palette as P

FOLDER = "pawn"
SS = 4  # supersampling of the ball renderer

LIGHT = (-0.42, 0.58, 0.70)
_l = math.sqrt(sum(v * v for v in LIGHT))
LIGHT = tuple(v / _l for v in LIGHT)
HALF = tuple(v / math.sqrt(sum(w * w for w in (LIGHT[0], LIGHT[1], LIGHT[2] + 1)))
             for v in (LIGHT[0], LIGHT[1], LIGHT[2] + 1))


# ----------------------------------------------------------------------------- noise
def _hash(ix, iy, iz, seed):
    h = (ix * 374761393 + iy * 668265263 + iz * 2147483647 + seed * 144665) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def value_noise(x, y, z, seed=0):
    ix, iy, iz = math.floor(x), math.floor(y), math.floor(z)
    fx, fy, fz = x - ix, y - iy, z - iz
    fx, fy, fz = (f * f * (3 - 2 * f) for f in (fx, fy, fz))
    def v(dx, dy, dz):
        return _hash(ix + dx, iy + dy, iz + dz, seed)
    x00 = v(0, 0, 0) + (v(1, 0, 0) - v(0, 0, 0)) * fx
    x10 = v(0, 1, 0) + (v(1, 1, 0) - v(0, 1, 0)) * fx
    x01 = v(0, 0, 1) + (v(1, 0, 1) - v(0, 0, 1)) * fx
    x11 = v(0, 1, 1) + (v(1, 1, 1) - v(0, 1, 1)) * fx
    y0 = x00 + (x10 - x00) * fy
    y1 = x01 + (x11 - x01) * fy
    return y0 + (y1 - y0) * fz


def fbm(x, y, z, seed=0, octaves=3):
    s, a, f = 0.0, 0.5, 1.0
    for o in range(octaves):
        s += a * value_noise(x * f, y * f, z * f, seed + o)
        a *= 0.5
        f *= 2.0
    return s / (1 - 0.5 ** octaves)


def sphere_points(n, seed):
    """n roughly even points on the unit sphere (Fibonacci lattice, jittered by seed)."""
    rng = random.Random(seed)
    pts = []
    golden = math.pi * (3 - math.sqrt(5))
    for i in range(n):
        y = 1 - 2 * (i + 0.5) / n
        r = math.sqrt(1 - y * y)
        a = golden * i + rng.uniform(-0.3, 0.3)
        pts.append((r * math.cos(a), y, r * math.sin(a)))
    return pts


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def _mixc(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def _smooth(e0, e1, x):
    t = max(0.0, min(1.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


# ----------------------------------------------------------------------------- patterns
# Each pattern maker returns f(p) -> (color, material) with p in object space.
# Materials: "plastic", "metal", "pearl", "gem", "matte".

def _front_frame(p):
    """Coordinates in the plane facing the viewer (object space front = +z)."""
    return p[0], p[1], p[2]


def make_pattern(skin):
    kind = skin["kind"]
    cols = [cv.rgb(c) for c in skin["colors"]]
    c0 = cols[0]

    if kind == "solid":
        return lambda p: (c0, "plastic")

    if kind == "striped":
        def f(p):
            y = p[1]
            band = abs(y) < 0.2 or 0.5 < abs(y) < 0.64
            return (cols[1] if band else c0), "plastic"
        return f

    if kind == "dotted":
        dots = sphere_points(14, 11)
        def f(p):
            for d in dots:
                if _dot(p, d) > 0.93:
                    return cols[1], "plastic"
            return c0, "plastic"
        return f

    if kind == "wood":
        def f(p):
            r = math.sqrt(p[0] * p[0] + (p[2] + 1.4) ** 2) * 7.0 + fbm(p[0] * 3, p[1] * 3, p[2] * 3, 5) * 2.2
            t = 0.5 + 0.5 * math.sin(r * 2.2)
            t = t ** 2
            grain = fbm(p[0] * 2, p[1] * 14, p[2] * 2, 9) * 0.3
            return _mixc(cv.lighten(c0, 0.12), cols[1], min(1.0, t + grain)), "plastic"
        return f

    if kind == "marble":
        def f(p):
            n = fbm(p[0] * 2.2 + 3, p[1] * 2.2, p[2] * 2.2, 21, 4)
            v = abs(math.sin(p[0] * 3.0 + p[1] * 2.0 + n * 7.0))
            v2 = abs(math.sin(p[1] * 5.0 - p[2] * 3.0 + n * 9.0))
            vein = max(1.0 - _smooth(0.05, 0.4, v), 0.6 * (1.0 - _smooth(0.0, 0.18, v2)))
            soft = fbm(p[0] * 1.5, p[1] * 1.5, p[2] * 1.5, 33) * 0.5
            return _mixc(_mixc(c0, cv.lighten(c0, 0.6), soft), cols[1], vein), "plastic"
        return f

    if kind == "flower":
        def f(p):
            x, y, z = _front_frame(p)
            if z < 0.2:
                return c0, "plastic"
            rr = math.hypot(x, y)
            if rr < 0.2:
                return cols[2], "plastic"
            a = math.atan2(y, x)
            petal = 0.66 * (0.55 + 0.45 * abs(math.cos(a * 3.0)))
            if rr < petal:
                return cols[1], "plastic"
            return c0, "plastic"
        return f

    if kind == "waves":
        def f(p):
            lon = math.atan2(p[2], p[0])
            v = math.sin(p[1] * 10.0 + 1.1 * math.sin(lon * 4.0))
            return (cols[1] if v > 0.45 else c0), "plastic"
        return f

    if kind == "bubbles":
        bubbles = [(d, r) for d, r in zip(sphere_points(9, 4), (0.34, 0.22, 0.28, 0.18, 0.3, 0.2, 0.26, 0.16, 0.24))]
        def f(p):
            for d, r in bubbles:
                ang = math.acos(max(-1.0, min(1.0, _dot(p, d))))
                if ang < r:
                    if ang > r - 0.11:
                        return cols[1], "plastic"
                    return _mixc(c0, cols[1], 0.35), "plastic"
            return c0, "plastic"
        return f

    if kind == "pearl":
        def f(p):
            t = 0.5 + 0.5 * math.sin(p[0] * 3.0 + p[1] * 2.0)
            return _mixc(_mixc(c0, cols[1], t * 0.6), cols[2], max(0.0, p[1]) * 0.5), "pearl"
        return f

    if kind == "gem":
        facets = sphere_points(26, 7)
        rng = random.Random(3)
        shades = [rng.uniform(0.0, 1.0) for _ in facets]
        def f(p):
            best = max(range(len(facets)), key=lambda i: _dot(p, facets[i]))
            return _mixc(c0, cols[1], shades[best] * 0.55), ("gem", facets[best])
        return f

    if kind == "beach":
        def f(p):
            if abs(p[1]) > 0.9:
                return cols[0], "plastic"
            lon = math.atan2(p[2], p[0]) + math.pi
            seg = int(lon / (2 * math.pi) * 6) % 6
            return [cols[0], cols[1], cols[0], cols[2], cols[0], cols[3]][seg], "plastic"
        return f

    if kind == "swirl":
        def f(p):
            x, y, z = _front_frame(p)
            a = math.atan2(y, x) + math.hypot(x, y) * 3.2 * (1 if z > 0 else -1)
            seg = int(((a + math.pi) / (2 * math.pi)) * 8 + 8) % 2
            if z > 0 and math.hypot(x, y) < 0.12:
                return cols[1], "plastic"
            return (cols[1] if seg else cols[0]), "plastic"
        return f

    if kind == "sprinkles":
        rng = random.Random(17)
        bits = []
        for d in sphere_points(34, 13):
            t = (rng.uniform(-1, 1), rng.uniform(-1, 1), rng.uniform(-1, 1))
            t = tuple(t[i] - _dot(t, d) * d[i] for i in range(3))
            ln = math.sqrt(_dot(t, t)) or 1.0
            t = tuple(v / ln for v in t)
            bits.append((d, t, cols[1 + rng.randrange(len(cols) - 1)]))
        def f(p):
            for d, t, c in bits:
                q = tuple(p[i] - d[i] for i in range(3))
                along = _dot(q, t)
                if abs(along) < 0.16:
                    side = math.sqrt(max(0.0, _dot(q, q) - along * along))
                    if side < 0.055:
                        return c, "plastic"
            return c0, "plastic"
        return f

    if kind == "checker":
        def f(p):
            lon = math.atan2(p[2], p[0])
            lat = math.asin(max(-1.0, min(1.0, p[1])))
            k = int(math.floor(lon / (math.pi / 4))) + int(math.floor(lat / (math.pi / 6)))
            return (cols[0] if k % 2 == 0 else cols[1]), "plastic"
        return f

    if kind == "heart":
        def f(p):
            x, y, z = _front_frame(p)
            if z > 0.25:
                hx, hy = x / 0.62, (y + 0.06) / 0.62
                v = (hx * hx + hy * hy - 1) ** 3 - hx * hx * hy ** 3
                if v < 0:
                    return cols[1], "plastic"
            return c0, "plastic"
        return f

    if kind == "metallic":
        return lambda p: (c0, ("metal", cols[1]))

    if kind == "starry":
        dots = list(zip(sphere_points(22, 29), [0.05 + 0.07 * ((i * 7) % 5) / 4 for i in range(22)]))
        def f(p):
            x, y, z = p
            if z > 0.3:
                a = math.atan2(y - 0.05, x + 0.05)
                rr = math.hypot(x + 0.05, y - 0.05)
                if rr < 0.42 * (0.45 + 0.55 * (0.5 + 0.5 * math.cos(5 * (a - math.pi / 2)))) ** 1.6:
                    return cols[1], "plastic"
            for d, r in dots:
                if _dot(p, d) > math.cos(r) and not (z > 0.3 and math.hypot(d[0], d[1]) < 0.5 and d[2] > 0):
                    return cols[1], "plastic"
            return c0, "plastic"
        return f

    if kind == "galaxy":
        speck = sphere_points(40, 41)
        def f(p):
            n = fbm(p[0] * 2.5, p[1] * 2.5, p[2] * 2.5, 51, 4)
            arm = 0.5 + 0.5 * math.sin(math.atan2(p[1], p[0]) * 2 + math.hypot(p[0], p[1]) * 6 + n * 4)
            c = _mixc(c0, cols[1], _smooth(0.55, 0.95, arm) * 0.9)
            c = _mixc(c, cols[2], _smooth(0.6, 0.85, n) * 0.8)
            for d in speck:
                if _dot(p, d) > 0.995:
                    return (1.0, 1.0, 1.0), "plastic"
            return c, "plastic"
        return f

    if kind == "moon":
        craters = [(d, r * 1.35) for d, r in zip(sphere_points(10, 61), (0.32, 0.2, 0.26, 0.16, 0.22, 0.3, 0.18, 0.24, 0.2, 0.14))]
        def f(p):
            c = _mixc(c0, cols[1], fbm(p[0] * 4, p[1] * 4, p[2] * 4, 71) * 0.5)
            for d, r in craters:
                ang = math.acos(max(-1.0, min(1.0, _dot(p, d))))
                if ang < r:
                    if ang > r * 0.78:
                        return cv.lighten(c0, 0.35), "matte"
                    return cv.darken(cols[1], 0.25), "matte"
            return c, "matte"
        return f

    if kind == "lava":
        seeds = sphere_points(18, 81)
        def f(p):
            ds = sorted(1 - _dot(p, s) for s in seeds)
            edge = ds[1] - ds[0]
            n = fbm(p[0] * 5, p[1] * 5, p[2] * 5, 91) * 0.05
            if edge + n < 0.05:
                t = _smooth(0.05, 0.0, edge + n)
                return _mixc(cols[1], cols[2], t), ("glow", t)
            return _mixc(c0, cv.lighten(c0, 0.15), fbm(p[0] * 6, p[1] * 6, p[2] * 6, 93)), "matte"
        return f

    raise ValueError(f"unknown ball kind {kind}")


# ----------------------------------------------------------------------------- shading
def _rotate(p, ax, ay):
    """Tilt object space: rotate about x by ax, then about y by ay (radians)."""
    x, y, z = p
    c, s = math.cos(ax), math.sin(ax)
    y, z = y * c - z * s, y * s + z * c
    c, s = math.cos(ay), math.sin(ay)
    x, z = x * c + z * s, -x * s + z * c
    return (x, y, z)


def _env(r):
    """Environment seen in a metal reflection: bright sky, soft dark horizon, lit floor."""
    y = r[1]
    return 0.2 + 0.8 * _smooth(-0.3, 0.65, y) + 0.3 * _smooth(-0.35, -0.95, y)


def shade(n, obj_color, material):
    """Colour of the sphere at view-space normal n (viewer along +z)."""
    nd = max(0.0, _dot(n, LIGHT))
    nh = max(0.0, _dot(n, HALF))
    rim = 1.0 - n[2]
    mat = material if isinstance(material, str) else material[0]
    if mat == "metal":
        dark = material[1]
        r = (2 * n[2] * n[0], 2 * n[2] * n[1], 2 * n[2] * n[2] - 1)
        e = _env(r)
        c = _mixc(dark, obj_color, min(1.0, e * 1.1))
        c = _mixc(c, (1.0, 1.0, 1.0), max(0.0, e - 0.85) * 2.5)
        spec = nh ** 60 * 0.9
        return tuple(min(1.0, v + spec) for v in c)
    if mat == "gem":
        fn = material[1]
        fd = max(0.0, _dot(fn, LIGHT))
        fh = max(0.0, _dot(fn, HALF))
        c = tuple(v * (0.45 + 0.75 * fd) for v in obj_color)
        spec = fh ** 30 * 0.85 + nh ** 80 * 0.6
        inner = (1 - n[2]) * 0.25
        return tuple(min(1.0, v + spec + inner * 0.4) for v in c)
    if mat == "pearl":
        c = tuple(v * (0.62 + 0.45 * nd) for v in obj_color)
        irid = (0.08 * math.sin(rim * 9), 0.05 * math.sin(rim * 9 + 2), 0.09 * math.sin(rim * 9 + 4))
        spec = nh ** 25 * 0.55
        return tuple(max(0.0, min(1.0, c[i] + irid[i] + spec)) for i in range(3))
    if mat == "glow":
        t = material[1]
        c = tuple(v * (0.75 + 0.35 * nd) for v in obj_color)
        return tuple(min(1.0, v + 0.25 * t) for v in c)
    ambient = 0.50
    diffuse = 0.62 if mat != "matte" else 0.58
    c = tuple(v * (ambient + diffuse * nd) for v in obj_color)
    c = tuple(v * (1.0 - 0.18 * rim ** 2) for v in c)
    spec = (nh ** 45 * 0.75) if mat == "plastic" else (nh ** 12 * 0.12)
    return tuple(min(1.0, v + spec) for v in c)


def render_ball(skin, size=None, tilt=(-0.42, -0.35)):
    w, h = size or P.SIZE["pawn_ball"]
    d = cv.DENSITY
    ss = max(1, SS // d)  # the same samples per design unit at every density
    W, H = w * ss * d, h * ss * d
    R = (min(w, h) / 2 - 0.6) * ss * d
    cx, cy = W / 2, H / 2
    pattern = make_pattern(skin)
    im = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    px = im.load()
    rim_px = 0.9 * ss * d
    outline = (0.0, 0.0, 0.0)
    for j in range(H):
        y = (cy - (j + 0.5)) / R
        for i in range(W):
            x = ((i + 0.5) - cx) / R
            d2 = x * x + y * y
            if d2 >= 1.0:
                continue
            z = math.sqrt(1.0 - d2)
            n = (x, y, z)
            c, mat = pattern(_rotate(n, tilt[0], tilt[1]))
            if not isinstance(mat, str) and mat[0] == "gem":
                mat = ("gem", _rotate_back(mat[1], tilt))
            col = shade(n, c, mat)
            dist_edge = (1.0 - math.sqrt(d2)) * R
            if dist_edge < rim_px:
                col = _mixc(col, outline, 0.35 * (1 - dist_edge / rim_px))
            px[i, j] = (round(col[0] * 255), round(col[1] * 255), round(col[2] * 255), 255)
    img = cv.downscale(im, (w * d, h * d))
    return _gloss(img)


def _rotate_back(v, tilt):
    """Inverse of _rotate: object-space facet normal back to view space."""
    x, y, z = v
    c, s = math.cos(-tilt[1]), math.sin(-tilt[1])
    x, z = x * c + z * s, -x * s + z * c
    c, s = math.cos(-tilt[0]), math.sin(-tilt[0])
    y, z = y * c - z * s, y * s + z * c
    return (x, y, z)


def _gloss(img):
    """The soft top highlight every ball shares, drawn as a vector crescent on top."""
    w, h = cv.design_size(img)
    c = Canvas(w, h, 4)
    ctx = c.ctx
    ctx.save()
    ctx.translate(w / 2 - 1.5, h / 2 - 7.2)
    ctx.scale(1.0, 0.58)
    cv.circle(ctx, 0, 0, 9.5)
    ctx.restore()
    cv.linear(ctx, 0, h / 2 - 13, 0, h / 2 - 2, [(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0.0)])
    ctx.fill()
    return cv.over(img, c.image())


# ----------------------------------------------------------------------------- frame parts
# The seat's colour is the largest part of a pawn: a bold coloured base disc with a
# dark rim and a broad pointer; the ball skin sits in a socket in the middle, drawn by
# the pawn view at BALL_SCALE of its picture. A white seat mark at the top of the disc
# tells the seats apart without colour, also on a crowded square where only the top
# of each pawn shows.
RING_CENTER = (24, 32)
RING_R = 22.0
SOCKET_R = 12.8           # the dark socket the ball sits in
BALL_SCALE = geometry.PAWN_BALL_SCALE  # the view draws the 36 px ball at this (radius ~11.8)
MARK_CENTER = (24, 14.2)  # on the disc above the socket
MARK_SIZE = 4.8           # half the mark's width
POINTER_TIP = 60.5


def draw_mark(ctx, ci, cx, cy, r, outline=1.3):
    """The seat's mark in white with an outline in the seat's dark shade."""
    col = P.SEAT[ci]
    cv.seat_mark(ctx, col["mark"], cx, cy, r)
    ctx.set_line_width(outline * 2)
    cv.set_color(ctx, col["dark"])
    ctx.stroke_preserve()
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()


def frame_ring(ci):
    col = P.SEAT[ci]
    w, h = P.SIZE["pawn_frame"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    x, y = RING_CENTER
    # the coloured disc, lit from the top, with a dark rim and a white bevel line
    cv.circle(ctx, x, y, RING_R)
    cv.linear(ctx, 0, y - RING_R, 0, y + RING_R,
              [(0, cv.lighten(col["base"], 0.28)), (0.45, col["base"]), (1, cv.darken(col["base"], 0.14))])
    ctx.fill_preserve()
    ctx.set_line_width(2.0)
    cv.set_color(ctx, col["dark"])
    ctx.stroke()
    cv.circle(ctx, x, y, RING_R - 2.4)
    ctx.set_line_width(1.0)
    cv.set_color(ctx, "#FFFFFF", 0.5)
    ctx.stroke()
    # the socket: a dark hollow the ball rests in, its lower lip catching light
    cv.circle(ctx, x, y, SOCKET_R)
    cv.radial(ctx, x, y - 2, 0, x, y, SOCKET_R,
              [(0, cv.darken(col["dark"], 0.25)), (0.8, col["dark"]), (1, cv.darken(col["dark"], 0.1))])
    ctx.fill()
    ctx.new_path()
    ctx.arc(x, y, SOCKET_R + 0.6, math.radians(25), math.radians(155))
    ctx.set_line_width(1.1)
    cv.set_color(ctx, cv.lighten(col["base"], 0.45), 0.9)
    ctx.stroke()
    draw_mark(ctx, ci, MARK_CENTER[0], MARK_CENTER[1], MARK_SIZE)
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 2, 1.8, 0.4), img)


def frame_pointer(ci):
    col = P.SEAT[ci]
    w, h = P.SIZE["pawn_frame"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    x, y = RING_CENTER
    # Only the part below the disc is drawn, so the disc's rim stays whole.
    ctx.rectangle(0, 0, w, h)
    cv.circle(ctx, x, y, RING_R - 0.6)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    ctx.clip()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    top = y + RING_R - 9
    ctx.move_to(x - 13, top)
    ctx.line_to(x + 13, top)
    ctx.line_to(x + 2.2, POINTER_TIP - 1.6)
    ctx.curve_to(x + 1.0, POINTER_TIP, x - 1.0, POINTER_TIP, x - 2.2, POINTER_TIP - 1.6)
    ctx.close_path()
    ctx.set_line_width(3.0)
    cv.set_color(ctx, col["dark"])
    ctx.stroke_preserve()
    cv.linear(ctx, x - 10, 0, x + 10, 0, [(0, cv.lighten(col["base"], 0.12)), (0.6, col["base"]),
                                          (1, cv.darken(col["base"], 0.12))])
    ctx.fill()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 1.5, 1.2, 0.35), img)


def glow():
    w, h = P.SIZE["pawn_glow"]
    c = Canvas(w, h, 2)
    ctx = c.ctx
    cx, cy = w / 2, h / 2
    cv.circle(ctx, cx, cy, 31.5)
    cv.radial(ctx, cx, cy, 0, cx, cy, 31.5,
              [(0, "#FFFFFF", 0.0), (0.55, "#FFF6C8", 0.0), (0.7, "#FFF3B0", 0.85),
               (0.8, "#FFE46A", 0.55), (1, "#FFD84A", 0.0)])
    ctx.fill()
    return c.image()


def generate():
    for ci in range(4):
        cv.save(frame_ring(ci), FOLDER, f"LudoPawnFrame_0_{ci}.png")
        cv.save(frame_pointer(ci), FOLDER, f"LudoPawnPointer_0_{ci}.png")
    for theme, skins in P.BALLS.items():
        for k, skin in enumerate(skins, start=1):
            cv.save(render_ball(skin), FOLDER, f"LudoPawn_{theme}_{k}.png")
    cv.save(glow(), FOLDER, "LudoPawn_Glow.png")
