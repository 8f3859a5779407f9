"""Avatar pictures (96 x 96 discs): a friendly robot for the computer (0), nine simple,
diverse faces and animal mascots (1..9), and a neutral silhouette for "no avatar"."""

import canvas as cv
from canvas import Canvas
import palette as P

FOLDER = "avatar"
W, H = P.SIZE["avatar"]
CX, CY = W / 2, H / 2
INK = "#2E2220"


def _disc(ctx, color):
    cv.circle(ctx, CX, CY, W / 2 - 1)
    cv.radial(ctx, CX - 14, CY - 20, 4, CX, CY, W / 2,
              [(0, cv.lighten(color, 0.35)), (0.75, color), (1, cv.darken(color, 0.08))])
    ctx.fill()


def _rim(ctx):
    cv.circle(ctx, CX, CY, W / 2 - 2.2)
    ctx.set_line_width(3.0)
    cv.set_color(ctx, "#FFFFFF", 0.9)
    ctx.stroke()


def _eyes(ctx, y=50, dx=9.5, r=3.4, color=INK, shine=True):
    for s in (-1, 1):
        cv.circle(ctx, CX + s * dx, y, r)
        cv.set_color(ctx, color)
        ctx.fill()
        if shine:
            cv.circle(ctx, CX + s * dx + 1.1, y - 1.2, r * 0.35)
            cv.set_color(ctx, "#FFFFFF")
            ctx.fill()


def _smile(ctx, y=60, w=9.0, depth=4.5, color=INK, lw=2.4, open_mouth=False):
    ctx.move_to(CX - w, y)
    ctx.curve_to(CX - w * 0.5, y + depth * 1.3, CX + w * 0.5, y + depth * 1.3, CX + w, y)
    if open_mouth:
        ctx.curve_to(CX + w * 0.4, y + 0.8, CX - w * 0.4, y + 0.8, CX - w, y)
        ctx.close_path()
        cv.set_color(ctx, "#8A2B2B")
        ctx.fill_preserve()
    ctx.set_line_width(lw)
    cv.set_color(ctx, color)
    ctx.stroke()


def _cheeks(ctx, y=58, dx=15, color="#FF7A8A", alpha=0.45):
    for s in (-1, 1):
        ctx.save()
        ctx.translate(CX + s * dx, y)
        ctx.scale(1.0, 0.65)
        cv.circle(ctx, 0, 0, 4.6)
        ctx.restore()
        cv.set_color(ctx, color, alpha)
        ctx.fill()


def _shoulders(ctx, color, y=84):
    ctx.move_to(CX - 36, H + 4)
    ctx.curve_to(CX - 34, y - 6, CX - 18, y - 12, CX, y - 12)
    ctx.curve_to(CX + 18, y - 12, CX + 34, y - 6, CX + 36, H + 4)
    ctx.close_path()
    cv.set_color(ctx, color)
    ctx.fill()


def _head(ctx, skin, cy=50, r=24, ears=True):
    if ears:
        for s in (-1, 1):
            cv.circle(ctx, CX + s * r, cy + 3, 5.2)
            cv.set_color(ctx, cv.darken(skin, 0.06))
            ctx.fill()
    ctx.save()
    ctx.translate(CX, cy)
    ctx.scale(1.0, 1.06)
    cv.circle(ctx, 0, 0, r)
    ctx.restore()
    cv.set_color(ctx, skin)
    ctx.fill()


