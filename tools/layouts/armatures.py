"""Writes the game screen's two armature files (docs/armature.md):

  assets/armature/tiqiu.ExportJson   the kick: a boot swings into a football, an impact
                                     flash and dust at the contact, the ball streaks away.
                                     Movements "wait_1" (short, up), "wait_2" (long, up),
                                     "wait_3" (short, down), "wait_4" (long, down); the
                                     frame event "play" marks the contact.
  assets/armature/jinqiu.ExportJson  the goal: a golden star pops out of a star burst with
                                     two shock rings, sparkles and confetti. Movement "wait_1".

Unmirrored, "wait_1"/"wait_2" send the ball up and to the right and "wait_3"/"wait_4" down
and to the left; the game screen mirrors the armature horizontally for the other side.
Deterministic: same input, same bytes. Run with /usr/bin/python3 tools/layouts/armatures.py.
"""
import json
import math
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "armature")

FPS = 30


def key(frame, value, ease=None):
    k = {"frame": frame, "value": value}
    if ease:
        k["ease"] = ease
    return k


def r2(v):
    return round(v, 2)


def pt(x, y):
    return [r2(x), r2(y)]


# ----------------------------------------------------------------------------- kick
KICK_SIZE = 640
KICK_CONTACT = 14       # frame of the contact: the "play" event
KICK_LENGTH = 32        # frames (about 1.07 s)
# Where things sit inside the rig (rig origin = armature centre).
BALL = (96, -44)        # resting ball, centre
LEG_PIVOT = (-50, 126)  # the knee the boot swings from
BOOT_DROP = 150         # boot hangs this far below the knee
# Flight of the ball from its rest: (dx, dy) before the rig's mirroring.
FLIGHTS = {
    "wait_1": ((240, 170), False),  # near, up
    "wait_2": ((360, 300), True),   # far, up
    "wait_3": ((240, -150), False), # near, down  (the rig is mirrored: goes left)
    "wait_4": ((360, -270), True),  # far, down
}


def kick_bones():
    c = KICK_SIZE / 2
    return [
        # Everything hangs from the rig, so one scale mirrors the whole kick.
        {"name": "rig", "position": [c, c]},
        {"name": "puff1", "parent": "rig", "z": 1, "display": "Kick_Puff.png", "position": pt(*BALL), "opacity": 0},
        {"name": "puff2", "parent": "rig", "z": 1, "display": "Kick_Puff.png", "position": pt(*BALL), "opacity": 0},
        {"name": "flight", "parent": "rig", "z": 2, "position": pt(*BALL)},
        {"name": "streak", "parent": "flight", "z": 0, "display": "Kick_Streak.png", "anchor": [1, 0.5],
         "opacity": 0},
        {"name": "ball", "parent": "flight", "z": 1, "display": "Kick_Ball.png"},
        {"name": "impact", "parent": "rig", "z": 3, "display": "Kick_Impact.png",
         "position": pt(BALL[0] - 26, BALL[1]), "opacity": 0},
        {"name": "leg", "parent": "rig", "z": 4, "position": pt(*LEG_PIVOT), "rotation": 20},
        {"name": "swoosh", "parent": "leg", "z": 0, "display": "Kick_Streak.png", "anchor": [1, 0.5],
         "position": [40, -BOOT_DROP - 18], "opacity": 0},
        {"name": "boot", "parent": "leg", "z": 1, "display": "Kick_Boot.png", "anchor": [0.3, 0.55],
         "position": [0, -BOOT_DROP], "opacity": 0},
    ]


