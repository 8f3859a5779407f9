#!/usr/bin/python3
"""Packs the game's pictures into atlases per screen or use, one set per density.

    /usr/bin/python3 tools/atlas/build_atlases.py UI_1X UI_2X OUT [--jobs N]

UI_1X is the design-size picture folder (assets/ui), UI_2X the same pictures drawn at
twice the size (tools/art/generate.py --density 2). Writes below OUT:

    ui/atlas/<atlas>.png, .json        the 1x atlases
    2x/ui/atlas/<atlas>.png, .json     the 2x atlases ("scale": 2)
    2x/ui/<folder>/<picture>           the 2x pictures no atlas holds (backgrounds ...)

Both sets share one layout: it is made from the 1x sizes and doubled, so a frame sits
in the same atlas and page at both densities and every 2x rectangle is exactly twice
its 1x one. A 2x picture that is not exactly twice its 1x twin is an error. The same
input always gives the same bytes.
"""

import argparse
import fnmatch
import json
import multiprocessing
import os
import re
import shutil
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pack_atlas import choose_layout  # noqa: E402
from PIL import Image  # noqa: E402

# Atlas name -> the pictures it holds (patterns of paths below ui/). Grouped by the
# screen that shows them, so a screen binds a few textures. Pictures no pattern takes
# stay loose: the backgrounds (JPEG, screen-sized) and the splash logo (shown alone).
ATLASES = [
    ("game", ["game/*.png", "dice/*.png", "pawn/*.png"]),
    ("board_ludo", ["board/*.png"]),
    ("board_snake", ["snake/LadderSnake_*.png"]),
] + [(f"snake_map{n}", [f"snake/SnakeMap{n}_*.png"]) for n in range(1, 7)] + [
    ("profile", ["avatar/*.png", "flag/*.png", "login/*.png"]),
    ("menu", ["menu/*.png"]),
    ("setup", ["setup/*.png"]),
    ("result", ["result/*.png"]),
    ("shop", ["shop/*.png"]),
]
# Loose pictures the 2x set shows from 1x on purpose: the game screen's full-screen
# backdrops are soft gradients whose 2x twins cannot be told apart on a phone, and
# drawing them from 2x costs a third of a game-screen frame on a CPU renderer
# (docs/picture-density.md). Each gets a marker "2x/ui/<path>.1x" instead.
SAME_AT_1X = ["Main/GameBG_*.jpg"]
PADDING = 2        # transparent 1x pixels around every frame (4 at 2x)
MAX_SIDE = 2048    # largest 1x atlas side (4096 at 2x)


def pictures_below(folder):
    """Relative paths of every picture below folder, sorted."""
    found = []
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if name.lower().endswith((".png", ".jpg", ".jpeg")):
                found.append(os.path.relpath(os.path.join(root, name), folder))
    return sorted(found)


def pages_for(entries, sizes):
    """Splits entries (relative paths) into pages that each fit MAX_SIDE; [(entries, layout)]."""
    rects = [(os.path.basename(e), sizes[e][0], sizes[e][1]) for e in entries]
    try:
        return [(entries, choose_layout(rects, PADDING, MAX_SIDE))]
    except SystemExit:
        if len(entries) == 1:
            raise
        half = len(entries) // 2
        return pages_for(entries[:half], sizes) + pages_for(entries[half:], sizes)


def write_atlas(job):
    """One atlas page at one density: the packed picture and its frame list."""
    base, source, entries, layout, density = job
    width, height, places = layout
    atlas = Image.new("RGBA", (width * density, height * density), (0, 0, 0, 0))
    frames = {}
    for rel in entries:
        name = os.path.basename(rel)
        x, y = places[name]
        picture = Image.open(os.path.join(source, rel)).convert("RGBA")
        atlas.paste(picture, (x * density, y * density))
        frames[name] = {"x": x * density, "y": y * density, "w": picture.width, "h": picture.height}
    os.makedirs(os.path.dirname(base), exist_ok=True)
    atlas.save(base + ".png", format="PNG", optimize=False, compress_level=9)
    lines = [f'  {json.dumps(name)}: {json.dumps(frame)}' for name, frame in sorted(frames.items())]
    with open(base + ".json", "w", encoding="utf-8") as out:
        out.write('{\n "version": 1,\n')
        out.write(f' "picture": {json.dumps(os.path.basename(base) + ".png")},\n')
        out.write(f' "scale": {density},\n')
        out.write(f' "size": [{width * density}, {height * density}],\n')
        out.write(' "frames": {\n' + ",\n".join(lines) + "\n }\n}\n")
    return base, len(frames), width * density, height * density