def robot(ctx):
    _disc(ctx, "#8EC3F0")
    _shoulders(ctx, "#5F7FA8")
    # antenna
    ctx.move_to(CX, 22)
    ctx.line_to(CX, 12)
    ctx.set_line_width(3)
    cv.set_color(ctx, "#5A6B82")
    ctx.stroke()
    cv.circle(ctx, CX, 11, 4.6)
    cv.set_color(ctx, "#FF6B5E")
    ctx.fill()
    cv.circle(ctx, CX - 1.3, 9.7, 1.4)
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    # ears / bolts
    for s in (-1, 1):
        cv.rounded_rect(ctx, CX + s * 29 - 5, 42, 10, 18, 4)
        cv.set_color(ctx, "#7E8DA3")
        ctx.fill()
    # head
    cv.rounded_rect(ctx, CX - 27, 22, 54, 46, 14)
    cv.linear(ctx, 0, 22, 0, 68, [(0, "#F2F5FA"), (1, "#C3CCD9")])
    ctx.fill_preserve()
    ctx.set_line_width(2)
    cv.set_color(ctx, "#6F7F96")
    ctx.stroke()
    # visor
    cv.rounded_rect(ctx, CX - 20, 31, 40, 22, 10)
    cv.set_color(ctx, "#263A55")
    ctx.fill()
    for s in (-1, 1):
        cv.circle(ctx, CX + s * 9, 42, 5.2)
        cv.radial(ctx, CX + s * 9, 42, 0, CX + s * 9, 42, 5.2,
                  [(0, "#E8FFFF"), (0.5, "#5CE8F0"), (1, "#1FA8C8")])
        ctx.fill()
    # mouth grille
    cv.rounded_rect(ctx, CX - 10, 57, 20, 6, 3)
    cv.set_color(ctx, "#6F7F96")
    ctx.fill()
    for k in range(1, 4):
        ctx.move_to(CX - 10 + k * 5, 57.5)
        ctx.line_to(CX - 10 + k * 5, 62.5)
    ctx.set_line_width(1)
    cv.set_color(ctx, "#E8EDF4")
    ctx.stroke()
    _cheeks(ctx, 57, 19, "#FF8FA0", 0.5)


def girl_curls(ctx):
    skin, hair = "#8D5A36", "#2A1A14"
    _disc(ctx, "#FF9E8C")
    # hair volume behind the head
    for (x, y, r) in ((-20, 36, 13), (20, 36, 13), (-24, 52, 11), (24, 52, 11), (-10, 26, 13),
                      (10, 26, 13), (0, 24, 13), (-22, 64, 9), (22, 64, 9)):
        cv.circle(ctx, CX + x, y, r)
    cv.set_color(ctx, hair)
    ctx.fill()
    _shoulders(ctx, "#FFD45C")
    _head(ctx, skin, 52, 21)
    # fringe curls
    for (x, y, r) in ((-12, 33, 7), (-3, 30, 7.5), (7, 31, 7.5), (15, 35, 6)):
        cv.circle(ctx, CX + x, y, r)
    cv.set_color(ctx, hair)
    ctx.fill()
    _eyes(ctx, 52, 8.5)
    _smile(ctx, 61, 7.5, 4, open_mouth=True)
    _cheeks(ctx, 59, 14, "#FF6F7F", 0.35)
    # earrings
    for s in (-1, 1):
        cv.circle(ctx, CX + s * 21.5, 64, 2.3)
        cv.set_color(ctx, P.BOARD["gold"])
        ctx.fill()


def boy_glasses(ctx):
    skin, hair = "#F6D1B3", "#7A4B2A"
    _disc(ctx, "#7FD6C4")
    _shoulders(ctx, "#3E7FD0")
    _head(ctx, skin, 52, 22)
    # swoopy hair
    ctx.move_to(CX - 23, 50)
    ctx.curve_to(CX - 26, 26, CX - 6, 20, CX + 8, 24)
    ctx.curve_to(CX + 22, 26, CX + 26, 38, CX + 23, 50)
    ctx.curve_to(CX + 18, 40, CX + 8, 36, CX - 2, 38)
    ctx.curve_to(CX - 10, 39, CX - 16, 43, CX - 23, 50)
    ctx.close_path()
    cv.set_color(ctx, hair)
    ctx.fill()
    _eyes(ctx, 53, 9, 3.0)
    for s in (-1, 1):
        cv.circle(ctx, CX + s * 9, 53, 6.6)
        ctx.set_line_width(2.2)
        cv.set_color(ctx, "#2B3A55")
        ctx.stroke()
    ctx.move_to(CX - 2.5, 52)
    ctx.line_to(CX + 2.5, 52)
    ctx.stroke()
    _smile(ctx, 63, 6.5, 3.5)
    _cheeks(ctx, 61, 15, "#FF8A8A", 0.4)


