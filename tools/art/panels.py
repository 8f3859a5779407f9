"""Seat panel pictures: the panel background per colour and its glowing turn highlight
(both nine-slice, 32 px insets), the dark covers over a panel and over an avatar while
it is not the seat's turn, and the online turn ring that a radial progress reveals.

Nine-slice rule kept here: nothing varies along x inside the middle columns or along y
inside the middle rows, so the pictures stretch cleanly."""
import canvas as cv
from canvas import Canvas
import palette as P

FOLDER = "game"
# Panel shape inside the 96 x 96 canvas (room for the shadow below).
PX, PY, PW, PH, PR = 3.0, 2.0, 90.0, 89.0, 22.0


def _panel_path(ctx, grow=0.0):
    cv.rounded_rect(ctx, PX - grow, PY - grow, PW + 2 * grow, PH + 2 * grow, PR + grow)


def panel(ci):
    col = P.SEAT[ci]
    w, h = P.SIZE["head_panel"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    _panel_path(ctx)
    cv.set_color(ctx, col["base"])
    ctx.fill()
    cv.rounded_rect(ctx, PX + 4, PY + 4, PW - 8, PH - 8, PR - 4)
    cv.set_color(ctx, cv.mix("#FFFFFF", col["light"], 0.55))
    ctx.fill()
    # top highlight on the colour rim (top row only: stretches along x)
    cv.rounded_rect(ctx, PX + 1.5, PY + 1.2, PW - 3, 8, 6)
    cv.set_color(ctx, "#FFFFFF", 0.28)
    ctx.fill()
    _panel_path(ctx)
    ctx.set_line_width(1.2)
    cv.set_color(ctx, col["dark"], 0.8)
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 3, 1.6, 0.35), img)


def highlight(ci):
    col = P.SEAT[ci]
    w, h = P.SIZE["head_panel"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    _panel_path(ctx, 0.5)
    ctx.set_line_width(4.0)
    cv.set_color(ctx, cv.lighten(col["base"], 0.45))
    ctx.stroke()
    ring = c.image()
    glow = cv.glow_layer(ring, 2.6, cv.lighten(col["base"], 0.2), 2.4)
    c2 = Canvas(w, h, 4)
    ctx = c2.ctx
    _panel_path(ctx, 0.5)
    ctx.set_line_width(1.6)
    cv.set_color(ctx, "#FFFFFF")
    ctx.stroke()
    return cv.over(glow, ring, c2.image())


def panel_cover():
    w, h = P.SIZE["head_panel"]
    c = Canvas(w, h, 4)
    _panel_path(c.ctx)
    cv.set_color(c.ctx, "#1A1430", 0.45)
    c.ctx.fill()
    return c.image()


def head_cover():
    w, h = P.SIZE["head_cover"]
    c = Canvas(w, h, 4)
    cv.circle(c.ctx, w / 2, h / 2, w / 2 - 0.5)
    cv.set_color(c.ctx, "#1A1430", 0.5)
    c.ctx.fill()
    return c.image()


# The online turn ring: calm green while there is time, hot red-orange for the last
# seconds (the game swaps the picture).
RING_CALM = ("#1F7A3A", [(0, "#B8F27A"), (0.5, "#5FD35A"), (1, "#3DB24E")])
RING_URGENT = ("#8E1A12", [(0, "#FFB36B"), (0.5, "#F2542D"), (1, "#D23222")])


def turn_ring(colours=RING_CALM):
    edge, stops = colours
    w, h = P.SIZE["turn_ring"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cx, cy, r = w / 2, h / 2, 51.0
    cv.circle(ctx, cx, cy, r)
    ctx.set_line_width(9.0)
    cv.set_color(ctx, edge)
    ctx.stroke()
    cv.circle(ctx, cx, cy, r)
    ctx.set_line_width(6.5)
    cv.linear(ctx, 0, cy - r, 0, cy + r, stops)
    ctx.stroke()
    cv.circle(ctx, cx, cy, r - 1.2)
    ctx.set_line_width(1.4)
    cv.set_color(ctx, "#FFFFFF", 0.6)
    ctx.stroke()
    img = c.image()
    return cv.over(cv.glow_layer(img, 2.0, "#FFFFFF", 0.6), img)


def generate():
    for ci in range(4):
        cv.save(panel(ci), FOLDER, f"PlayerHeadPanel_{ci}_1.png")
        cv.save(highlight(ci), FOLDER, f"PlayerHeadPanel_{ci}_2.png")
    cv.save(panel_cover(), FOLDER, "PlayerPanelCover.png")
    cv.save(head_cover(), FOLDER, "PlayerHeadCover.png")
    cv.save(turn_ring(), FOLDER, "TimeLimitedRing.png")
    cv.save(turn_ring(RING_URGENT), FOLDER, "TimeLimitedRing_Urgent.png")
