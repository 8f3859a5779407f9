"""Regenerates every picture of the match and the game screen into assets/ui/.

Runs each picture family in turn, then removes pictures left over in the folders it
writes (a renamed or dropped picture must not linger). Run through generate.sh."""
import os
import sys
sys.dont_write_bytecode = True  # no __pycache__ in the source tree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "boards"))
sys.path.insert(0, HERE)

import canvas  # noqa: E402
import board_ludo, board_snake, snake_items, pawns, dice, panels, avatars, flags  # noqa: E402
import backgrounds, buttons, effects  # noqa: E402

FAMILIES = [board_ludo, board_snake, snake_items, pawns, dice, panels, avatars, flags,
            backgrounds, buttons, effects]


def prune():
    folders = {os.path.dirname(rel) for rel in canvas.written.values()}
    keep = {os.path.normpath(rel) for rel in canvas.written.values()}
    removed = 0
    for folder in sorted(folders):
        base = os.path.join(canvas.UI, folder)
        for name in sorted(os.listdir(base)):
            rel = os.path.normpath(os.path.join(folder, name))
            if name.endswith((".png", ".jpg")) and rel not in keep:
                os.remove(os.path.join(base, name))
                removed += 1
    return removed


def main(argv):
    only = set(argv[1:])
    for fam in FAMILIES:
        short = fam.__name__
        if only and short not in only:
            continue
        before = len(canvas.written)
        fam.generate()
        print(f"{short}: {len(canvas.written) - before} pictures")
    if not only:
        print(f"pruned {prune()} stale pictures; {len(canvas.written)} written")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