def fox(ctx):
    orange, white = "#F08A3C", "#FFF6EC"
    _disc(ctx, "#B9A8F2")
    for s in (-1, 1):
        ctx.move_to(CX + s * 8, 34)
        ctx.line_to(CX + s * 26, 14)
        ctx.line_to(CX + s * 28, 42)
        ctx.close_path()
        cv.set_color(ctx, orange)
        ctx.fill()
        ctx.move_to(CX + s * 14, 33)
        ctx.line_to(CX + s * 24, 21)
        ctx.line_to(CX + s * 25, 38)
        ctx.close_path()
        cv.set_color(ctx, "#5A2E1A")
        ctx.fill()
    ctx.move_to(CX - 30, 46)
    ctx.curve_to(CX - 30, 26, CX + 30, 26, CX + 30, 46)
    ctx.curve_to(CX + 30, 60, CX + 14, 76, CX, 80)
    ctx.curve_to(CX - 14, 76, CX - 30, 60, CX - 30, 46)
    ctx.close_path()
    cv.set_color(ctx, orange)
    ctx.fill()
    ctx.move_to(CX - 28, 54)
    ctx.curve_to(CX - 16, 56, CX - 6, 60, CX, 66)
    ctx.curve_to(CX + 6, 60, CX + 16, 56, CX + 28, 54)
    ctx.curve_to(CX + 22, 70, CX + 10, 78, CX, 80)
    ctx.curve_to(CX - 10, 78, CX - 22, 70, CX - 28, 54)
    ctx.close_path()
    cv.set_color(ctx, white)
    ctx.fill()
    _eyes(ctx, 50, 11, 3.4)
    cv.circle(ctx, CX, 72, 4)
    cv.set_color(ctx, INK)
    ctx.fill()
    _smile(ctx, 74, 4, 2, lw=1.8)


def panda(ctx):
    _disc(ctx, "#A8E4A0")
    for s in (-1, 1):
        cv.circle(ctx, CX + s * 22, 28, 10)
        cv.set_color(ctx, "#2B2B2E")
        ctx.fill()
    _shoulders(ctx, "#2B2B2E")
    ctx.save()
    ctx.translate(CX, 52)
    ctx.scale(1.12, 1.0)
    cv.circle(ctx, 0, 0, 26)
    ctx.restore()
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    for s in (-1, 1):
        ctx.save()
        ctx.translate(CX + s * 11, 50)
        ctx.rotate(s * 0.5)
        ctx.scale(0.8, 1.0)
        cv.circle(ctx, 0, 0, 8)
        ctx.restore()
        cv.set_color(ctx, "#2B2B2E")
        ctx.fill()
        cv.circle(ctx, CX + s * 11.5, 49.5, 3)
        cv.set_color(ctx, "#FFFFFF")
        ctx.fill()
        cv.circle(ctx, CX + s * 11.5 + 0.5, 49.8, 1.6)
        cv.set_color(ctx, INK)
        ctx.fill()
    ctx.save()
    ctx.translate(CX, 61)
    ctx.scale(1.3, 1.0)
    cv.circle(ctx, 0, 0, 3.2)
    ctx.restore()
    cv.set_color(ctx, "#2B2B2E")
    ctx.fill()
    _smile(ctx, 66, 5, 2.5, lw=1.8)
    _cheeks(ctx, 63, 18, "#FF8FA8", 0.45)


def beard_man(ctx):
    skin, hair = "#C68B5C", "#4A3428"
    _disc(ctx, "#FFD36B")
    _shoulders(ctx, "#D0543E")
    _head(ctx, skin, 50, 22)
    # short hair cap
    ctx.move_to(CX - 22, 46)
    ctx.curve_to(CX - 24, 22, CX + 24, 22, CX + 22, 46)
    ctx.curve_to(CX + 18, 36, CX - 18, 36, CX - 22, 46)
    ctx.close_path()
    cv.set_color(ctx, hair)
    ctx.fill()
    # beard
    ctx.move_to(CX - 22, 52)
    ctx.curve_to(CX - 22, 76, CX + 22, 76, CX + 22, 52)
    ctx.curve_to(CX + 16, 60, CX + 8, 62, CX, 62)
    ctx.curve_to(CX - 8, 62, CX - 16, 60, CX - 22, 52)
    ctx.close_path()
    cv.set_color(ctx, hair)
    ctx.fill()
    _eyes(ctx, 49, 9, 3.0)
    for s in (-1, 1):
        ctx.move_to(CX + s * 5, 42)
        ctx.line_to(CX + s * 13, 41)
    ctx.set_line_width(2.4)
    cv.set_color(ctx, hair)
    ctx.stroke()
    _smile(ctx, 63, 6, 3.5, color="#FFFFFF", lw=2.2)


