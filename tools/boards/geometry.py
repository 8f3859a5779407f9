"""Board geometry of Brackenfold: the single source for where things are.

Owns the Ludo board (15x15 cells, ring tags 1..52, home columns 53..76, bases, pawn
slots, protected and fly squares, pointer placements) and the Snakes-and-Ladders board
(10x10 squares, serpentine numbering, the centre-line of every snake and ladder and the
placement of their pictures). Coordinates are design pixels with the origin at the
board's bottom-left and y up, as the game's layouts use them. The art generator draws
from these functions and the JSON writers export them, so pictures and layout data can
never disagree. Pure math, no drawing and no file access here.
"""
import math

# --------------------------------------------------------------------------- Pawns
# The pawn view draws its ball picture (36 px) at this scale inside the seat-coloured
# disc of the frame picture, whose socket is drawn to fit it.
PAWN_BALL_SCALE = 0.68

# --------------------------------------------------------------------------- Ludo
LUDO_CELL = 46
LUDO_CELLS = 15
LUDO_BOARD = LUDO_CELL * LUDO_CELLS          # 690
LUDO_BASE_CELLS = 6
LUDO_BASE = LUDO_CELL * LUDO_BASE_CELLS      # 276
LUDO_CENTER = LUDO_CELL * 3                  # 138
SEATS = (1, 2, 3, 4)

# Ring squares 1..52 in walking order (col, row).
RING = [
    (0, 8), (0, 7), (0, 6), (1, 6), (2, 6), (3, 6), (4, 6), (5, 6),
    (6, 5), (6, 4), (6, 3), (6, 2), (6, 1), (6, 0), (7, 0), (8, 0),
    (8, 1), (8, 2), (8, 3), (8, 4), (8, 5), (9, 6), (10, 6), (11, 6),
    (12, 6), (13, 6), (14, 6), (14, 7), (14, 8), (13, 8), (12, 8), (11, 8),
    (10, 8), (9, 8), (8, 9), (8, 10), (8, 11), (8, 12), (8, 13), (8, 14),
    (7, 14), (6, 14), (6, 13), (6, 12), (6, 11), (6, 10), (6, 9), (5, 8),
    (4, 8), (3, 8), (2, 8), (1, 8),
]
assert len(RING) == 52 and len(set(RING)) == 52

# Home columns, outermost square first; the sixth square is the goal in the centre area.
HOME_COLUMNS = {
    1: [(c, 7) for c in range(1, 7)],
    2: [(7, r) for r in range(1, 7)],
    3: [(c, 7) for c in range(13, 7, -1)],
    4: [(7, r) for r in range(13, 7, -1)],
}
RING_WALK = 49           # ring squares a seat walks, its start square included
HOME_LEN = 6
PATH_LEN = RING_WALK + HOME_LEN   # 55
STAR_TAGS = (12, 25, 38, 51)
FLY_TAGS = {1: 20, 2: 33, 3: 46, 4: 7}
FLY_AHEAD = 12
# Base corner (col, row) of each seat's 6x6 base.
BASE_CORNERS = {1: (0, 0), 2: (9, 0), 3: (9, 9), 4: (0, 9)}
# Pawn slots inside a base, offsets from the base centre (a 2x2 grid two cells apart).
BASE_SLOT_OFFSET = 46
# Unit direction in which each seat walks into its home column.
HOME_DIRECTIONS = {1: (1, 0), 2: (0, 1), 3: (-1, 0), 4: (0, -1)}


