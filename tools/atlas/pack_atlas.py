#!/usr/bin/python3
"""Packs a folder of pictures into one atlas picture and its frame list.

    /usr/bin/python3 tools/atlas/pack_atlas.py SOURCE_DIR OUT_BASE [--padding N] [--max-size N] [--scale F]

Writes OUT_BASE.png and OUT_BASE.json (format: docs/atlases.md). Every .png,
.jpg and .jpeg below SOURCE_DIR becomes a frame named by its file name, so a
sprite asks for "Dice_3.png" whether it is packed or not; two pictures with the
same file name are an error. The same input always gives the same bytes: files
are taken in a fixed order, packed by a fixed rule, and written without
timestamps.
"""

import argparse
import json
import os
import subprocess
import sys


def ensure_pillow():
    try:
        import PIL  # noqa: F401
    except ImportError:
        if os.geteuid() != 0:
            sys.exit("pack_atlas: needs the Debian package python3-pil; as root: apt-get install -y python3-pil")
        print("pack_atlas: installing python3-pil", file=sys.stderr)
        subprocess.run(["apt-get", "install", "-y", "python3-pil"], check=True,
                       stdout=subprocess.DEVNULL)


ensure_pillow()
from PIL import Image  # noqa: E402

PICTURE_EXTENSIONS = (".png", ".jpg", ".jpeg")


def collect(source_dir):
    """(name, path) of every picture below source_dir, sorted by name."""
    found = {}
    for root, dirs, files in os.walk(source_dir):
        dirs.sort()
        for file_name in sorted(files):
            if not file_name.lower().endswith(PICTURE_EXTENSIONS):
                continue
            path = os.path.join(root, file_name)
            if file_name in found:
                raise SystemExit(f"pack_atlas: {file_name} is both {found[file_name]} and {path}")
            found[file_name] = path
    return sorted(found.items())


def shelf_pack(sizes, width, padding):
    """Places rectangles (name, w, h) on shelves, tallest first; returns
    ({name: (x, y)}, used height) or None when one is wider than `width`."""
    order = sorted(sizes, key=lambda s: (-s[2], -s[1], s[0]))
    places = {}
    x = y = shelf_height = 0
    for name, w, h in order:
        if w + padding > width:
            return None
        if x + w + padding > width:
            y += shelf_height
            x = shelf_height = 0
        places[name] = (x, y)
        x += w + padding
        shelf_height = max(shelf_height, h + padding)
    return places, y + shelf_height


def choose_layout(sizes, padding, max_size):
    """The smallest picture (by area, then width) that holds every rectangle, its
    sides multiples of 4. Not rounded up to powers of two: the renderers take any
    size, and a page's every pixel costs four bytes of memory once uploaded."""
    best = None
    widest = max(w for _, w, _ in sizes) + padding
    for side in range(-(-widest // 4) * 4, max_size + 1, 4):
        packed = shelf_pack(sizes, side, padding)
        if packed:
            places, used = packed
            height = -(-used // 4) * 4
            if height <= max_size:
                key = (side * height, side)
                if best is None or key < best[0]:
                    best = (key, side, height, places)
    if best is None:
        raise SystemExit(f"pack_atlas: the pictures do not fit in {max_size} x {max_size}")
    return best[1], best[2], best[3]


def main():
    parser = argparse.ArgumentParser(description="Pack a folder of pictures into an atlas.")
    parser.add_argument("source_dir")
    parser.add_argument("out_base", help="output path without extension")
    parser.add_argument("--padding", type=int, default=2, help="transparent pixels between frames")
    parser.add_argument("--max-size", type=int, default=2048, help="largest atlas side")
    parser.add_argument("--scale", type=float, default=1.0, help="resize every picture first (0.5 for 2x art)")
    args = parser.parse_args()

    entries = collect(args.source_dir)
    if not entries:
        raise SystemExit(f"pack_atlas: no pictures below {args.source_dir}")
    pictures = {}
    for name, path in entries:
        picture = Image.open(path).convert("RGBA")
        if args.scale != 1.0:
            w = max(1, round(picture.width * args.scale))
            h = max(1, round(picture.height * args.scale))
            picture = picture.resize((w, h), Image.LANCZOS)
        pictures[name] = picture

    sizes = [(name, p.width, p.height) for name, p in pictures.items()]
    width, height, places = choose_layout(sizes, args.padding, args.max_size)
    atlas = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    frames = {}
    for name, _ in entries:
        x, y = places[name]
        picture = pictures[name]
        atlas.paste(picture, (x, y))
        frames[name] = {"x": x, "y": y, "w": picture.width, "h": picture.height}

    out_dir = os.path.dirname(args.out_base)
    if out_dir:
        os.makedirs(out_dir, exist_ok=True)
    picture_name = os.path.basename(args.out_base) + ".png"
    atlas.save(args.out_base + ".png", format="PNG", optimize=False)
    # One frame per line: diffs of a regenerated atlas stay readable.
    lines = [f'  {json.dumps(name)}: {json.dumps(frame)}' for name, frame in frames.items()]
    with open(args.out_base + ".json", "w", encoding="utf-8") as out:
        out.write('{\n "version": 1,\n')
        out.write(f' "picture": {json.dumps(picture_name)},\n')
        out.write(f' "size": [{width}, {height}],\n')
        out.write(' "frames": {\n' + ",\n".join(lines) + "\n }\n}\n")
    print(f"pack_atlas: {len(frames)} frames into {args.out_base}.png ({width} x {height})")


if __name__ == "__main__":
    main()
