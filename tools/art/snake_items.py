"""Snake and ladder pictures of the six maps, drawn from the centre-lines in
tools/boards/geometry.py so their ends sit exactly on the centres of the squares they
join. Each picture covers the item's placement rectangle (geometry.item_placement).

Snakes: tapered bodies with a head (eyes, tongue) and one of three patterns (bands,
spots, zigzag). Ladders: wooden rails with rungs in three woods."""
import math

import canvas as cv
from canvas import Canvas
import geometry as g
import snake_maps

FOLDER = "snake"
SCALE = 3

SNAKE_STYLES = {
    1: {"body": "#5DBB47", "dark": "#2F7A2A", "pattern": "#F4E36A", "belly": "#C9EE8E"},
    2: {"body": "#F28A2E", "dark": "#A4501A", "pattern": "#7A3B17", "belly": "#FFD08A"},
    3: {"body": "#8F5BD8", "dark": "#50299A", "pattern": "#F7A8E0", "belly": "#D4B8FF"},
}
LADDER_STYLES = {
    1: {"rail": "#D69A55", "rung": "#E8B873", "edge": "#8A5A2B", "grain": "#B87D3E"},
    2: {"rail": "#A5613A", "rung": "#C47E50", "edge": "#5E3218", "grain": "#8A4D2B"},
    3: {"rail": "#E4CB98", "rung": "#F0DDB4", "edge": "#9A7A48", "grain": "#C9AC76"},
}


class Frame:
    """Maps board coordinates (y up) to picture coordinates (y down) of one placement."""

    def __init__(self, item):
        self.x, self.y, self.w, self.h = g.item_placement(item)

    def pt(self, p):
        return (p[0] - self.x, self.y + self.h - p[1])