def ludo_cell_center(col, row):
    return (LUDO_CELL // 2 + LUDO_CELL * col, LUDO_CELL // 2 + LUDO_CELL * row)


def ludo_start_tag(seat):
    return 13 * seat - 9


def ludo_home_tags(seat):
    first = 6 * seat + 47
    return list(range(first, first + HOME_LEN))


def ludo_tag_cell(tag):
    """(col, row) of square tag 1..76."""
    if 1 <= tag <= 52:
        return RING[tag - 1]
    if 53 <= tag <= 76:
        seat = (tag - 53) // HOME_LEN + 1
        return HOME_COLUMNS[seat][(tag - 53) % HOME_LEN]
    raise ValueError(f"no Ludo square with tag {tag}")


def ludo_tag_center(tag):
    return ludo_cell_center(*ludo_tag_cell(tag))


def ludo_seat_path(seat):
    """The 55 square tags a pawn of `seat` visits, start square first."""
    start = ludo_start_tag(seat)
    ring = [(start - 1 + i) % 52 + 1 for i in range(RING_WALK)]
    return ring + ludo_home_tags(seat)


def ludo_opposite_seat(seat):
    return (seat + 1) % 4 + 1


def ludo_fly(seat):
    """Fly of `seat`: its fly square, the middle square it passes over, its landing square."""
    path = ludo_seat_path(seat)
    fly_tag = FLY_TAGS[seat]
    index = path.index(fly_tag)
    middle_tag = ludo_seat_path(ludo_opposite_seat(seat))[PATH_LEN - 4]
    landing_tag = path[index + FLY_AHEAD]
    return fly_tag, middle_tag, landing_tag


def ludo_protected_tags():
    return sorted([ludo_start_tag(s) for s in SEATS] + list(STAR_TAGS))


def ludo_base_rect(seat):
    """(x, y, w, h) of the seat's base, bottom-left corner, y up."""
    col, row = BASE_CORNERS[seat]
    return (col * LUDO_CELL, row * LUDO_CELL, LUDO_BASE, LUDO_BASE)


def ludo_base_slots(seat):
    """The four pawn slot centres of a base in pawn-number order 1..4.

    Pawn 1 is the slot nearest the seat's start square, then around the base, so the
    pawn that leaves first has the shortest hop."""
    x, y, w, h = ludo_base_rect(seat)
    cx, cy = x + w // 2, y + h // 2
    o = BASE_SLOT_OFFSET
    start = ludo_tag_center(ludo_start_tag(seat))
    corners = [(cx - o, cy - o), (cx + o, cy - o), (cx + o, cy + o), (cx - o, cy + o)]
    nearest = min(range(4), key=lambda i: math.dist(corners[i], start))
    return [corners[(nearest + k) % 4] for k in range(4)]


def _direction_deg(dx, dy):
    return round(math.degrees(math.atan2(dy, dx)), 3) % 360


def ludo_home_entry_pointer(seat):
    """Arrow on the ring square in line with the seat's home column, pointing into it."""
    col, row = HOME_COLUMNS[seat][0]
    dx, dy = HOME_DIRECTIONS[seat]
    cell = (col - dx, row - dy)
    return {"cell": list(cell), "center": list(ludo_cell_center(*cell)),
            "direction_deg": _direction_deg(dx, dy)}


def ludo_fly_pointers(seat):
    """Small arrows along the fly: five on the leg to the middle square, one on the last leg."""
    fly_tag, middle_tag, landing_tag = ludo_fly(seat)
    a, m, e = (ludo_tag_center(t) for t in (fly_tag, middle_tag, landing_tag))
    out = []
    for (p, q, ts) in ((a, m, (1 / 6, 2 / 6, 3 / 6, 4 / 6, 5 / 6)), (m, e, (0.5,))):
        direction = _direction_deg(q[0] - p[0], q[1] - p[1])
        for t in ts:
            out.append({"x": round(p[0] + (q[0] - p[0]) * t, 2),
                        "y": round(p[1] + (q[1] - p[1]) * t, 2),
                        "direction_deg": direction})
    return out


# ------------------------------------------------------------------ Snakes and Ladders
SNAKE_CELL = 66
SNAKE_CELLS = 10
SNAKE_BOARD = SNAKE_CELL * SNAKE_CELLS       # 660
SNAKE_LAST = 100

# Drawn sizes shared by the pictures and their placements.
SNAKE_BODY_HALF = 11.0       # widest half-width of a snake body
SNAKE_HEAD_LEN = 36.0        # head ellipse length (along the body)
SNAKE_HEAD_WIDTH = 30.0
SNAKE_TONGUE = 13.0          # tongue length beyond the head
LADDER_HALF = 16.0           # centre line to rail centre
LADDER_RAIL = 7.0            # rail width
ITEM_MARGIN = 8              # room around a drawn item for its outline and shadow
SNAKE_POINT_SPACING = 48.0   # target arc length between a snake's control points
SNAKE_POINT_TOLERANCE = 4.0  # the pawn's spline may stray at most this far from the body


def snake_square_cell(n):
    """(col, row) of square 1..100; odd rows (0-based) run right to left."""
    if not 1 <= n <= SNAKE_LAST:
        raise ValueError(f"no Snakes-and-Ladders square {n}")
    row, k = divmod(n - 1, SNAKE_CELLS)
    col = k if row % 2 == 0 else SNAKE_CELLS - 1 - k
    return col, row


def snake_square_center(n):
    col, row = snake_square_cell(n)
    return (SNAKE_CELL // 2 + SNAKE_CELL * col, SNAKE_CELL // 2 + SNAKE_CELL * row)


def snake_centerline(item, t):
    """Point at parameter t in [0, 1] on a snake's body, head (t=0) to tail (t=1).

    The body is the straight line between the two square centres, bent sideways by a
    single bow plus a wave whose half-wave count is an integer, so both ends stay
    exactly on the centres."""
    (x0, y0), (x1, y1) = snake_square_center(item["from"]), snake_square_center(item["to"])
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    nx, ny = -dy / length, dx / length
    amp, halfwaves = item.get("wave", (0.0, 0))
    off = item.get("bow", 0.0) * math.sin(math.pi * t) \
        + amp * (1.0 - 0.35 * t) * math.sin(math.pi * halfwaves * t)
    return (x0 + dx * t + nx * off, y0 + dy * t + ny * off)


def snake_half_width(t):
    """Body half-width along the snake: a neck behind the head, full girth, thin tail."""
    full = SNAKE_BODY_HALF
    if t < 0.12:
        return full * (0.72 + 0.28 * math.sin(t / 0.12 * math.pi / 2))
    u = (t - 0.12) / 0.88
    return max(1.2, full * (1.0 - u ** 1.35 * 0.9))


def polyline_samples(fn, n=400):
    return [fn(i / n) for i in range(n + 1)]


def _arc_resample(points, count):
    """`count` points at equal arc length strictly inside a polyline."""
    seg = [math.dist(points[i], points[i + 1]) for i in range(len(points) - 1)]
    total = sum(seg)
    out, acc, i = [], 0.0, 0
    for k in range(1, count + 1):
        target = total * k / (count + 1)
        while acc + seg[i] < target:
            acc += seg[i]
            i += 1
        f = (target - acc) / seg[i] if seg[i] else 0.0
        (ax, ay), (bx, by) = points[i], points[i + 1]
        out.append((ax + (bx - ax) * f, ay + (by - ay) * f))
    return out


def cardinal_spline(points, tension=0.0, per_segment=40):
    """Sample a cardinal spline through `points` the way the engine's move action does:
    equal time per segment, end points repeated."""
    s = (1.0 - tension) / 2.0
    n = len(points)
    out = []
    for seg in range(n - 1):
        p0 = points[max(seg - 1, 0)]
        p1, p2 = points[seg], points[seg + 1]
        p3 = points[min(seg + 2, n - 1)]
        for k in range(per_segment + (1 if seg == n - 2 else 0)):
            t = k / per_segment
            t2, t3 = t * t, t * t * t
            b1 = s * (-t3 + 2 * t2 - t)
            b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1)
            b3 = s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2)
            b4 = s * (t3 - t2)
            out.append((p0[0] * b1 + p1[0] * b2 + p2[0] * b3 + p3[0] * b4,
                        p0[1] * b1 + p1[1] * b2 + p2[1] * b3 + p3[1] * b4))
    return out


