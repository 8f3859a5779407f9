"""Check renders (not shipped): the full Ludo board assembled from ludo_board.json and a
Snakes-and-Ladders map assembled from snake_maps.json, with square numbers, the items at
their placements and the pawn's spline path dotted. Writes build/art/mock_*.png."""
import json
import os
import sys
sys.dont_write_bytecode = True  # no __pycache__ in the source tree

import cairo
from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, "..", "boards"))
sys.path.insert(0, HERE)
import canvas as cv  # noqa: E402
import geometry as g  # noqa: E402

OUT = os.path.join(ROOT, "build", "art")
_index = {}


def pic(name):
    if not _index:
        for dirpath, _, files in os.walk(cv.UI):
            for f in files:
                _index[f] = os.path.join(dirpath, f)
    return Image.open(_index[name]).convert("RGBA")


def has(name):
    if not _index:
        pic("Board_Ludo_Frame.png")
    return name in _index


def background(theme, w, h):
    if has(f"GameBG_{theme}.jpg"):
        return pic(f"GameBG_{theme}.jpg").copy()
    return Image.new("RGBA", (w, h), (200, 230, 190, 255))


def nine_slice(im, inset, w, h):
    """Stretch a nine-slice picture to w x h keeping `inset` px corners."""
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    sw, sh = im.size
    xs = [(0, inset, 0, inset), (inset, sw - inset, inset, w - inset), (sw - inset, sw, w - inset, w)]
    ys = [(0, inset, 0, inset), (inset, sh - inset, inset, h - inset), (sh - inset, sh, h - inset, h)]
    for (sx0, sx1, dx0, dx1) in xs:
        for (sy0, sy1, dy0, dy1) in ys:
            part = im.crop((sx0, sy0, sx1, sy1)).resize((dx1 - dx0, dy1 - dy0), Image.BILINEAR)
            out.alpha_composite(part, (dx0, dy0))
    return out


def text(img, x, y, s, size=15, color=(0.25, 0.2, 0.18), center=True):
    w, h = 80, size + 8
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    c = cairo.Context(surf)
    c.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    c.set_font_size(size)
    ext = c.text_extents(s)
    c.move_to((w - ext.width) / 2 - ext.x_bearing if center else 1, size)
    c.set_source_rgb(*color)
    c.show_text(s)
    surf.flush()
    t = Image.frombuffer("RGBA", (w, h), bytes(surf.get_data()), "raw", "BGRa", surf.get_stride(), 1)
    img.alpha_composite(t, (round(x - w / 2), round(y - size * 0.7)))


def mock_snake(map_id=1, theme=1, show_points=True):
    doc = json.load(open(os.path.join(ROOT, "tools", "boards", "snake_maps.json")))
    m = next(mm for mm in doc["maps"] if mm["id"] == map_id)
    W, H = 720, 1280
    img = background(theme, W, H)
    bs = doc["board_size"][1]
    ox, oy = 30, 290
    tank = nine_slice(pic(f"LadderSnake_DarkTank_{theme}.png"), 24, bs + 24, bs + 24)
    img.alpha_composite(tank, (ox - 12, oy - 12))
    names = {1: f"LadderSnake_Grid_light_{theme}_1.png", 2: f"LadderSnake_Grid_Dark_{theme}_1.png",
             3: f"LadderSnake_Grid_Dark_Marked_{theme}_1.png"}
    for sq in doc["squares"]:
        paste_center(img, pic(names[sq["grid_style"]]), *sq["center"], bs, ox, oy)
        x, y = sq["center"]
        text(img, ox + x - 18, oy + bs - y - 20, str(sq["n"]), 13,
             (0.3, 0.25, 0.22) if theme != 4 else (0.15, 0.14, 0.35))
    for kind in ("ladder", "snake"):
        for it in m["items"]:
            if it["kind"] != kind:
                continue
            p = it["placement"]
            im = pic(it["picture"])
            assert im.size == (p["w"], p["h"]), (it["picture"], im.size, p)
            img.alpha_composite(im, (ox + p["x"], oy + bs - p["y"] - p["h"]))
    goal = pic(f"LadderSnake_Goal_{theme}.png")
    img.alpha_composite(goal, (ox - 20, oy - goal.height + 20))
    start = pic("LadderSnake_Start.png")
    img.alpha_composite(start, (ox, oy + bs + 22))
    if show_points:
        d = ImageDraw.Draw(img)
        for it in m["items"]:
            if it["kind"] != "snake":
                continue
            pts = [it["from_center"]] + it["points"] + [it["to_center"]]
            curve = g.cardinal_spline([tuple(p) for p in pts])
            d.line([(ox + x, oy + bs - y) for x, y in curve], fill=(255, 255, 255, 200), width=1)
            for x, y in it["points"]:
                d.ellipse((ox + x - 3, oy + bs - y - 3, ox + x + 3, oy + bs - y + 3),
                          fill=(255, 40, 160, 255), outline=(255, 255, 255, 255))
            for x, y in (it["from_center"], it["to_center"]):
                d.ellipse((ox + x - 3, oy + bs - y - 3, ox + x + 3, oy + bs - y + 3),
                          fill=(20, 200, 255, 255), outline=(255, 255, 255, 255))
        for it in m["items"]:
            if it["kind"] == "ladder":
                for x, y in (it["from_center"], it["to_center"]):
                    d.ellipse((ox + x - 3, oy + bs - y - 3, ox + x + 3, oy + bs - y + 3),
                              fill=(20, 200, 255, 255), outline=(255, 255, 255, 255))
    return img