def kick_movement(name):
    (dx, dy), far = FLIGHTS[name]
    down = dy < 0
    t0, end = KICK_CONTACT, KICK_LENGTH
    fly_end = t0 + (13 if far else 10)
    angle = math.degrees(math.atan2(dy, dx))  # counter-clockwise, picture +x = travel
    bx, by = BALL
    c = KICK_SIZE / 2
    tracks = {
        "rig": {"scale": [key(0, [-1, 1] if down else [1, 1])], "position": [key(0, [c, c])]},
        "leg": {"rotation": [key(0, 18, "sineOut"), key(10, 62, "quadIn"), key(t0, -6, "sineOut"),
                             key(t0 + 8, -42)]},
        "boot": {"opacity": [key(0, 0), key(3, 255), key(t0 + 10, 255), key(end - 4, 0)],
                 "scale": [key(0, [0.6, 0.6], "backOut"), key(5, [1.15, 1.15]), key(t0, [1.15, 1.15]),
                           key(t0 + 2, [1.25, 1.05], "sineOut"), key(t0 + 6, [1.15, 1.15])]},
        "swoosh": {"opacity": [key(0, 0), key(10, 0), key(12, 200), key(t0 + 1, 170), key(t0 + 5, 0)],
                   "scale": [key(0, [0.4, 1]), key(10, [0.4, 1]), key(t0, [1.1, 1.2])],
                   "rotation": [key(0, -30), key(10, -30), key(t0, 0)]},
        # The ball waits with a small bounce, then flies along the direction.
        "flight": {"position": [key(0, pt(bx, by)), key(5, pt(bx, by + 14), "sineInOut"), key(10, pt(bx, by)),
                                key(t0, pt(bx, by), "sineOut"), key(fly_end, pt(bx + dx, by + dy))],
                   "rotation": [key(0, r2(-angle))],
                   "scale": [key(0, [1, 1]), key(t0, [1, 1]), key(t0 + 1, [1.2, 0.85], "sineOut"),
                             key(fly_end, [0.62, 0.62] if far else [0.78, 0.78])]},
        "ball": {"rotation": [key(0, r2(angle)), key(t0, r2(angle)), key(fly_end, r2(angle + (900 if far else 620)))],
                 "opacity": [key(0, 0), key(2, 255), key(fly_end - 3, 255), key(fly_end + 3, 0)]},
        "streak": {"opacity": [key(0, 0), key(t0, 0), key(t0 + 1, 255), key(fly_end - 2, 230), key(fly_end + 3, 0)],
                   "scale": [key(0, [0.2, 0.8]), key(t0, [0.2, 0.8]), key(t0 + 4, [1.5 if far else 1.15, 1.1]),
                             key(fly_end, [1.9 if far else 1.3, 0.9])]},
        "impact": {"opacity": [key(0, 0), key(t0 - 1, 0), key(t0, 255), key(t0 + 4, 220), key(t0 + 8, 0)],
                   "scale": [key(0, [0.2, 0.2]), key(t0 - 1, [0.2, 0.2], "quadOut"), key(t0 + 4, [1.2, 1.2]),
                             key(t0 + 8, [1.5, 1.5])],
                   "rotation": [key(0, 0), key(t0, 0), key(t0 + 8, 25)]},
        "puff1": {"opacity": [key(0, 0), key(t0, 0), key(t0 + 1, 230), key(t0 + 12, 0)],
                  "position": [key(0, pt(bx - 20, by - 18)), key(t0, pt(bx - 20, by - 18), "sineOut"),
                               key(t0 + 12, pt(bx - 74, by - 30))],
                  "scale": [key(0, [0.5, 0.5]), key(t0, [0.5, 0.5], "sineOut"), key(t0 + 12, [1.3, 1.2])]},
        "puff2": {"opacity": [key(0, 0), key(t0, 0), key(t0 + 2, 200), key(t0 + 13, 0)],
                  "position": [key(0, pt(bx + 6, by - 24)), key(t0, pt(bx + 6, by - 24), "sineOut"),
                               key(t0 + 13, pt(bx + 40, by - 44))],
                  "scale": [key(0, [0.4, 0.4]), key(t0, [0.4, 0.4], "sineOut"), key(t0 + 13, [1.1, 1.0])]},
    }
    return {"name": name, "duration": end, "loop": False, "tracks": tracks,
            "events": [{"frame": t0, "name": "play", "bone": "ball"}]}


def kick_file():
    armature = {"name": "tiqiu", "frameRate": FPS, "size": [KICK_SIZE, KICK_SIZE], "bones": kick_bones(),
                "movements": [kick_movement(n) for n in ("wait_1", "wait_2", "wait_3", "wait_4")]}
    return {"version": 1, "armatures": [armature]}


# ----------------------------------------------------------------------------- goal
GOAL_SIZE = 420
GOAL_LENGTH = 42  # frames (1.4 s)
CONFETTI = 16