def main():
    parser = argparse.ArgumentParser(description="Pack the game's pictures into atlases, 1x and 2x.")
    parser.add_argument("ui_1x")
    parser.add_argument("ui_2x")
    parser.add_argument("out")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    parser.add_argument("--packed-regex", help="the install's pattern of the packed 1x pictures, checked against ATLASES")
    args = parser.parse_args()

    pictures = pictures_below(args.ui_1x)
    sizes, problems = {}, []
    for rel in pictures:
        with Image.open(os.path.join(args.ui_1x, rel)) as one:
            sizes[rel] = one.size
        twin = os.path.join(args.ui_2x, rel)
        if not os.path.exists(twin):
            continue  # drawn from the 1x picture, as the engine's fallback does
        with Image.open(twin) as two:
            if two.size != (one.size[0] * 2, one.size[1] * 2):
                problems.append(f"{rel}: 2x picture is {two.size[0]} x {two.size[1]}, "
                                f"not twice {one.size[0]} x {one.size[1]}")
    if problems:
        for p in problems:
            print(f"build_atlases: {p}", file=sys.stderr)
        return 1

    jobs, packed = [], set()
    for atlas, patterns in ATLASES:
        entries = [rel for rel in pictures if rel not in packed and any(fnmatch.fnmatch(rel, p) for p in patterns)]
        if not entries:
            continue
        packed.update(entries)
        pages = pages_for(entries, sizes)
        for index, (page, layout) in enumerate(pages):
            name = atlas if len(pages) == 1 else f"{atlas}_{index + 1}"
            jobs.append((os.path.join(args.out, "ui", "atlas", name), args.ui_1x, page, layout, 1))
            # A page whose 2x pictures are all there packs at 2x; otherwise its frames fall back.
            if all(os.path.exists(os.path.join(args.ui_2x, rel)) for rel in page):
                jobs.append((os.path.join(args.out, "2x", "ui", "atlas", name), args.ui_2x, page, layout, 2))

    for folder in (os.path.join(args.out, "ui", "atlas"), os.path.join(args.out, "2x")):
        shutil.rmtree(folder, ignore_errors=True)  # no atlas of an earlier grouping lingers
    with multiprocessing.get_context("fork").Pool(max(1, args.jobs)) as pool:
        for base, count, w, h in pool.imap(write_atlas, jobs):
            print(f"build_atlases: {os.path.relpath(base, args.out)}: {count} frames, {w} x {h}")

    loose = [rel for rel in pictures if rel not in packed]
    if args.packed_regex:
        pattern = re.compile(args.packed_regex)
        wrong = [rel for rel in pictures if (rel in packed) != bool(pattern.search("/ui/" + rel))]
        for rel in wrong:
            state = "packed" if rel in packed else "loose"
            print(f"build_atlases: {rel} is {state} but the install pattern says otherwise", file=sys.stderr)
        if wrong:
            return 1
    for rel in loose:
        twin = os.path.join(args.ui_2x, rel)
        target = os.path.join(args.out, "2x", "ui", rel)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if any(fnmatch.fnmatch(rel, p) for p in SAME_AT_1X):
            open(target + ".1x", "w").close()
        elif os.path.exists(twin):
            shutil.copyfile(twin, target)
    print(f"build_atlases: {len(packed)} pictures packed, {len(loose)} loose")
    return 0


if __name__ == "__main__":
    sys.exit(main())