def paste_center(dst, im, x, y, board_h, ox, oy, rotate_deg=0.0, scale=1.0):
    """Paste `im` centred on board point (x, y) (y up) of a board drawn at (ox, oy)."""
    if scale != 1.0:
        im = im.resize((round(im.width * scale), round(im.height * scale)), Image.LANCZOS)
    if rotate_deg:
        im = im.rotate(rotate_deg, resample=Image.BICUBIC, expand=True)
    px = ox + x - im.width / 2
    py = oy + (board_h - y) - im.height / 2
    dst.alpha_composite(im, (round(px), round(py)))


def mock_ludo(theme=1, colors=(0, 1, 2, 3)):
    doc = json.load(open(os.path.join(ROOT, "tools", "boards", "ludo_board.json")))
    W, H = 720, 1280
    img = background(theme, W, H)
    bh = doc["board_size"][1]
    ox, oy = 15, (H - bh) // 2
    frame = pic("Board_Ludo_Frame.png")
    img.alpha_composite(frame, (ox + bh // 2 - frame.width // 2, oy + bh // 2 - frame.height // 2))
    seat_color = {s["seat"]: colors[s["seat"] - 1] for s in doc["seats"]}
    colored = {}
    for s in doc["seats"]:
        for t in s["colored_tags"]:
            colored[t] = seat_color[s["seat"]]
    for s in doc["seats"]:
        b = s["base"]
        paste_center(img, pic(f"Board_Ludo_Base_{seat_color[s['seat']]}.png"), *b["center"], bh, ox, oy)
    c = doc["center"]
    paste_center(img, pic("Board_Ludo_Center.png"), *c["center"], bh, ox, oy)
    for sq in doc["squares"]:
        if sq["kind"] == "goal":
            continue
        t = sq["tag"]
        if sq["kind"] == "ring":
            name = f"Board_Ludo_Grid_{colored[t]}.png" if t in colored else "Board_Ludo_Grid_Plain.png"
        else:
            name = f"Board_Ludo_CentralGrid_{colored[t]}.png" if t in colored else "Board_Ludo_CentralGrid_Plain.png"
        paste_center(img, pic(name), *sq["center"], bh, ox, oy)
    centers = {sq["tag"]: sq["center"] for sq in doc["squares"]}
    for t in doc["protected_tags"]:
        paste_center(img, pic("Board_Ludo_Star.png"), *centers[t], bh, ox, oy)
    for s in doc["seats"]:
        ci = seat_color[s["seat"]]
        fly = s["fly"]
        paste_center(img, pic(f"Board_Ludo_FlyMark_{ci}.png"), *centers[fly["tag"]], bh, ox, oy,
                     fly["pointers"][0]["direction_deg"])
        for p in fly["pointers"]:
            paste_center(img, pic(f"Board_Ludo_PathPointer_{ci}.png"), p["x"], p["y"], bh, ox, oy,
                         p["direction_deg"])
        hp = s["home_entry_pointer"]
        paste_center(img, pic(f"Board_Ludo_GridPointer_{ci}.png"), *hp["center"], bh, ox, oy,
                     hp["direction_deg"])
        if not has(f"LudoPawn_{theme}_1.png"):
            continue
        for k, slot in enumerate(s["slots"]):
            for part in (f"LudoPawnPointer_0_{ci}.png", f"LudoPawnFrame_0_{ci}.png",
                         f"LudoPawn_{theme}_{(k + s['seat']) % 6 + 1}.png"):
                paste_center(img, pic(part), slot[0], slot[1], bh, ox, oy, scale=0.9)
    # a few pawns on the ring; square 23 holds three, laid out as the game does
    on_ring = {9: [(0, 2)], 23: [(1, 3), (1, 4), (2, 1)], 40: [(3, 5)]}
    if has(f"LudoPawn_{theme}_1.png"):
        for t, pawns in on_ring.items():
            x, y = centers[t]
            n = len(pawns)
            scale = max(0.55, min(1.0, 1.0 - 0.15 * (n - 1)))
            cols = min(n, 3)
            for k, (ci, skin) in enumerate(pawns):
                dx = {1: [0], 2: [-10, 10], 3: [-10, 0, 10]}[cols][k % cols]
                for part in (f"LudoPawnPointer_0_{ci}.png", f"LudoPawnFrame_0_{ci}.png",
                             f"LudoPawn_{theme}_{skin}.png"):
                    paste_center(img, pic(part), x + dx, y, bh, ox, oy, scale=0.9 * scale)
    return img


def mock_screen(theme=2):
    """The Ludo game screen roughly as a layout might arrange it: board, four seat panels
    (one highlighted, the others covered), dice, throw buttons, quit button."""
    img = mock_ludo(theme)
    W = img.width
    seats = [(1, 0, "AvatarHead_1.png", 5, "Amara", (20, 1000)), (2, 1, "AvatarHead_0.png", 22, "COM", (390, 1000)),
             (3, 2, "AvatarHead_3.png", 14, "Luc", (390, 170)), (4, 3, "AvatarHead_7.png", 12, "Noor", (20, 170))]
    for seat, ci, head, flag, name, (x, y) in seats:
        panel = nine_slice(pic(f"PlayerHeadPanel_{ci}_1.png"), 32, 310, 112)
        img.alpha_composite(panel, (x, y))
        img.alpha_composite(pic(head), (x + 8, y + 6))
        img.alpha_composite(pic(f"nation_{flag}.png"), (x + 112, y + 62))
        text(img, x + 150, y + 34, name, 22, center=True)
        die = pic(f"Dice_{seat + 1}.png") if seat != 1 else pic("DiceFrame_07.png")
        img.alpha_composite(die, (x + 218, y + 12))
        if seat == 1:
            img.alpha_composite(nine_slice(pic(f"PlayerHeadPanel_{ci}_2.png"), 32, 310, 112), (x, y))
            ring = pic("TimeLimitedRing.png")
            img.alpha_composite(ring, (x + 8 + 48 - 56, y + 6 + 48 - 56))
        else:
            img.alpha_composite(nine_slice(pic("PlayerPanelCover.png"), 32, 310, 112), (x, y))
            img.alpha_composite(pic("PlayerHeadCover.png"), (x + 8, y + 6))
    img.alpha_composite(pic("Button_Throw.png"), (W // 2 - 75, 1110))
    img.alpha_composite(pic("Button_Back.png"), (10, 40))
    img.alpha_composite(pic("Icon_Coin.png"), (600, 56))
    img.alpha_composite(pic("Goal_Burst.png"), (345 - 100 + 15, 640 - 100))
    return img


def save(img, name):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name)
    img.save(path)
    print(path)


def main(argv):
    save(mock_ludo(), "mock_ludo.png")
    save(mock_screen(), "mock_screen.png")
    for map_id in range(1, 7):
        theme = (map_id - 1) % 4 + 1
        save(mock_snake(map_id, theme), f"mock_snake_{map_id}.png")


if __name__ == "__main__":
    main(sys.argv)
