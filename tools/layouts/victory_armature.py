"""Writes the result dialog's firework armature (docs/armature.md):

  assets/armature/shengli.ExportJson   armature "shengli": a rocket climbs from the
                                       armature's bottom middle and bursts 300 points up.
                                       Six movements "wait_1" .. "wait_6", one colour and
                                       one burst shape each: gold peony, red double ring,
                                       green willow, blue crossette, pink star, violet spiral.

The dialog anchors each armature at the middle of its bottom edge, so the placement point
is the launch point. Every movement plays once (1.4 s) and then completes, which returns
the armature to the dialog's pool. All bones are shared: a movement picks its colour with
"display" keys at frame 0 and hides the bones its shape does not use.
Deterministic: same input, same bytes. Run with /usr/bin/python3 tools/layouts/victory_armature.py."""
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from armatures import dump, key, pt, r2, FPS  # noqa: E402  (shared JSON writer and key helpers)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "armature")

SIZE = (300, 440)
CX, BURST_Y = SIZE[0] / 2, 300
LENGTH = 42      # frames
BURST = 12       # the frame the rocket bursts
STREAKS = 16
SPARKS = 16

# colour k: (shape, streaks used, reach in points)
SHAPES = {
    1: ("peony", 14, 118),
    2: ("double", 16, 126),
    3: ("willow", 12, 104),
    4: ("crossette", 8, 116),
    5: ("star", 10, 136),
    6: ("spiral", 12, 112),
}


def bones():
    out = [
        {"name": "rocket", "z": 0, "display": "Firework_Rocket.png", "position": [CX, 0], "anchor": [0.5, 0.9]},
        {"name": "burst", "z": 1, "position": [CX, BURST_Y]},
        {"name": "flash", "parent": "burst", "z": 0, "display": "Firework_Flash_1.png", "opacity": 0, "scale": 0.2},
    ]
    for i in range(STREAKS):
        out.append({"name": f"streak{i + 1}", "parent": "burst", "z": 1, "display": "Firework_Streak_1.png",
                    "anchor": [0.5, 0.0], "opacity": 0})
    for i in range(SPARKS):
        out.append({"name": f"spark{i + 1}", "parent": "burst", "z": 2, "display": "Firework_Spark_1.png",
                    "opacity": 0, "scale": 0})
    return out


def streak_reach(shape, i, n, reach):
    if shape == "double":
        return reach if i % 2 == 0 else reach * 0.56
    if shape == "star":
        return reach if i % 2 == 0 else reach * 0.45
    return reach


def movement(k):
    shape, n, reach = SHAPES[k]
    end = LENGTH
    tracks = {
        "rocket": {"display": [key(0, "Firework_Rocket.png")],
                   "position": [key(0, [CX, 0], "sineOut"), key(BURST, [CX, BURST_Y - 10])],
                   "opacity": [key(0, 0), key(1, 255), key(BURST - 1, 255), key(BURST, 0)],
                   "scale": [key(0, [1, 1]), key(BURST, [0.7, 0.9])]},
        "burst": {"rotation": [key(0, 0), key(BURST, 0, "sineOut"), key(end, 46 if shape == "spiral" else 8)]},
        "flash": {"display": [key(0, f"Firework_Flash_{k}.png")],
                  "opacity": [key(0, 0), key(BURST - 1, 0), key(BURST, 255), key(BURST + 10, 0)],
                  "scale": [key(0, [0.2, 0.2]), key(BURST, [0.4, 0.4], "quadOut"), key(BURST + 10, [1.6, 1.6])]},
    }
    for i in range(STREAKS):
        name = f"streak{i + 1}"
        if i >= n:
            tracks[name] = {"opacity": [key(0, 0)]}
            continue
        phi = 2 * math.pi * i / n + (0.0 if shape != "star" else math.pi / 2)
        r = streak_reach(shape, i, n, reach)
        x1, y1 = math.cos(phi) * r, math.sin(phi) * r
        rot = 90 - math.degrees(phi)  # the picture points up; rotation is clockwise
        track = {"display": [key(0, f"Firework_Streak_{k}.png")],
                 "rotation": [key(0, r2(rot))],
                 "position": [key(0, [0, 0]), key(BURST, [0, 0], "sineOut"), key(BURST + 14, pt(x1, y1))],
                 "opacity": [key(0, 0), key(BURST, 0), key(BURST + 1, 255), key(BURST + 16, 240), key(end - 4, 0)],
                 "scale": [key(0, [0.6, 0.5]), key(BURST, [0.6, 0.5], "sineOut"), key(BURST + 10, [1.0, 1.25]),
                           key(end, [0.7, 0.6])]}
        if shape == "willow":
            # The streaks bend down and sag after the burst.
            track["position"].append(key(end, pt(x1 * 1.12, y1 - 62)))
            down = 180.0 if math.cos(phi) >= 0 else -180.0
            track["rotation"] = [key(0, r2(rot)), key(BURST + 12, r2(rot), "sineIn"),
                                 key(end, r2(rot + (down - rot) * 0.35))]
        tracks[name] = track
    # Sparkles twinkle where the streaks end (crossette, star, peony) or hang (willow).
    for i in range(SPARKS):
        name = f"spark{i + 1}"
        if shape in ("double", "spiral") and i % 2 == 1 or i >= n:
            tracks[name] = {"opacity": [key(0, 0)]}
            continue
        phi = 2 * math.pi * i / n + (0.0 if shape != "star" else math.pi / 2)
        r = streak_reach(shape, i, n, reach) + 18
        x, y = math.cos(phi) * r, math.sin(phi) * r
        if shape == "willow":
            y -= 40
        t = BURST + 12 + (i * 5) % 7
        tracks[name] = {"display": [key(0, f"Firework_Spark_{k}.png")],
                        "position": [key(0, pt(x, y)), key(end, pt(x, y - 24))],
                        "opacity": [key(0, 0), key(t, 0), key(t + 1, 255), key(end - 2, 0)],
                        "scale": [key(0, [0, 0]), key(t, [0, 0], "backOut"), key(t + 5, [1.3, 1.3], "sineInOut"),
                                  key(t + 10, [0.7, 0.7], "sineInOut"), key(end, [1.0, 1.0])],
                        "rotation": [key(0, 0), key(end, 120)]}
    return {"name": f"wait_{k}", "duration": end, "loop": False, "durationTo": 0, "tracks": tracks}


def victory_file():
    armature = {"name": "shengli", "frameRate": FPS, "size": list(SIZE), "bones": bones(),
                "movements": [movement(k) for k in SHAPES]}
    return {"version": 1, "armatures": [armature]}


def main():
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, "shengli.ExportJson")
    text = dump(victory_file()) + "\n"
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    print(f"{os.path.relpath(path, ROOT)}: {len(text)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
