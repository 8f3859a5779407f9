"""Buttons of the game screen and dialogs: the round throw button (normal, pressed,
disabled), the round quit button, nine-slice text buttons (green, orange, gray; 36 px
insets, room for 28-pt text), the dialog panel (48 px insets), the dialog title ribbon,
the plain white blank and the slider track and thumb.

A pressed look sinks the face onto its lip; a disabled look is desaturated and flat."""
import math

import canvas as cv
from canvas import Canvas
import palette as P

FOLDER = "game"
THROW = {"face": "#FFA726", "top": "#FFCC66", "lip": "#D0641A", "ring": "#FFFFFF"}
THROW_OFF = {"face": "#B9BDC4", "top": "#D5D8DD", "lip": "#8A9099", "ring": "#F1F2F4"}
NINE = {
    "Green": {"face": "#4CC35A", "top": "#7EE08A", "lip": "#2E8B3C"},
    "Orange": {"face": "#FFA22E", "top": "#FFC867", "lip": "#C7650E"},
    "Gray": {"face": "#A9B1BC", "top": "#C9D0D8", "lip": "#737D8A"},
}


def _die_icon(ctx, cx, cy, s, angle, ink):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(angle))
    cv.rounded_rect(ctx, -s / 2, -s / 2, s, s, s * 0.22)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill_preserve()
    ctx.set_line_width(2)
    cv.set_color(ctx, ink, 0.35)
    ctx.stroke()
    for (u, v) in ((-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)):
        cv.circle(ctx, u * s * 0.26, v * s * 0.26, s * 0.095)
    cv.set_color(ctx, ink)
    ctx.fill()
    ctx.restore()


def throw_button(state):
    pal = THROW_OFF if state == "disabled" else THROW
    w, h = P.SIZE["throw_button"]
    c = Canvas(w, h, 3)
    ctx = c.ctx
    cx, r = w / 2, 62.0
    lip = {"normal": 7.0, "pressed": 2.5, "disabled": 4.0}[state]
    cy = h / 2 - 5 + (7.0 - lip)
    # lip (side of the button)
    cv.circle(ctx, cx, cy + lip, r)
    cv.set_color(ctx, pal["lip"])
    ctx.fill()
    # white ring
    cv.circle(ctx, cx, cy, r)
    cv.set_color(ctx, pal["ring"])
    ctx.fill()
    cv.circle(ctx, cx, cy, r - 5)
    face = pal["face"] if state != "pressed" else cv.darken(pal["face"], 0.08)
    cv.radial(ctx, cx - 14, cy - 22, 6, cx, cy, r - 5,
              [(0, pal["top"]), (0.65, face), (1, cv.darken(face, 0.08))])
    ctx.fill()
    if state != "disabled":
        ctx.save()
        ctx.translate(cx, cy - 24)
        ctx.scale(1.0, 0.45)
        cv.circle(ctx, 0, 0, 40)
        ctx.restore()
        cv.linear(ctx, 0, cy - 44, 0, cy - 6, [(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0.0)])
        ctx.fill()
    # motion arcs behind the die
    ink = "#7A3A0E" if state != "disabled" else "#6C727C"
    for k, (rr, a0, a1) in enumerate(((40, 200, 250), (33, 205, 240))):
        ctx.new_path()
        ctx.arc(cx + 4, cy + 2, rr, math.radians(a0), math.radians(a1))
        ctx.set_line_width(4.0 - k)
        cv.set_color(ctx, "#FFFFFF", 0.85 if state != "disabled" else 0.6)
        ctx.stroke()
    _die_icon(ctx, cx + 4, cy + 2, 46, -14, ink if state != "disabled" else "#7B818B")
    img = c.image()
    if state == "disabled":
        return cv.over(cv.shadow_layer(img, 0, 2, 2.5, 0.2), img)
    return cv.over(cv.shadow_layer(img, 0, 3 if state == "normal" else 1.5, 3.0, 0.35), img)


