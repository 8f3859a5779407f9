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
import game_screen; FAMILIES.append(game_screen)  # noqa: E402,E702 (game screen effects and controls)
import screens_setup; FAMILIES.append(screens_setup)  # noqa: E402,E702 (setup dialogs and online search)
import screens_shop; FAMILIES.append(screens_shop)  # noqa: E402,E702 (result dialog and theme shop)
import screens_menu; FAMILIES.append(screens_menu)  # noqa: E402,E702 (splash logo, login, profile and main menu)
import match_tools; FAMILIES.append(match_tools)  # noqa: E402,E702 (dice history button and faces, level icon)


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


def duplicate_frame_names():
    """Frame names used by more than one picture anywhere under assets/ui (any owner)."""
    seen, dups = {}, []
    for dirpath, _, files in sorted(os.walk(canvas.UI)):
        for name in sorted(files):
            if name.endswith((".png", ".jpg")):
                rel = os.path.relpath(os.path.join(dirpath, name), canvas.UI)
                if name in seen:
                    dups.append(f"{name}: {seen[name]} and {rel}")
                seen.setdefault(name, rel)
    return dups


def main(argv):
    only = set(argv[1:])
    unknown = only - {f.__name__ for f in FAMILIES}
    if unknown:
        print(f"generate: unknown family {', '.join(sorted(unknown))}; families: "
              + " ".join(f.__name__ for f in FAMILIES), file=sys.stderr)
        return 2
    for fam in FAMILIES:
        short = fam.__name__
        if only and short not in only:
            continue
        before = len(canvas.written)
        fam.generate()
        print(f"{short}: {len(canvas.written) - before} pictures")
    if not only:
        print(f"pruned {prune()} stale pictures; {len(canvas.written)} written")
    dups = duplicate_frame_names()
    for d in dups:
        print(f"generate: duplicate frame name {d}", file=sys.stderr)
    return 1 if dups else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
