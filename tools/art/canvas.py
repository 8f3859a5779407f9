"""Drawing helpers shared by the picture generators: cairo canvases, colour math,
common shapes, soft shadows and deterministic PNG/JPEG output.

Output goes only through `save`, which writes no metadata (no time stamps), refuses a
frame name that another picture already took, and records what was written so the
generator can prune stale files.

Every size and coordinate the generators pass is in design units (720 x 1280 screen).
DENSITY (1 or 2, set by `set_output`) is how many pixels a design unit gets: canvases,
shadows, glows and the helpers below multiply by it, so the same drawing code writes
the design-size set (committed in assets/ui) and the set at twice that size (made by
the build).
"""
import math
import os

import cairo
from PIL import Image, ImageChops, ImageFilter

import palette

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
UI = os.path.join(ROOT, "assets", "ui")

written = {}   # frame name -> relative path under the output folder
DENSITY = 1    # pixels per design unit of the pictures written
OUT = UI       # where `save` writes


def set_output(density, out_dir):
    global DENSITY, OUT
    DENSITY, OUT = density, out_dir


def px(v):
    """A length in design units, in output pixels."""
    return v * DENSITY


def blank(w, h):
    """A transparent picture of w x h design units."""
    return Image.new("RGBA", (w * DENSITY, h * DENSITY), (0, 0, 0, 0))


def design_size(im):
    """A picture's size in design units."""
    return im.width // DENSITY, im.height // DENSITY


# ----------------------------------------------------------------------------- colour
def rgb(color):
    """'#RRGGBB' or an (r, g, b) tuple of 0..1 floats -> (r, g, b) floats."""
    if isinstance(color, str):
        c = color.lstrip("#")
        return tuple(int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    return tuple(color[:3])


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def lighten(c, t):
    return mix(c, (1.0, 1.0, 1.0), t)


def darken(c, t):
    return mix(c, (0.0, 0.0, 0.0), t)


def to255(c, alpha=1.0):
    r, g, b = rgb(c)
    return (round(r * 255), round(g * 255), round(b * 255), round(alpha * 255))


def set_color(ctx, color, alpha=1.0):
    r, g, b = rgb(color)
    ctx.set_source_rgba(r, g, b, alpha)


def linear(ctx, x0, y0, x1, y1, stops):
    """Set a linear gradient; stops are (offset, color) or (offset, color, alpha)."""
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for s in stops:
        r, gg, b = rgb(s[1])
        g.add_color_stop_rgba(s[0], r, gg, b, s[2] if len(s) > 2 else 1.0)
    ctx.set_source(g)


def radial(ctx, cx0, cy0, r0, cx1, cy1, r1, stops):
    g = cairo.RadialGradient(cx0, cy0, r0, cx1, cy1, r1)
    for s in stops:
        r, gg, b = rgb(s[1])
        g.add_color_stop_rgba(s[0], r, gg, b, s[2] if len(s) > 2 else 1.0)
    ctx.set_source(g)


# ----------------------------------------------------------------------------- canvas
class Canvas:
    """A transparent ARGB cairo surface of w x h design units drawn at `scale` x the
    output resolution; its picture is w x h design units at DENSITY."""

    def __init__(self, w, h, scale=1):
        self.w, self.h, self.scale = w, h, scale
        self.density = DENSITY
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w * scale * DENSITY, h * scale * DENSITY)
        self.ctx = cairo.Context(self.surface)
        self.ctx.scale(scale * DENSITY, scale * DENSITY)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)

    def image(self):
        self.surface.flush()
        d = self.density
        im = Image.frombuffer("RGBA", (self.w * self.scale * d, self.h * self.scale * d),
                              bytes(self.surface.get_data()), "raw", "BGRa",
                              self.surface.get_stride(), 1)
        if self.scale != 1:
            im = downscale(im, (self.w * d, self.h * d))
        return im


def downscale(im, size):
    """Downscale in premultiplied space so transparent edges do not turn dark."""
    pm = im.convert("RGBa").resize(size, Image.LANCZOS, reducing_gap=None)
    return pm.convert("RGBA")


def from_image(im):
    """Cairo surface holding a PIL RGBA image (for drawing on top of it)."""
    im = im.convert("RGBA")
    data = bytearray(im.convert("RGBa").tobytes("raw", "BGRa"))
    return cairo.ImageSurface.create_for_data(data, cairo.FORMAT_ARGB32, im.width, im.height,
                                              im.width * 4), data


