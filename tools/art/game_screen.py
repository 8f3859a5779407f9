"""Pictures of the game screen's own animations and controls: the kicked ball, the
impact flash and dust puff of the kick, the star, shock ring and sparkle of the goal
burst, the round dice tray that is each seat's throw button in the four-player
arrangement (normal, pressed, disabled) and the soft glow that pulses behind a throw
button that may be pressed.

All are drawn at the size shown (design pixels); the armature files and the game
screen layout place them (tools/layouts/)."""
import math

import canvas as cv
from canvas import Canvas
import palette as P

FOLDER = "game"
B = P.BOARD

SIZE = {
    "ball": (64, 64),
    "impact": (150, 150),
    "puff": (56, 44),
    "star": (124, 124),
    "ring": (220, 220),
    "sparkle": (40, 40),
    "tray": (124, 124),
    "glow": (230, 230),
}

TRAY = {"face": "#FFA726", "top": "#FFD27A", "lip": "#C95E14", "ring": "#FFFFFF", "well": "#FFE3B0"}
TRAY_OFF = {"face": "#B9BDC4", "top": "#D9DCE1", "lip": "#858B95", "ring": "#EEF0F3", "well": "#DADDE2"}


def kick_ball():
    """A classic black-and-white football: reads as 'kick' at a glance."""
    w, h = SIZE["ball"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cx, cy, r = w / 2, h / 2 - 1, 27.0
    cv.circle(ctx, cx, cy, r)
    cv.radial(ctx, cx - 9, cy - 11, 3, cx, cy, r, [(0, "#FFFFFF"), (0.75, "#F1F1F1"), (1, "#C9CDD3")])
    ctx.fill()
    # Patches: a central pentagon and five cut at the rim, clipped to the ball.
    ctx.save()
    cv.circle(ctx, cx, cy, r)
    ctx.clip()

    def pentagon(px, py, pr, rot):
        for i in range(5):
            a = math.radians(rot + 72 * i - 90)
            x, y = px + pr * math.cos(a), py + pr * math.sin(a)
            (ctx.move_to if i == 0 else ctx.line_to)(x, y)
        ctx.close_path()

    pentagon(cx, cy, 8.0, 0)
    for i in range(5):
        a = math.radians(72 * i - 90 + 36)
        pentagon(cx + 25 * math.cos(a), cy + 25 * math.sin(a), 8.0, 72 * i + 36 + 180)
    cv.set_color(ctx, "#2B2F36")
    ctx.fill()
    # Seams from the central patch's corners out between the rim patches.
    for i in range(5):
        a = math.radians(72 * i - 90)
        ctx.move_to(cx + 8.0 * math.cos(a), cy + 8.0 * math.sin(a))
        ctx.line_to(cx + 22 * math.cos(a), cy + 22 * math.sin(a))
    ctx.set_line_width(1.4)
    cv.set_color(ctx, "#3A3F47", 0.7)
    ctx.stroke()
    ctx.restore()
    # Rim and gloss.
    cv.circle(ctx, cx, cy, r)
    ctx.set_line_width(2)
    cv.set_color(ctx, "#4A4F58", 0.85)
    ctx.stroke()
    ctx.new_path()
    ctx.arc(cx, cy, r - 5, math.radians(200), math.radians(265))
    ctx.set_line_width(4)
    cv.set_color(ctx, "#FFFFFF", 0.75)
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 2, 2, 0.3), img)


def impact():
    """A comic impact flash: a jagged yellow star with a white core and orange rim."""
    w, h = SIZE["impact"]
    c = Canvas(w, h, 3)
    ctx = c.ctx
    cx, cy = w / 2, h / 2
    spikes = 11
    pts = []
    for i in range(spikes * 2):
        outer = i % 2 == 0
        r = (70 - (i % 4) * 5) if outer else 36
        a = math.radians(-90 + 180.0 * i / spikes + (4 if outer else 0))
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    cv.radial(ctx, cx, cy, 8, cx, cy, 72, [(0, "#FFFFFF"), (0.45, "#FFF2A8"), (1, "#FFC53A")])
    ctx.fill_preserve()
    ctx.set_line_width(3.5)
    cv.set_color(ctx, "#F08A1C")
    ctx.stroke()
    cv.circle(ctx, cx, cy, 22)
    cv.radial(ctx, cx, cy, 0, cx, cy, 22, [(0, "#FFFFFF", 1.0), (1, "#FFFFFF", 0.0)])
    ctx.fill()
    return c.image()


def puff():
    """A soft dust cloud kicked up by the boot."""
    w, h = SIZE["puff"]
    c = Canvas(w, h, 3)
    ctx = c.ctx
    for (x, y, r) in ((16, 26, 12), (28, 20, 15), (40, 27, 11), (28, 30, 12)):
        cv.circle(ctx, x, y, r)
        cv.radial(ctx, x - 3, y - 4, 1, x, y, r, [(0, "#FFFFFF", 0.95), (0.7, "#F4EFE6", 0.85), (1, "#E6DED0", 0.0)])
        ctx.fill()
    return c.image()