def cat(ctx):
    fur, dark = "#A9AEB8", "#6F7480"
    _disc(ctx, "#FFB3C8")
    for s in (-1, 1):
        ctx.move_to(CX + s * 6, 32)
        ctx.line_to(CX + s * 24, 16)
        ctx.line_to(CX + s * 27, 44)
        ctx.close_path()
        cv.set_color(ctx, fur)
        ctx.fill()
        ctx.move_to(CX + s * 12, 32)
        ctx.line_to(CX + s * 22, 23)
        ctx.line_to(CX + s * 23, 38)
        ctx.close_path()
        cv.set_color(ctx, "#FFC6D3")
        ctx.fill()
    ctx.save()
    ctx.translate(CX, 54)
    ctx.scale(1.15, 0.98)
    cv.circle(ctx, 0, 0, 25)
    ctx.restore()
    cv.set_color(ctx, fur)
    ctx.fill()
    for k in (-1, 0, 1):
        ctx.move_to(CX + k * 6, 31)
        ctx.line_to(CX + k * 5, 39)
    ctx.set_line_width(2.6)
    cv.set_color(ctx, dark)
    ctx.stroke()
    ctx.save()
    ctx.translate(CX, 63)
    ctx.scale(1.4, 1.0)
    cv.circle(ctx, 0, 0, 7)
    ctx.restore()
    cv.set_color(ctx, "#FFFFFF")
    ctx.fill()
    for s in (-1, 1):
        ctx.save()
        ctx.translate(CX + s * 10, 52)
        ctx.scale(0.8, 1.0)
        cv.circle(ctx, 0, 0, 4.5)
        ctx.restore()
        cv.set_color(ctx, "#6BBF59")
        ctx.fill()
        ctx.save()
        ctx.translate(CX + s * 10, 52)
        ctx.scale(0.35, 1.0)
        cv.circle(ctx, 0, 0, 3.6)
        ctx.restore()
        cv.set_color(ctx, INK)
        ctx.fill()
        for dy in (-2, 2):
            ctx.move_to(CX + s * 14, 63 + dy)
            ctx.line_to(CX + s * 28, 61 + dy * 2.2)
        ctx.set_line_width(1.2)
        cv.set_color(ctx, dark)
        ctx.stroke()
    ctx.move_to(CX - 3, 59.5)
    ctx.line_to(CX + 3, 59.5)
    ctx.line_to(CX, 62.5)
    ctx.close_path()
    cv.set_color(ctx, "#F27A96")
    ctx.fill()
    ctx.move_to(CX - 5, 65)
    ctx.curve_to(CX - 3, 68, CX - 0.5, 67, CX, 64.5)
    ctx.curve_to(CX + 0.5, 67, CX + 3, 68, CX + 5, 65)
    ctx.set_line_width(1.6)
    cv.set_color(ctx, INK)
    ctx.stroke()


def scarf_woman(ctx):
    skin, scarf = "#E2AE78", "#B2478C"
    _disc(ctx, "#9ED3F5")
    # scarf around the face and shoulders
    ctx.move_to(CX - 34, H + 4)
    ctx.curve_to(CX - 34, 64, CX - 30, 18, CX, 18)
    ctx.curve_to(CX + 30, 18, CX + 34, 64, CX + 34, H + 4)
    ctx.close_path()
    cv.linear(ctx, 0, 18, 0, H, [(0, cv.lighten(scarf, 0.12)), (1, cv.darken(scarf, 0.1))])
    ctx.fill()
    ctx.save()
    ctx.translate(CX, 53)
    ctx.scale(0.86, 1.0)
    cv.circle(ctx, 0, 0, 21)
    ctx.restore()
    cv.set_color(ctx, skin)
    ctx.fill()
    ctx.save()
    ctx.translate(CX, 53)
    ctx.scale(0.86, 1.0)
    cv.circle(ctx, 0, 0, 21)
    ctx.restore()
    ctx.set_line_width(2)
    cv.set_color(ctx, cv.darken(scarf, 0.2))
    ctx.stroke()
    _eyes(ctx, 52, 8, 3.0)
    for s in (-1, 1):
        ctx.move_to(CX + s * 5, 46)
        ctx.curve_to(CX + s * 8, 44.5, CX + s * 11, 45, CX + s * 12, 46)
    ctx.set_line_width(1.6)
    cv.set_color(ctx, INK)
    ctx.stroke()
    _smile(ctx, 61, 6, 3.5)
    _cheeks(ctx, 59, 12, "#FF7A8A", 0.4)


