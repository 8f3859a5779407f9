"""Check render (not shipped): every picture under assets/ui on one sheet, grouped by
folder, on a two-tone checker so transparency shows. Writes build/art/contact_sheet.png
and one zoomed sheet per folder (build/art/sheet_<folder>.png).

Usage: contact_sheet.py [--zoom N] [folder ...]"""
import os
import sys
sys.dont_write_bytecode = True  # no __pycache__ in the source tree

import cairo
from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
UI = os.path.join(ROOT, "assets", "ui")
OUT = os.path.join(ROOT, "build", "art")


def checker(w, h, s=8):
    im = Image.new("RGBA", (w, h), (222, 222, 222, 255))
    d = ImageDraw.Draw(im)
    for y in range(0, h, s):
        for x in range((y // s % 2) * s, w, 2 * s):
            d.rectangle((x, y, x + s - 1, y + s - 1), fill=(190, 190, 196, 255))
    return im


def label(im, x, y, text, size=11):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, 400, size + 6)
    c = cairo.Context(s)
    c.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    c.set_font_size(size)
    c.set_source_rgb(0.1, 0.1, 0.1)
    c.move_to(1, size)
    c.show_text(text)
    s.flush()
    t = Image.frombuffer("RGBA", (400, size + 6), bytes(s.get_data()), "raw", "BGRa", s.get_stride(), 1)
    im.alpha_composite(t, (x, y))


def sheet(files, width=1400, zoom=1, max_side=None):
    items = []
    for f in files:
        im = Image.open(f).convert("RGBA")
        if zoom != 1:
            im = im.resize((im.width * zoom, im.height * zoom), Image.NEAREST)
        if max_side and max(im.size) > max_side:
            k = max_side / max(im.size)
            im = im.resize((max(1, int(im.width * k)), max(1, int(im.height * k))), Image.LANCZOS)
        items.append((os.path.basename(f), im))
    pad, lab = 10, 16
    x = y = pad
    row_h = 0
    places = []
    for name, im in items:
        cw = max(im.width, min(len(name) * 7, 220))
        if x + cw + pad > width and x > pad:
            x = pad
            y += row_h + lab + pad
            row_h = 0
        places.append((name, im, x, y))
        x += cw + pad
        row_h = max(row_h, im.height)
    height = y + row_h + lab + pad
    out = checker(width, height)
    for name, im, x, y in places:
        out.alpha_composite(im, (x, y))
        label(out, x, y + im.height + 1, name[:-4])
    return out


def main(argv):
    zoom = 1
    args = argv[1:]
    if args[:1] == ["--zoom"]:
        zoom = int(args[1])
        args = args[2:]
    os.makedirs(OUT, exist_ok=True)
    folders = sorted(d for d in os.listdir(UI) if os.path.isdir(os.path.join(UI, d)))
    sheets = []
    for d in folders:
        if args and d not in args:
            continue
        files = sorted(os.path.join(UI, d, f) for f in os.listdir(os.path.join(UI, d))
                       if f.endswith((".png", ".jpg")))
        if not files:
            continue
        s = sheet(files, zoom=zoom, max_side=700 if zoom == 1 else 900)
        s.save(os.path.join(OUT, f"sheet_{d}.png"))
        sheets.append((d, s))
    if not args:
        all_files = []
        for d in folders:
            all_files += sorted(os.path.join(UI, d, f) for f in os.listdir(os.path.join(UI, d))
                                if f.endswith((".png", ".jpg")))
        sheet(all_files, width=2000, max_side=260).save(os.path.join(OUT, "contact_sheet.png"))
    for d, s in sheets:
        print(os.path.join(OUT, f"sheet_{d}.png"), s.size)


if __name__ == "__main__":
    main(sys.argv)