def goal_file():
    c = GOAL_SIZE / 2
    bones = [
        {"name": "burst", "z": 0, "display": "Goal_Burst.png", "position": [c, c], "scale": 0},
        {"name": "ring1", "z": 1, "display": "Goal_Ring.png", "position": [c, c], "scale": 0.15},
        {"name": "ring2", "z": 1, "display": "Goal_Ring.png", "position": [c, c], "scale": 0.15, "opacity": 0},
    ]
    tracks = {
        "burst": {"scale": [key(0, [0.1, 0.1], "backOut"), key(9, [1.45, 1.45]), key(GOAL_LENGTH, [1.25, 1.25])],
                  "rotation": [key(0, 0), key(GOAL_LENGTH, 70)],
                  "opacity": [key(0, 255), key(26, 255), key(GOAL_LENGTH, 0)]},
        "ring1": {"scale": [key(0, [0.15, 0.15], "sineOut"), key(16, [1.7, 1.7])],
                  "opacity": [key(0, 255), key(8, 230), key(16, 0)]},
        "ring2": {"scale": [key(0, [0.15, 0.15]), key(6, [0.15, 0.15], "sineOut"), key(22, [1.35, 1.35])],
                  "opacity": [key(0, 0), key(6, 0), key(7, 220), key(22, 0)]},
    }
    # Confetti burst out, tumble and fall.
    for i in range(CONFETTI):
        name = f"confetti{i + 1}"
        a = 2 * math.pi * (i + 0.35 * ((i * 7) % 3)) / CONFETTI + 0.2
        reach = 120 + ((i * 37) % 5) * 14
        x1, y1 = c + math.cos(a) * reach, c + math.sin(a) * reach + 30
        x2, y2 = x1 + math.cos(a) * 26 + ((i % 3) - 1) * 12, y1 - 90 - (i % 4) * 12
        spin = (360 + (i % 5) * 90) * (1 if i % 2 else -1)
        start = 2 + (i % 3)
        bones.append({"name": name, "z": 3, "display": f"Confetti_{i % 4}.png", "position": [c, c],
                      "scale": 1.6, "opacity": 0})
        tracks[name] = {
            "position": [key(0, [c, c]), key(start, [c, c], "quadOut"), key(start + 11, pt(x1, y1), "sineIn"),
                         key(GOAL_LENGTH, pt(x2, y2))],
            "rotation": [key(0, (i * 47) % 360), key(GOAL_LENGTH, (i * 47) % 360 + spin)],
            "opacity": [key(0, 0), key(start, 0), key(start + 1, 255), key(30, 255), key(GOAL_LENGTH, 0)],
            "scale": [key(0, [1.6, 1.6]), key(start + 11, [1.8, 1.8]), key(GOAL_LENGTH, [1.4, 1.4])],
        }
    # Sparkles twinkle around the star.
    for i, (dx, dy, t) in enumerate(((-78, 62, 6), (84, 40, 10), (-56, -70, 14), (70, -58, 18), (4, 104, 22))):
        name = f"sparkle{i + 1}"
        bones.append({"name": name, "z": 4, "display": "Goal_Sparkle.png", "position": pt(c + dx, c + dy),
                      "scale": 0})
        tracks[name] = {"scale": [key(0, [0, 0]), key(t, [0, 0], "backOut"), key(t + 5, [1.3, 1.3], "sineIn"),
                                  key(t + 12, [0, 0])],
                        "rotation": [key(0, 0), key(t + 12, 90)]}
    # The star pops up last so it sits on top, then rises and fades.
    bones.append({"name": "star", "z": 5, "display": "Goal_Star.png", "position": [c, c], "scale": 0})
    tracks["star"] = {"scale": [key(0, [0, 0]), key(2, [0, 0], "backOut"), key(9, [1.3, 1.3], "sineInOut"),
                                key(14, [1.0, 1.0]), key(GOAL_LENGTH, [1.05, 1.05])],
                      "position": [key(0, [c, c]), key(16, [c, c], "sineIn"), key(GOAL_LENGTH, [c, c + 46])],
                      "rotation": [key(0, -20), key(2, -20, "backOut"), key(12, 0)],
                      "opacity": [key(0, 255), key(30, 255), key(GOAL_LENGTH, 0)]}
    armature = {"name": "jinqiu", "frameRate": FPS, "size": [GOAL_SIZE, GOAL_SIZE], "bones": bones,
                "movements": [{"name": "wait_1", "duration": GOAL_LENGTH, "loop": False, "tracks": tracks}]}
    return {"version": 1, "armatures": [armature]}


# ----------------------------------------------------------------------------- output
def dump(doc, indent=0, width=124):
    """JSON where anything that fits in `width` characters stays on one line."""
    flat = json.dumps(doc, separators=(", ", ": "), ensure_ascii=True)
    if len(flat) + indent <= width or not isinstance(doc, (dict, list)):
        return flat
    pad = " " * (indent + 1)
    if isinstance(doc, dict):
        items = [f"{pad}{json.dumps(k)}: {dump(v, indent + 1, width - len(json.dumps(k)) - 2)}"
                 for k, v in doc.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dump(v, indent + 1, width) for v in doc]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write(name, doc):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name)
    text = dump(doc) + "\n"
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    print(f"{os.path.relpath(path, ROOT)}: {len(text)} bytes")


def main():
    write("tiqiu.ExportJson", kick_file())
    write("jinqiu.ExportJson", goal_file())
    return 0


if __name__ == "__main__":
    sys.exit(main())