def _body_samples(item, frame, n=260):
    pts, hws = [], []
    for i in range(n + 1):
        t = i / n
        pts.append(frame.pt(g.snake_centerline(item, t)))
        hws.append(g.snake_half_width(t))
    normals = []
    for i in range(n + 1):
        a, b = pts[max(i - 1, 0)], pts[min(i + 1, n)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1.0
        normals.append((-dy / ln, dx / ln))
    return pts, hws, normals


def _strip(ctx, pts, normals, inner, outer, i0=0, i1=None):
    """Path between offsets inner(i) and outer(i) along the samples i0..i1."""
    i1 = len(pts) - 1 if i1 is None else i1
    for i in range(i0, i1 + 1):
        (x, y), (nx, ny), o = pts[i], normals[i], outer(i)
        (ctx.move_to if i == i0 else ctx.line_to)(x + nx * o, y + ny * o)
    for i in range(i1, i0 - 1, -1):
        (x, y), (nx, ny), o = pts[i], normals[i], inner(i)
        ctx.line_to(x + nx * o, y + ny * o)
    ctx.close_path()


def _body_path(ctx, pts, hws, normals):
    _strip(ctx, pts, normals, lambda i: -hws[i], lambda i: hws[i])
    # round tail tip
    (x, y), hw = pts[-1], hws[-1]
    cv.circle(ctx, x, y, hw)


def _arc_lengths(pts):
    s = [0.0]
    for i in range(1, len(pts)):
        s.append(s[-1] + math.dist(pts[i - 1], pts[i]))
    return s


def draw_snake(item):
    st = SNAKE_STYLES[item["style"]]
    fr = Frame(item)
    c = Canvas(fr.w, fr.h, SCALE)
    ctx = c.ctx
    pts, hws, normals = _body_samples(item, fr)
    arc = _arc_lengths(pts)
    hx, hy = g.snake_head_direction(item)
    hdir = (hx, -hy)                   # picture space
    head = fr.pt(g.snake_square_center(item["from"]))
    side = (-hdir[1], hdir[0])

    # body
    _body_path(ctx, pts, hws, normals)
    cv.set_color(ctx, st["body"])
    ctx.fill()
    ctx.save()
    _body_path(ctx, pts, hws, normals)
    ctx.clip()
    # belly tint along one side for roundness
    _strip(ctx, pts, normals, lambda i: -hws[i] * 1.1, lambda i: -hws[i] * 0.35)
    cv.set_color(ctx, st["dark"], 0.28)
    ctx.fill()
    style = item["style"]
    if style == 1:      # cross bands
        k = 0
        s0 = 20.0
        while s0 + k * 16 < arc[-1] - 6:
            a, b = s0 + k * 16, s0 + k * 16 + 6.5
            i0 = next(i for i in range(len(arc)) if arc[i] >= a)
            i1 = next((i for i in range(len(arc)) if arc[i] >= b), len(arc) - 1)
            _strip(ctx, pts, normals, lambda i: -hws[i] * 1.2, lambda i: hws[i] * 1.2, i0, i1)
            cv.set_color(ctx, st["pattern"])
            ctx.fill()
            k += 1
    elif style == 2:    # diamond spots along the back
        s = 22.0
        while s < arc[-1] - 10:
            i = next(j for j in range(len(arc)) if arc[j] >= s)
            (x, y), (nx, ny), hw = pts[i], normals[i], hws[i]
            tx, ty = ny, -nx
            L, W = hw * 0.9, hw * 0.55
            ctx.move_to(x + tx * L, y + ty * L)
            ctx.line_to(x + nx * W, y + ny * W)
            ctx.line_to(x - tx * L, y - ty * L)
            ctx.line_to(x - nx * W, y - ny * W)
            ctx.close_path()
            cv.set_color(ctx, st["pattern"], 0.85)
            ctx.fill()
            s += max(11.0, hw * 2.3)
    else:               # zigzag along the back
        s, sign = 16.0, 1
        first = True
        while s < arc[-1] - 4:
            i = next(j for j in range(len(arc)) if arc[j] >= s)
            (x, y), (nx, ny), hw = pts[i], normals[i], hws[i]
            p = (x + nx * hw * 0.55 * sign, y + ny * hw * 0.55 * sign)
            (ctx.move_to if first else ctx.line_to)(*p)
            first = False
            s += max(5.0, hw * 0.9)
            sign = -sign
        ctx.set_line_width(3.2)
        cv.set_color(ctx, st["pattern"])
        ctx.stroke()
    # tube highlight towards the upper left
    L = (-0.55, -0.83)
    hi_pts = [(p[0] + L[0] * hw * 0.35, p[1] + L[1] * hw * 0.35) for p, hw in zip(pts, hws)]
    _strip(ctx, hi_pts, normals, lambda i: -hws[i] * 0.32, lambda i: hws[i] * 0.32)
    cv.set_color(ctx, "#FFFFFF", 0.28)
    ctx.fill()
    ctx.restore()
    _body_path(ctx, pts, hws, normals)
    ctx.set_line_width(1.6)
    cv.set_color(ctx, st["dark"])
    ctx.stroke()

    # tongue (behind the head)
    hl, hw2 = g.SNAKE_HEAD_LEN / 2, g.SNAKE_HEAD_WIDTH / 2
    base = (head[0] + hdir[0] * (hl - 3), head[1] + hdir[1] * (hl - 3))
    tip = (head[0] + hdir[0] * (hl + g.SNAKE_TONGUE - 3), head[1] + hdir[1] * (hl + g.SNAKE_TONGUE - 3))
    ctx.move_to(*base)
    ctx.line_to(*tip)
    for s in (-1, 1):
        ctx.move_to(*tip)
        ctx.line_to(tip[0] + hdir[0] * 4 + side[0] * 3.5 * s, tip[1] + hdir[1] * 4 + side[1] * 3.5 * s)
    ctx.set_line_width(2.2)
    cv.set_color(ctx, "#E5323F")
    ctx.stroke()

    # head: a rounded wedge, wider behind the eyes
    ctx.save()
    ctx.translate(*head)
    ctx.rotate(math.atan2(hdir[1], hdir[0]))
    ctx.move_to(hl, 0)
    ctx.curve_to(hl, -hw2 * 0.75, hl * 0.35, -hw2, -hl * 0.2, -hw2)
    ctx.curve_to(-hl * 0.8, -hw2, -hl, -hw2 * 0.5, -hl, 0)
    ctx.curve_to(-hl, hw2 * 0.5, -hl * 0.8, hw2, -hl * 0.2, hw2)
    ctx.curve_to(hl * 0.35, hw2, hl, hw2 * 0.75, hl, 0)
    ctx.close_path()
    cv.radial(ctx, -3, -5, 2, 0, 0, hl * 1.1,
              [(0, cv.lighten(st["body"], 0.25)), (0.7, st["body"]), (1, cv.darken(st["body"], 0.1))])
    ctx.fill_preserve()
    ctx.set_line_width(1.6)
    cv.set_color(ctx, st["dark"])
    ctx.stroke()
    # top mark on the head
    ctx.save()
    ctx.translate(-3, 0)
    ctx.scale(1.0, 0.55)
    cv.circle(ctx, 0, 0, 6.5)
    ctx.restore()
    cv.set_color(ctx, st["pattern"], 0.8)
    ctx.fill()
    # nostrils
    for s in (-1, 1):
        cv.circle(ctx, hl - 4.5, s * 3.0, 1.0)
        cv.set_color(ctx, st["dark"])
        ctx.fill()
    # eyes
    for s in (-1, 1):
        ex, ey = 4.0, s * (hw2 - 5.5)
        cv.circle(ctx, ex, ey, 5.0)
        cv.set_color(ctx, "#FFFFFF")
        ctx.fill_preserve()
        ctx.set_line_width(1.1)
        cv.set_color(ctx, st["dark"])
        ctx.stroke()
        cv.circle(ctx, ex + 1.6, ey + s * 0.4, 2.7)
        cv.set_color(ctx, "#2A1E1A")
        ctx.fill()
        cv.circle(ctx, ex + 0.8, ey - 1.0, 1.0)
        cv.set_color(ctx, "#FFFFFF")
        ctx.fill()
    ctx.restore()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 3, 4, 2.6, 0.33), img)