def back_button():
    w, h = P.SIZE["back_button"]
    c = Canvas(w, h, 3)
    ctx = c.ctx
    cx, cy, r = w / 2, h / 2 - 3, 33.0
    cv.circle(ctx, cx, cy + 4, r)
    cv.set_color(ctx, "#C9B99C")
    ctx.fill()
    cv.circle(ctx, cx, cy, r)
    cv.radial(ctx, cx - 8, cy - 12, 3, cx, cy, r, [(0, "#FFFFFF"), (0.8, "#FBF4E6"), (1, "#EFE3CC")])
    ctx.fill()
    cv.circle(ctx, cx, cy, r - 1)
    ctx.set_line_width(1.4)
    cv.set_color(ctx, "#D9C7A6")
    ctx.stroke()
    # back arrow
    ctx.move_to(cx + 12, cy)
    ctx.line_to(cx - 11, cy)
    ctx.move_to(cx - 2, cy - 10)
    ctx.line_to(cx - 12, cy)
    ctx.line_to(cx - 2, cy + 10)
    ctx.set_line_width(6.5)
    cv.set_color(ctx, P.INK)
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 2.5, 2.5, 0.35), img)


def nine_button(pal):
    """Nine-slice: face corner radius 28 fits inside the 36 px insets; the lip, gloss and
    shadow are uniform along the middle row and column."""
    w, h = P.SIZE["nine_button"]
    c = Canvas(w, h, 4)
    ctx = c.ctx
    x, y, bw, bh, r, lip = 3.0, 2.0, w - 6.0, h - 12.0, 26.0, 6.0
    cv.rounded_rect(ctx, x, y + lip, bw, bh, r)
    cv.set_color(ctx, pal["lip"])
    ctx.fill()
    cv.rounded_rect(ctx, x, y, bw, bh, r)
    cv.set_color(ctx, pal["face"])
    ctx.fill()
    cv.rounded_rect(ctx, x + 4, y + 3, bw - 8, 24, 18)
    cv.linear(ctx, 0, y + 3, 0, y + 27, [(0, pal["top"], 0.95), (1, pal["top"], 0.0)])
    ctx.fill()
    cv.rounded_rect(ctx, x + 0.6, y + 0.6, bw - 1.2, bh + lip - 1.2, r)
    ctx.set_line_width(1.2)
    cv.set_color(ctx, cv.darken(pal["lip"], 0.25), 0.6)
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 2, 1.5, 0.3), img)


def dialog_panel():
    w, h = P.SIZE["dialog_panel"]
    c = Canvas(w, h, 3)
    ctx = c.ctx
    x, y, pw, ph, r = 5.0, 3.0, w - 10.0, h - 12.0, 34.0
    cv.rounded_rect(ctx, x, y, pw, ph, r)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    cv.rounded_rect(ctx, x + 6, y + 6, pw - 12, ph - 12, r - 6)
    cv.set_color(ctx, "#FFF6E4")
    ctx.fill_preserve()
    ctx.set_line_width(1.5)
    cv.set_color(ctx, "#EAD9B8")
    ctx.stroke()
    cv.rounded_rect(ctx, x + 0.75, y + 0.75, pw - 1.5, ph - 1.5, r)
    ctx.set_line_width(1.5)
    cv.set_color(ctx, "#D2BB92")
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 4, 4.0, 0.4), img)