def _max_deviation(path, curve):
    """Largest distance from a point of `path` to the polyline `curve`."""
    def seg_dist(p, a, b):
        ax, ay = a
        vx, vy = b[0] - ax, b[1] - ay
        ll = vx * vx + vy * vy
        f = 0.0 if ll == 0 else max(0.0, min(1.0, ((p[0] - ax) * vx + (p[1] - ay) * vy) / ll))
        return math.hypot(p[0] - ax - vx * f, p[1] - ay - vy * f)
    return max(min(seg_dist(p, curve[i], curve[i + 1]) for i in range(len(curve) - 1))
               for p in path)


def snake_control_points(item):
    """Control points along the body (ends excluded), spaced evenly so the pawn's spline
    keeps within SNAKE_POINT_TOLERANCE of the drawn centre-line."""
    curve = polyline_samples(lambda t: snake_centerline(item, t))
    length = sum(math.dist(curve[i], curve[i + 1]) for i in range(len(curve) - 1))
    count = max(1, round(length / SNAKE_POINT_SPACING) - 1)
    while True:
        inner = _arc_resample(curve, count)
        spline = cardinal_spline([curve[0]] + inner + [curve[-1]])
        if _max_deviation(spline, curve) <= SNAKE_POINT_TOLERANCE or count >= 40:
            return [(round(x, 2), round(y, 2)) for x, y in inner]
        count += 1


