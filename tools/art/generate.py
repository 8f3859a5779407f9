"""Regenerates every picture of the match and the game screen into assets/ui/.

Runs each picture family (in parallel processes), then removes pictures left over in
the folders it writes (a renamed or dropped picture must not linger). Run through
generate.sh.

    generate.py [--density 1|2] [--out DIR] [FAMILY ...]

--density 2 writes the set at twice the design size; --out writes below DIR instead
of assets/ui (the build writes the 2x set into its own tree, never into the sources).
"""
import argparse
import multiprocessing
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
import focus_ring; FAMILIES.append(focus_ring)  # noqa: E402,E702 (the keyboard's focus ring on the game screen)


def prune():
    folders = {os.path.dirname(rel) for rel in canvas.written.values()}
    keep = {os.path.normpath(rel) for rel in canvas.written.values()}
    removed = 0
    for folder in sorted(folders):
        base = os.path.join(canvas.OUT, folder)
        for name in sorted(os.listdir(base)):
            rel = os.path.normpath(os.path.join(folder, name))
            if name.endswith((".png", ".jpg")) and rel not in keep:
                os.remove(os.path.join(base, name))
                removed += 1
    return removed


def duplicate_frame_names():
    """Frame names used by more than one picture anywhere under the output folder (any owner)."""
    seen, dups = {}, []
    for dirpath, _, files in sorted(os.walk(canvas.OUT)):
        for name in sorted(files):
            if name.endswith((".png", ".jpg")):
                rel = os.path.relpath(os.path.join(dirpath, name), canvas.OUT)
                if name in seen:
                    dups.append(f"{name}: {seen[name]} and {rel}")
                seen.setdefault(name, rel)
    return dups


def run_family(job):
    """One family in a worker process: the pictures it wrote (frame name -> path)."""
    short, density, out = job
    canvas.set_output(density, out)
    canvas.written.clear()
    next(f for f in FAMILIES if f.__name__ == short).generate()
    return short, dict(canvas.written)


def main(argv):
    parser = argparse.ArgumentParser(description="Regenerate the game's pictures.")
    parser.add_argument("--density", type=int, choices=(1, 2), default=1)
    parser.add_argument("--out", default=canvas.UI)
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    parser.add_argument("families", nargs="*")
    args = parser.parse_args(argv[1:])
    only = set(args.families)
    unknown = only - {f.__name__ for f in FAMILIES}
    if unknown:
        print(f"generate: unknown family {', '.join(sorted(unknown))}; families: "
              + " ".join(f.__name__ for f in FAMILIES), file=sys.stderr)
        return 2
    out = os.path.abspath(args.out)
    canvas.set_output(args.density, out)
    jobs = [(f.__name__, args.density, out) for f in FAMILIES if not only or f.__name__ in only]
    # Longest first, so the slow families do not start last.
    slow = {"screens_shop": 0, "pawns": 1, "snake_items": 2, "screens_setup": 3}
    jobs.sort(key=lambda j: slow.get(j[0], 9))
    with multiprocessing.get_context("fork").Pool(max(1, args.jobs)) as pool:
        results = dict(pool.map(run_family, jobs, chunksize=1))
    clash = False
    for short in [f.__name__ for f in FAMILIES if f.__name__ in results]:
        for name, rel in results[short].items():
            if name in canvas.written:
                print(f"generate: frame name {name} written twice ({canvas.written[name]} and {rel})",
                      file=sys.stderr)
                clash = True
            canvas.written[name] = rel
        print(f"{short}: {len(results[short])} pictures")
    if not only:
        print(f"pruned {prune()} stale pictures; {len(canvas.written)} written")
    dups = duplicate_frame_names()
    for d in dups:
        print(f"generate: duplicate frame name {d}", file=sys.stderr)
    return 1 if dups or clash else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