def dialog_ribbon():
    """Title ribbon: a band with folded tails; the middle 232 px stretch along x."""
    w, h = P.SIZE["dialog_ribbon"]
    c = Canvas(w, h, 3)
    ctx = c.ctx
    red, dark, top = "#EF5B4B", "#B33A2E", "#FF8A73"
    band_y, band_h = 10.0, 54.0
    # tails behind the band
    for s in (-1, 1):
        x0 = 0 if s < 0 else w
        ctx.move_to(x0 - s * 0, band_y + 18)
        ctx.line_to(x0 - s * 52, band_y + 18)
        ctx.line_to(x0 - s * 52, band_y + band_h + 14)
        ctx.line_to(x0 - s * 0, band_y + band_h + 14)
        ctx.line_to(x0 - s * 14, band_y + band_h / 2 + 16)
        ctx.close_path()
        cv.set_color(ctx, dark)
        ctx.fill()
        ctx.move_to(x0 - s * 38, band_y + band_h)
        ctx.line_to(x0 - s * 52, band_y + band_h + 14)
        ctx.line_to(x0 - s * 52, band_y + band_h)
        ctx.close_path()
        cv.set_color(ctx, cv.darken(dark, 0.3))
        ctx.fill()
    cv.rounded_rect(ctx, 38, band_y, w - 76, band_h, 8)
    cv.linear(ctx, 0, band_y, 0, band_y + band_h, [(0, top), (0.45, red), (1, cv.darken(red, 0.08))])
    ctx.fill()
    for yy in (band_y + 5, band_y + band_h - 5):
        ctx.move_to(44, yy)
        ctx.line_to(w - 44, yy)
    ctx.set_line_width(1.2)
    cv.set_color(ctx, "#FFFFFF", 0.4)
    ctx.stroke()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 3, 2.5, 0.35), img)


def blank():
    w, h = P.SIZE["blank"]
    c = Canvas(w, h, 1)
    c.ctx.rectangle(0, 0, w, h)
    cv.set_color(c.ctx, "#FFFFFF")
    c.ctx.fill()
    return c.image()


def switch_tank():
    w, h = P.SIZE["switch_tank"]
    c = Canvas(w, h, 3)
    ctx = c.ctx
    cv.rounded_rect(ctx, 0.5, 1, w - 1, h - 2, (h - 2) / 2)
    cv.set_color(ctx, "#E9DCC3")
    ctx.fill_preserve()
    ctx.set_line_width(1.2)
    cv.set_color(ctx, "#C7B08A")
    ctx.stroke()
    cv.rounded_rect(ctx, 3, 3, w - 6, 4, 2)
    cv.set_color(ctx, "#000000", 0.08)
    ctx.fill()
    return c.image()


def switch_button():
    w, h = P.SIZE["switch_button"]
    c = Canvas(w, h, 3)
    ctx = c.ctx
    cx, cy, r = w / 2, h / 2 - 1, 14.5
    cv.circle(ctx, cx, cy, r)
    cv.radial(ctx, cx - 4, cy - 5, 1, cx, cy, r, [(0, "#FFFFFF"), (0.8, "#F4F1EA"), (1, "#DCD4C4")])
    ctx.fill_preserve()
    ctx.set_line_width(1.2)
    cv.set_color(ctx, "#B9A889")
    ctx.stroke()
    cv.circle(ctx, cx, cy, 6)
    cv.set_color(ctx, THROW["face"])
    ctx.fill()
    img = c.image()
    return cv.over(cv.shadow_layer(img, 0, 1.5, 1.5, 0.35), img)


def generate():
    cv.save(throw_button("normal"), FOLDER, "Button_Throw.png")
    cv.save(throw_button("pressed"), FOLDER, "Button_Throw_Pressed.png")
    cv.save(throw_button("disabled"), FOLDER, "Button_Throw_Disabled.png")
    cv.save(back_button(), FOLDER, "Button_Back.png")
    for name, pal in NINE.items():
        cv.save(nine_button(pal), FOLDER, f"Button_{name}.png")
    cv.save(dialog_panel(), FOLDER, "Dialog_Panel.png")
    cv.save(dialog_ribbon(), FOLDER, "Dialog_Ribbon.png")
    cv.save(blank(), FOLDER, "AllPurpose_Blank.png")
    cv.save(switch_tank(), FOLDER, "SwitchTank_Nation_2.png")
    cv.save(switch_button(), FOLDER, "SwitchButton.png")