def bear(ctx):
    fur, muzzle = "#A8713F", "#E8C49A"
    _disc(ctx, "#FFC89A")
    for s in (-1, 1):
        cv.circle(ctx, CX + s * 22, 30, 10)
        cv.set_color(ctx, fur)
        ctx.fill()
        cv.circle(ctx, CX + s * 22, 30, 5.5)
        cv.set_color(ctx, muzzle)
        ctx.fill()
    _shoulders(ctx, "#8A5A30")
    cv.circle(ctx, CX, 53, 26)
    cv.set_color(ctx, fur)
    ctx.fill()
    ctx.save()
    ctx.translate(CX, 63)
    ctx.scale(1.25, 1.0)
    cv.circle(ctx, 0, 0, 10)
    ctx.restore()
    cv.set_color(ctx, muzzle)
    ctx.fill()
    _eyes(ctx, 50, 10, 3.4)
    ctx.save()
    ctx.translate(CX, 59.5)
    ctx.scale(1.35, 1.0)
    cv.circle(ctx, 0, 0, 3.4)
    ctx.restore()
    cv.set_color(ctx, INK)
    ctx.fill()
    _smile(ctx, 65, 4.5, 2.5, lw=1.8)


def grandma(ctx):
    skin, hair = "#F2C89A", "#D9DCE3"
    _disc(ctx, "#A7D9A9")
    cv.circle(ctx, CX, 25, 10)
    cv.set_color(ctx, hair)
    ctx.fill()
    _shoulders(ctx, "#8A6BC8")
    ctx.move_to(CX - 25, 58)
    ctx.curve_to(CX - 30, 22, CX + 30, 22, CX + 25, 58)
    ctx.close_path()
    cv.set_color(ctx, hair)
    ctx.fill()
    _head(ctx, skin, 53, 20, ears=False)
    ctx.move_to(CX - 20, 46)
    ctx.curve_to(CX - 16, 32, CX + 16, 32, CX + 20, 46)
    ctx.curve_to(CX + 12, 40, CX - 12, 40, CX - 20, 46)
    ctx.close_path()
    cv.set_color(ctx, hair)
    ctx.fill()
    for s in (-1, 1):
        ctx.move_to(CX + s * 4.5, 53)
        ctx.curve_to(CX + s * 6.5, 55.5, CX + s * 10.5, 55.5, CX + s * 12.5, 53)
    ctx.set_line_width(2.2)
    cv.set_color(ctx, INK)
    ctx.stroke()
    for s in (-1, 1):
        cv.rounded_rect(ctx, CX + s * 8.5 - 6.5, 48.5, 13, 9, 4)
        ctx.set_line_width(1.6)
        cv.set_color(ctx, "#B0413E")
        ctx.stroke()
    ctx.move_to(CX - 2, 52)
    ctx.line_to(CX + 2, 52)
    ctx.stroke()
    _smile(ctx, 62, 6, 3.5)
    _cheeks(ctx, 60, 13, "#FF7A8A", 0.45)
    # pearl necklace
    for k in range(-3, 4):
        cv.circle(ctx, CX + k * 4.2, 80 + abs(k) * -0.6 + 0.2 * k * k, 1.7)
        cv.set_color(ctx, "#FFFFFF")
        ctx.fill()


def silhouette(ctx):
    _disc(ctx, "#C9CFD8")
    cv.circle(ctx, CX, 40, 16)
    cv.set_color(ctx, "#F2F4F7")
    ctx.fill()
    ctx.move_to(CX - 30, H)
    ctx.curve_to(CX - 28, 64, CX - 14, 58, CX, 58)
    ctx.curve_to(CX + 14, 58, CX + 28, 64, CX + 30, H)
    ctx.close_path()
    cv.set_color(ctx, "#F2F4F7")
    ctx.fill()


AVATARS = [("AvatarHead_0.png", robot), ("AvatarHead_1.png", girl_curls),
           ("AvatarHead_2.png", boy_glasses), ("AvatarHead_3.png", fox),
           ("AvatarHead_4.png", panda), ("AvatarHead_5.png", beard_man),
           ("AvatarHead_6.png", cat), ("AvatarHead_7.png", scarf_woman),
           ("AvatarHead_8.png", bear), ("AvatarHead_9.png", grandma),
           ("AvatarHead_Default.png", silhouette)]


def avatar(draw):
    c = Canvas(W, H, 3)
    ctx = c.ctx
    ctx.save()
    cv.circle(ctx, CX, CY, W / 2 - 1)
    ctx.clip()
    draw(ctx)
    ctx.restore()
    _rim(ctx)
    return c.image()


def generate():
    for name, draw in AVATARS:
        cv.save(avatar(draw), FOLDER, name)