# ----------------------------------------------------------------------------- shapes
def rounded_rect(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def star(ctx, cx, cy, r_out, r_in, points=5, angle=-90.0, round_tips=0.0):
    """Star path; round_tips > 0 softens the tips with short curves."""
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(angle + 180.0 * i / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    if round_tips <= 0:
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.close_path()
        return
    n = len(pts)
    def lerp(p, q, t):
        return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)
    start = lerp(pts[0], pts[1], round_tips)
    ctx.move_to(*start)
    for i in range(1, n + 1):
        p = pts[i % n]
        prev, nxt = pts[i - 1], pts[(i + 1) % n]
        a, b = lerp(p, prev, round_tips), lerp(p, nxt, round_tips)
        ctx.line_to(*a)
        ctx.curve_to(p[0], p[1], p[0], p[1], *b)
    ctx.close_path()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.close_path()


def arrow(ctx, cx, cy, length, width, head_frac=0.5, shaft_frac=0.42, angle_deg=0.0):
    """A block arrow pointing along angle_deg (0 = right, picture y down), centred."""
    a = math.radians(angle_deg)
    ca, sa = math.cos(a), math.sin(a)
    hl = length * head_frac
    sw = width * shaft_frac / 2
    x0, x1 = -length / 2, length / 2
    pts = [(x0, -sw), (x1 - hl, -sw), (x1 - hl, -width / 2), (x1, 0),
           (x1 - hl, width / 2), (x1 - hl, sw), (x0, sw)]
    ctx.move_to(cx + pts[0][0] * ca - pts[0][1] * sa, cy + pts[0][0] * sa + pts[0][1] * ca)
    for (px, py) in pts[1:]:
        ctx.line_to(cx + px * ca - py * sa, cy + px * sa + py * ca)
    ctx.close_path()


def seat_mark(ctx, kind, cx, cy, r):
    """Path of a seat mark (palette.SEAT "mark") of half-width r centred on (cx, cy)."""
    if kind == "circle":
        circle(ctx, cx, cy, r * 0.92)
    elif kind == "square":
        rounded_rect(ctx, cx - r * 0.84, cy - r * 0.84, r * 1.68, r * 1.68, r * 0.22)
    elif kind == "triangle":
        h = r * 1.9
        ctx.move_to(cx, cy - h * 0.58)
        ctx.line_to(cx + r * 1.08, cy + h * 0.42)
        ctx.line_to(cx - r * 1.08, cy + h * 0.42)
        ctx.close_path()
    elif kind == "ring":
        # Hollow, so it never reads as the filled square or triangle at pawn size.
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        circle(ctx, cx, cy, r * 0.98)
        circle(ctx, cx, cy, r * 0.46)
    elif kind == "plus":
        t = r * 0.42
        ctx.move_to(cx - t, cy - r)
        for x, y in [(t, -r), (t, -t), (r, -t), (r, t), (t, t), (t, r), (-t, r), (-t, t), (-r, t), (-r, -t),
                     (-t, -t)]:
            ctx.line_to(cx + x, cy + y)
        ctx.close_path()
    else:
        raise ValueError(f"unknown seat mark {kind}")


# ----------------------------------------------------------------------------- effects
def alpha_of(im):
    return im.getchannel("A")


def shadow_layer(im, dx, dy, blur, opacity, color=None):
    """A soft shadow of `im`'s shape, moved by (dx, dy), same canvas size."""
    color = color or palette.SHADOW
    dx, dy, blur = dx * DENSITY, dy * DENSITY, blur * DENSITY
    a = alpha_of(im).point(lambda v: int(v * opacity))
    a = ImageChops.offset(a, int(round(dx)), int(round(dy)))
    if dy > 0:  # offset wraps around: clear the wrapped band
        a.paste(0, (0, 0, a.width, int(round(dy))))
    if dx > 0:
        a.paste(0, (0, 0, int(round(dx)), a.height))
    if blur > 0:
        a = a.filter(ImageFilter.GaussianBlur(blur))
    sh = Image.new("RGBA", im.size, to255(color, 1.0)[:3] + (0,))
    sh.putalpha(a)
    return sh


def with_shadow(im, dx=0, dy=2, blur=2.5, opacity=0.35, color=None):
    return Image.alpha_composite(shadow_layer(im, dx, dy, blur, opacity, color), im)


def glow_layer(im, blur, color, strength=1.0):
    a = alpha_of(im).filter(ImageFilter.GaussianBlur(blur * DENSITY))
    if strength != 1.0:
        a = a.point(lambda v: min(255, int(v * strength)))
    g = Image.new("RGBA", im.size, to255(color)[:3] + (0,))
    g.putalpha(a)
    return g


def over(*layers):
    out = layers[0]
    for layer in layers[1:]:
        out = Image.alpha_composite(out, layer)
    return out


def multiply_alpha(im, factor):
    r, g, b, a = im.split()
    return Image.merge("RGBA", (r, g, b, a.point(lambda v: int(v * factor))))


# ----------------------------------------------------------------------------- output
def save(im, folder, name):
    """Write picture `name` (a unique frame name) to <OUT>/<folder>/ without metadata."""
    if name in written:
        raise ValueError(f"frame name {name} written twice ({written[name]} and {folder})")
    rel = os.path.join(folder, name)
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if name.endswith(".jpg"):
        im.convert("RGB").save(path, "JPEG", quality=88, optimize=True, progressive=False,
                               subsampling="4:2:0")
    else:
        im = im.convert("RGBA")
        im.info = {}
        im.save(path, "PNG", optimize=True)
    written[name] = rel
    return path