def goal_star():
    """The big golden star that pops up where a pawn reaches home."""
    w, h = SIZE["star"]
    c = Canvas(w, h, 3)
    ctx = c.ctx
    cx, cy = w / 2, h / 2 + 3
    cv.star(ctx, cx, cy, 52, 23, round_tips=0.12)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    cv.star(ctx, cx, cy, 46, 20, round_tips=0.12)
    cv.radial(ctx, cx - 10, cy - 16, 4, cx, cy, 48, [(0, B["gold_light"]), (0.6, B["gold"]), (1, "#D98B12")])
    ctx.fill_preserve()
    ctx.set_line_width(2.2)
    cv.set_color(ctx, B["gold_dark"])
    ctx.stroke()
    # Facets: lines from the centre to the tips.
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        ctx.move_to(cx, cy)
        ctx.line_to(cx + 40 * math.cos(a), cy + 40 * math.sin(a))
    ctx.set_line_width(1.4)
    cv.set_color(ctx, "#FFF5C8", 0.6)
    ctx.stroke()
    # Gloss on the upper-left arm.
    ctx.new_path()
    ctx.move_to(cx - 16, cy - 10)
    ctx.curve_to(cx - 12, cy - 24, cx - 4, cy - 34, cx - 1, cy - 38)
    ctx.set_line_width(4)
    cv.set_color(ctx, "#FFFFFF", 0.7)
    ctx.stroke()
    img = c.image()
    return cv.over(cv.glow_layer(img, 6, "#FFE27A", 0.9), cv.shadow_layer(img, 0, 3, 3, 0.3), img)


def goal_ring():
    """A thin golden shock ring that widens and fades."""
    w, h = SIZE["ring"]
    c = Canvas(w, h, 2)
    ctx = c.ctx
    cx, cy = w / 2, h / 2
    cv.circle(ctx, cx, cy, 100)
    ctx.set_line_width(9)
    cv.set_color(ctx, B["gold_light"], 0.55)
    ctx.stroke()
    cv.circle(ctx, cx, cy, 100)
    ctx.set_line_width(3.5)
    cv.set_color(ctx, "#FFFFFF", 0.95)
    ctx.stroke()
    return c.image()


def sparkle():
    w, h = SIZE["sparkle"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    cx, cy = w / 2, h / 2
    cv.star(ctx, cx, cy, 18, 4.2, points=4)
    cv.radial(ctx, cx, cy, 0, cx, cy, 18, [(0, "#FFFFFF"), (0.5, "#FFF6C4"), (1, B["gold_light"])])
    ctx.fill()
    img = c.image()
    return cv.over(cv.glow_layer(img, 3, "#FFE9A0", 0.8), img)


def dice_tray(state):
    """Round throw button of a seat panel: the die rests in its light well."""
    pal = TRAY_OFF if state == "disabled" else TRAY
    w, h = SIZE["tray"]
    c = Canvas(w, h, 3)
    ctx = c.ctx
    cx, r = w / 2, 54.0
    lip = {"normal": 6.0, "pressed": 2.0, "disabled": 3.5}[state]
    cy = h / 2 - 4 + (6.0 - lip)
    cv.circle(ctx, cx, cy + lip, r)
    cv.set_color(ctx, pal["lip"])
    ctx.fill()
    cv.circle(ctx, cx, cy, r)
    cv.set_color(ctx, pal["ring"])
    ctx.fill()
    face = pal["face"] if state != "pressed" else cv.darken(pal["face"], 0.1)
    cv.circle(ctx, cx, cy, r - 4)
    cv.radial(ctx, cx - 12, cy - 20, 5, cx, cy, r - 4, [(0, pal["top"]), (0.7, face), (1, cv.darken(face, 0.1))])
    ctx.fill()
    # The well the die sits in.
    cv.circle(ctx, cx, cy + 1, r - 13)
    cv.radial(ctx, cx, cy - 6, 4, cx, cy + 1, r - 13, [(0, pal["well"]), (0.85, cv.mix(pal["well"], face, 0.35)),
                                                       (1, cv.darken(face, 0.2))])
    ctx.fill()
    ctx.new_path()
    ctx.arc(cx, cy, r - 8, math.radians(205), math.radians(290))
    ctx.set_line_width(3)
    cv.set_color(ctx, "#FFFFFF", 0.55 if state != "disabled" else 0.35)
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 3, 3, 0.3), img)


def throw_glow():
    """Soft warm halo pulsed behind a throw button that may be pressed."""
    w, h = SIZE["glow"]
    c = Canvas(w, h, 1)
    ctx = c.ctx
    cx, cy = w / 2, h / 2
    cv.circle(ctx, cx, cy, 114)
    cv.radial(ctx, cx, cy, 50, cx, cy, 114,
              [(0, "#FFF1B8", 0.0), (0.35, "#FFE27A", 0.85), (0.6, "#FFC247", 0.45), (1, "#FFB020", 0.0)])
    ctx.fill()
    return c.image()


def generate():
    cv.save(kick_ball(), FOLDER, "Kick_Ball.png")
    cv.save(impact(), FOLDER, "Kick_Impact.png")
    cv.save(puff(), FOLDER, "Kick_Puff.png")
    cv.save(goal_star(), FOLDER, "Goal_Star.png")
    cv.save(goal_ring(), FOLDER, "Goal_Ring.png")
    cv.save(sparkle(), FOLDER, "Goal_Sparkle.png")
    for state, suffix in (("normal", ""), ("pressed", "_Pressed"), ("disabled", "_Disabled")):
        cv.save(dice_tray(state), FOLDER, f"Button_DiceTray{suffix}.png")
    cv.save(throw_glow(), FOLDER, "Throw_Glow.png")