def snake_control_deviation(item):
    curve = polyline_samples(lambda t: snake_centerline(item, t))
    pts = [curve[0]] + snake_control_points(item) + [curve[-1]]
    return _max_deviation(cardinal_spline(pts), curve)


def snake_head_direction(item):
    """Unit vector the head faces: away from the body at t=0."""
    (ax, ay), (bx, by) = snake_centerline(item, 0.0), snake_centerline(item, 0.01)
    d = math.hypot(ax - bx, ay - by)
    return ((ax - bx) / d, (ay - by) / d)


def _item_outline_points(item):
    """Points bounding everything drawn for an item, before the margin is added."""
    pts = []
    if item["kind"] == "ladder":
        (x0, y0), (x1, y1) = snake_square_center(item["from"]), snake_square_center(item["to"])
        length = math.hypot(x1 - x0, y1 - y0)
        nx, ny = -(y1 - y0) / length, (x1 - x0) / length
        r = LADDER_HALF + LADDER_RAIL / 2
        for (x, y) in ((x0, y0), (x1, y1)):
            for s in (-1, 1):
                pts.append((x + nx * r * s, y + ny * r * s))
        return pts, r
    for i in range(201):
        t = i / 200
        x, y = snake_centerline(item, t)
        pts.append((x, y))
    hx, hy = snake_head_direction(item)
    x0, y0 = snake_square_center(item["from"])
    reach = SNAKE_HEAD_LEN / 2 + SNAKE_TONGUE
    pts.append((x0 + hx * reach, y0 + hy * reach))
    return pts, max(SNAKE_BODY_HALF, SNAKE_HEAD_WIDTH / 2)


def item_placement(item):
    """Bottom-left (x, y) and size (w, h) of an item's picture on the board, whole pixels."""
    pts, radius = _item_outline_points(item)
    pad = radius + ITEM_MARGIN
    x0 = math.floor(min(p[0] for p in pts) - pad)
    y0 = math.floor(min(p[1] for p in pts) - pad)
    x1 = math.ceil(max(p[0] for p in pts) + pad)
    y1 = math.ceil(max(p[1] for p in pts) + pad)
    return x0, y0, x1 - x0, y1 - y0


def item_picture_name(map_id, item):
    kind = "Snake" if item["kind"] == "snake" else "Ladder"
    return f"SnakeMap{map_id}_{kind}_{item['to']}.png"


def item_cell_class(item):
    """Layout class name of the item's cell: style, then the rows it spans clamped to 2..9."""
    rows = abs(snake_square_cell(item["from"])[1] - snake_square_cell(item["to"])[1]) + 1
    kind = "Snake" if item["kind"] == "snake" else "Ladder"
    return f"{kind}0{item['style']}_0{min(9, max(2, rows))}Cell"


def snake_grid_style(n):
    """Suggested square picture: 1 light, 2 dark (checkerboard), 3 dark marked on every tenth."""
    if n % 10 == 0:
        return 3
    col, row = snake_square_cell(n)
    return 1 if (col + row) % 2 == 0 else 2