def draw_ladder(item):
    st = LADDER_STYLES[item["style"]]
    fr = Frame(item)
    c = Canvas(fr.w, fr.h, SCALE)
    ctx = c.ctx
    a = fr.pt(g.snake_square_center(item["from"]))
    b = fr.pt(g.snake_square_center(item["to"]))
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    nx, ny = -uy, ux
    half, rail = g.LADDER_HALF, g.LADDER_RAIL
    # rungs first, tucked under the rails
    count = max(2, int((length - 16) // 24))
    step = (length - 16) / count
    for k in range(count + 1):
        s = 8 + k * step
        cx, cy = a[0] + ux * s, a[1] + uy * s
        ctx.move_to(cx - nx * half, cy - ny * half)
        ctx.line_to(cx + nx * half, cy + ny * half)
        ctx.set_line_width(6.5)
        cv.set_color(ctx, st["edge"])
        ctx.stroke()
        ctx.move_to(cx - nx * half, cy - ny * half)
        ctx.line_to(cx + nx * half, cy + ny * half)
        ctx.set_line_width(4.4)
        cv.set_color(ctx, st["rung"])
        ctx.stroke()
    for sgn in (-1, 1):
        p0 = (a[0] + nx * half * sgn, a[1] + ny * half * sgn)
        p1 = (b[0] + nx * half * sgn, b[1] + ny * half * sgn)
        ctx.move_to(*p0)
        ctx.line_to(*p1)
        ctx.set_line_width(rail + 1.8)
        cv.set_color(ctx, st["edge"])
        ctx.stroke()
        ctx.move_to(*p0)
        ctx.line_to(*p1)
        ctx.set_line_width(rail)
        cv.set_color(ctx, st["rail"])
        ctx.stroke()
        # grain and a highlight along the rail
        for off, col, wdt, alpha in ((-1.6, "#FFFFFF", 1.3, 0.45), (1.5, st["grain"], 1.0, 0.9)):
            ctx.move_to(p0[0] + nx * off + ux * 3, p0[1] + ny * off + uy * 3)
            ctx.line_to(p1[0] + nx * off - ux * 3, p1[1] + ny * off - uy * 3)
            ctx.set_line_width(wdt)
            cv.set_color(ctx, col, alpha)
            ctx.stroke()
        # peg heads where rungs meet the rail
        for k in range(count + 1):
            s = 8 + k * step
            cx, cy = a[0] + ux * s + nx * half * sgn, a[1] + uy * s + ny * half * sgn
            cv.circle(ctx, cx, cy, 1.3)
            cv.set_color(ctx, st["edge"], 0.7)
            ctx.fill()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 3, 4, 2.4, 0.33), img)


def generate():
    for m in snake_maps.MAPS:
        for item in m["items"]:
            im = draw_snake(item) if item["kind"] == "snake" else draw_ladder(item)
            cv.save(im, FOLDER, g.item_picture_name(m["id"], item))
