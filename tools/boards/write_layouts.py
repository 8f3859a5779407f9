"""Writes the match's layout files into assets/ui/ccb/ from the board geometry.

Outputs (our JSON layout format, docs/layout-format.md):
  LudoGameCell.ccbi                  the Ludo board (FlyGameCell)
  SnakeMaps/SnakeGameMap1..6.ccbi    the Snakes-and-Ladders maps (SnakeGameCell)
  PlayerCell.ccbi, DiceCell.ccbi     the pawn and dice views

Everything comes from geometry.py, ludo_board.json and snake_maps.json, so squares,
pictures, control points and pawn slots always agree. Deterministic: same input, same
bytes. Run with /usr/bin/python3 (stdlib only); exits 1 with "write_layouts: ..." when
the geometry breaks a tag convention the game relies on.
"""
import json
import math
import os
import sys
sys.dont_write_bytecode = True  # no __pycache__ in the source tree

import geometry as g

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "ui", "ccb")

# Pawns on the snake board stand this far below their square's container (the
# game's rule); containers sit this far above the square centres, so pawns stand
# exactly on the centres and the snakes' control points line up with them.
SNAKE_PAWN_DROP = 27
PROTECT_TAG = 1000
FLY_TAG_BASE = 100
JUMP_TAG_BASE = 100


def fail(message):
    print(f"write_layouts: {message}", file=sys.stderr)
    sys.exit(1)


def num(v):
    """Whole numbers as integers, others rounded to 2 places (stable text)."""
    r = round(float(v), 2)
    return int(r) if r == int(r) else r


def pt(p):
    return [num(p[0]), num(p[1])]


def sprite(frame, position, **extra):
    node = {"class": "Sprite", "frame": frame, "position": pt(position)}
    node.update(extra)
    return node


def rotation_for(direction_deg):
    """Engine rotation (clockwise degrees) of a picture that points right, for a
    mathematical direction (counter-clockwise from +x)."""
    return num(-direction_deg % 360)


def dump(value, level=0):
    """JSON text with one key per line and short lists of numbers kept on one line,
    so the files stay readable and diff well."""
    pad = " " * level
    inner = " " * (level + 1)
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = [f"{inner}{json.dumps(k)}: {dump(v, level + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value):
            return "[" + ", ".join(json.dumps(v, ensure_ascii=False) for v in value) + "]"
        if all(isinstance(v, dict) and all(not isinstance(x, (dict, list)) or
                                           (isinstance(x, list) and all(not isinstance(y, (dict, list)) for y in x))
                                           for x in v.values()) and len(json.dumps(v)) < 100 for v in value):
            return "[\n" + ",\n".join(inner + json.dumps(v, ensure_ascii=False) for v in value) + "\n" + pad + "]"
        return "[\n" + ",\n".join(inner + dump(v, level + 1) for v in value) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def write(relative, document):
    path = os.path.join(OUT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = dump(document) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


# --------------------------------------------------------------------------- Ludo

def ludo_square_class(square, start_tags):
    if square["kind"] == "goal":
        return "GridBlankCell"
    if square["kind"] == "home":
        return "CentralGridCell"
    return "DefaultTurnGridCell" if square["tag"] in start_tags else "GridCell"


def ludo_board(doc):
    cell = doc["cell_size"]
    size = doc["board_size"]
    seats = {s["seat"]: s for s in doc["seats"]}
    start_tags = {s["start_tag"] for s in doc["seats"]}
    protected = set(doc["protected_tags"])
    fly_of = {s["fly"]["tag"]: s for s in doc["seats"]}
    centre = doc["center"]

    children = [
        sprite("Board_Ludo_Frame.png", (size[0] / 2, size[1] / 2), name="boardFrameSprite", z=-3),
        sprite("Board_Ludo_Center.png", centre["center"], name="boardCenterSprite", z=-1),
    ]
    for s in g.SEATS:
        children.append(sprite(f"Board_Ludo_Base_{s - 1}.png", seats[s]["base"]["center"],
                               name=f"basePlayer{s}Sprite", z=-1))

    for square in doc["squares"]:
        tag = square["tag"]
        klass = ludo_square_class(square, start_tags)
        grid = {"class": "Layer", "customClass": klass, "tag": 1, "size": [cell, cell],
                "ignoreAnchor": False, "anchor": [0.5, 0.5], "position": [0, 0]}
        if klass in ("GridCell", "DefaultTurnGridCell"):
            grid["children"] = [sprite("Board_Ludo_Grid_Plain.png", (cell / 2, cell / 2), name="gridSprite")]
        elif klass == "CentralGridCell":
            grid["children"] = [sprite("Board_Ludo_CentralGrid_Plain.png", (cell / 2, cell / 2),
                                       name="centralGridSprite")]
        container = {"class": "Node", "name": f"grid{tag}", "tag": tag, "position": pt(square["center"]),
                     "children": [grid]}
        if tag in protected:
            container["children"].append(sprite("Board_Ludo_Star.png", (0, 0), tag=PROTECT_TAG))
        if tag in fly_of:
            seat = fly_of[tag]
            container["children"].append(sprite(
                f"Board_Ludo_FlyMark_{seat['seat'] - 1}.png", (0, 0), tag=FLY_TAG_BASE + seat["seat"],
                rotation=rotation_for(seat["fly"]["pointers"][0]["direction_deg"])))
        children.append(container)

    for s in g.SEATS:
        seat = seats[s]
        pointer = seat["home_entry_pointer"]
        children.append(sprite(f"Board_Ludo_GridPointer_{s - 1}.png", pointer["center"],
                               name=f"finalPointer0{s}Sprite", z=1,
                               rotation=rotation_for(pointer["direction_deg"])))
        arrows = [sprite(f"Board_Ludo_PathPointer_{s - 1}.png", (p["x"], p["y"]),
                         rotation=rotation_for(p["direction_deg"]), opacity=230)
                  for p in seat["fly"]["pointers"]]
        children.append({"class": "Node", "name": f"jumpPointer{s}Node", "z": 1, "children": arrows})
        for k, slot in enumerate(seat["slots"], start=1):
            children.append({"class": "Node", "name": f"player{s}Node{k}", "position": pt(slot)})
        base = seat["base"]
        band = 38  # the base picture's colour band, with room for the name
        children.append({"class": "Label", "name": f"playerName{s}Label", "z": 2, "text": "",
                         "fontSize": 24, "hAlign": "center", "vAlign": "center",
                         "position": [num(base["center"][0]), num(base["y"] + base["h"] - band / 2)],
                         "anchor": [0.5, 0.5], "color": [255, 255, 255],
                         "shadow": {"offset": [0, -2], "color": [60, 40, 30]}})

    return {"version": 1, "root": {"class": "Layer", "customClass": "LudoGameCell", "size": size,
                                   "children": children}}


def check_ludo(doc):
    tags = [s["tag"] for s in doc["squares"]]
    if sorted(tags) != list(range(1, 77)):
        fail("the Ludo board needs squares tagged 1..76")
    for seat in doc["seats"]:
        s = seat["seat"]
        if seat["path"] != g.ludo_seat_path(s) or len(seat["path"]) != g.PATH_LEN:
            fail(f"seat {s}'s path differs from the rules")
        fly_tag, middle_tag, landing_tag = g.ludo_fly(s)
        index = seat["path"].index(fly_tag)
        if seat["path"][index + 12] != landing_tag:
            fail(f"seat {s}'s fly does not land twelve positions ahead")
        opposite = g.ludo_seat_path(g.ludo_opposite_seat(s))
        if opposite[g.PATH_LEN - 4] != middle_tag:
            fail(f"seat {s}'s fly does not cross the third square of the opposite home column")
        if len(seat["slots"]) != 4:
            fail(f"seat {s} needs four pawn slots")


# ------------------------------------------------------------ Snakes and Ladders

GRID_FRAMES = {1: "LadderSnake_Grid_light_1_1.png", 2: "LadderSnake_Grid_Dark_1_1.png",
               3: "LadderSnake_Grid_Dark_Marked_1_1.png"}
NUMBER_COLOUR = [72, 52, 40]
NUMBER_OUTLINE = [255, 250, 236]
NUMBER_SIZE = 17


def snake_map(doc, m):
    cell = doc["square_size"]
    size = doc["board_size"]
    half = cell / 2
    starts = {it["from"]: it for it in m["items"]}

    containers = []
    numbers = []
    for square in doc["squares"]:
        n = square["n"]
        style = square["grid_style"]
        cx, cy = square["center"]
        grid = {"class": "Layer", "customClass": f"GridSnake0{style}Cell", "tag": 1, "size": [cell, cell],
                "ignoreAnchor": False, "anchor": [0.5, 0.5], "position": [0, -SNAKE_PAWN_DROP],
                "children": [sprite(GRID_FRAMES[style], (half, half), name="gridSprite", tag=style)]}
        numbers.append({"class": "Label", "name": f"number{n}", "text": str(n), "fontSize": NUMBER_SIZE,
                        "hAlign": "left", "vAlign": "top", "anchor": [0, 1],
                        "position": [num(cx - half + 4), num(cy + half - 2)], "textColor": NUMBER_COLOUR,
                        "outline": {"width": 2, "color": NUMBER_OUTLINE}})
        children = [grid]
        if n in starts:
            children.append({"class": "Node", "tag": JUMP_TAG_BASE + starts[n]["to"]})
        containers.append({"class": "Node", "name": f"grid{n}", "tag": n,
                           "position": [num(cx), num(cy + SNAKE_PAWN_DROP)], "children": children})

    items = []
    # Ladders first, so snakes are drawn over them where they cross.
    for kind in ("ladder", "snake"):
        for it in m["items"]:
            if it["kind"] != kind:
                continue
            p = it["placement"]
            rows = abs(g.snake_square_cell(it["from"])[1] - g.snake_square_cell(it["to"])[1]) + 1
            points = [{"class": "Node", "tag": i, "position": pt(q)}
                      for i, q in enumerate(it["points_local"], start=1)]
            items.append({
                "class": "Layer", "customClass": it["cell_class"], "tag": it["to"],
                "name": f"{kind}{it['from']}To{it['to']}",
                "size": [p["w"], p["h"]], "position": [p["x"], p["y"]],
                "children": [
                    sprite(it["picture"], (0, 0), anchor=[0, 0]),
                    {"class": "Node", "name": "actionPointNode", "tag": rows, "children": points},
                ]})

    children = [
        {"class": "Node", "name": "mapNode", "z": 0, "children": containers},
        {"class": "Node", "name": "itemNode", "z": 1, "children": items},
        # Square numbers over the snakes and ladders, ringed in the squares' cream so they
        # stay readable where a snake or ladder crosses them.
        {"class": "Node", "name": "squareNumberNode", "z": 2, "children": numbers},
        sprite("LadderSnake_Start.png", (size[0] / 2, -62), name="startNode", z=0),
        sprite("LadderSnake_Goal_1.png", (40, size[1] + 40), name="BoardGoalSprite", z=2),
    ]
    return {"version": 1, "root": {"class": "Layer", "customClass": f"SnakeGameMap{m['id']}", "size": size,
                                   "children": children}}


def check_snake(doc):
    if sorted(s["n"] for s in doc["squares"]) != list(range(1, 101)):
        fail("a snake map needs squares 1..100")
    if len(doc["maps"]) != 6:
        fail("there must be six snake maps")
    for m in doc["maps"]:
        seen_to = set()
        for it in m["items"]:
            if not (2 <= it["from"] <= 99) or not (1 <= it["to"] <= 99):
                fail(f"map {m['id']}: item {it['from']} -> {it['to']} leaves the squares 1..99")
            if it["to"] in seen_to:
                fail(f"map {m['id']}: two items end on {it['to']}")
            seen_to.add(it["to"])
            if it["kind"] == "snake" and not it["points_local"]:
                fail(f"map {m['id']}: snake {it['from']} -> {it['to']} has no control points")


# ------------------------------------------------------------------------ Views

def player_cell():
    w, h = 48, 64
    c = [w / 2, h / 2]
    glow = sprite("LudoPawn_Glow.png", c, name="playerPawnGlowSprite", visible=False, blend="additive")
    glow["keyframes"] = {
        "TlSnakeNormal": {"visible": [{"time": 0, "value": False}]},
        "TlSnakeMovable": {
            "visible": [{"time": 0, "value": True}],
            "scale": [{"time": 0, "value": 0.85, "ease": "sineInOut"}, {"time": 0.4, "value": 1.2, "ease": "sineInOut"},
                      {"time": 0.8, "value": 0.85}],
            "opacity": [{"time": 0, "value": 130, "ease": "sineInOut"}, {"time": 0.4, "value": 255, "ease": "sineInOut"},
                        {"time": 0.8, "value": 130}]},
        "TlSnakeMove": {"visible": [{"time": 0, "value": False}]},
    }
    # The ball sits in the frame's socket, smaller than its picture: the seat's colour
    # around it is the larger part of the pawn.
    b = g.PAWN_BALL_SCALE
    icon = sprite("LudoPawn_1_1.png", c, name="playerPawnIconSprite", scale=b)
    icon["keyframes"] = {
        "TlSnakeNormal": {"scale": [{"time": 0, "value": b}]},
        "TlSnakeMovable": {"scale": [{"time": 0, "value": b, "ease": "sineInOut"},
                                     {"time": 0.4, "value": num(b * 1.1), "ease": "sineInOut"},
                                     {"time": 0.8, "value": b}]},
        "TlSnakeMove": {"scale": [{"time": 0, "value": num(b * 1.1), "ease": "backOut"}, {"time": 0.2, "value": b}]},
    }
    root = {
        "class": "Layer", "customClass": "PlayerCell", "size": [w, h], "ignoreAnchor": False, "anchor": [0.5, 0.5],
        "children": [
            glow,
            sprite("LudoPawnFrame_0_0.png", c, name="playerPawnFrameSprite"),
            sprite("LudoPawnPointer_0_0.png", c, name="playerPawnPointSprite"),
            icon,
            {"class": "ControlButton", "name": "selectControl", "position": pt(c), "anchor": [0.5, 0.5],
             "preferredSize": [56, 72], "zoomOnTouchDown": False, "enabled": False,
             "handlers": [{"event": "upInside", "selector": "onSelect"}]},
        ]}
    timelines = [
        {"name": "TlSnakeNormal", "duration": 0.1},
        {"name": "TlSnakeMovable", "duration": 0.8, "next": "TlSnakeMovable"},
        {"name": "TlSnakeMove", "duration": 0.2},
    ]
    return {"version": 1, "root": root, "timelines": timelines}


DICE_FRAME_SECONDS = 0.033
DICE_ROLL_FRAMES = 19  # 18 tumbling frames and the face


def dice_cell():
    w = h = 100
    c = [w / 2, h / 2]
    # 0.627 s: the timeline ends with the frame animation's last frame (one moment, not two).
    roll = round(DICE_ROLL_FRAMES * DICE_FRAME_SECONDS, 3)

    def invite(tilt):
        return {"scale": [{"time": 0, "value": 1, "ease": "sineInOut"}, {"time": 0.5, "value": 1.1, "ease": "sineInOut"},
                          {"time": 1.0, "value": 1}],
                "rotation": [{"time": 0, "value": 0, "ease": "sineInOut"},
                             {"time": 0.5, "value": tilt, "ease": "sineInOut"}, {"time": 1.0, "value": 0}]}

    dice = sprite("Dice_6.png", c, name="diceSprite")
    dice["keyframes"] = {
        "TlDiceRollable": invite(0),
        "TlDiceRollableLeft": invite(-8),
        "TlDiceRollableRight": invite(8),
        "TlDiceRolling": {
            "scale": [{"time": 0, "value": 1, "ease": "quadOut"}, {"time": 0.25, "value": 1.25, "ease": "bounceOut"},
                      {"time": roll, "value": 1}],
            "rotation": [{"time": 0, "value": 0, "ease": "quadOut"}, {"time": 0.3, "value": -14, "ease": "backOut"},
                         {"time": roll, "value": 0}]},
        "TlDiceStable": {"scale": [{"time": 0, "value": 1}], "rotation": [{"time": 0, "value": 0}]},
    }
    root = {"class": "Layer", "customClass": "DiceCell", "size": [w, h], "ignoreAnchor": False,
            "anchor": [0.5, 0.5], "children": [dice]}
    timelines = [
        {"name": "TlDiceRollable", "duration": 1.0, "next": "TlDiceRollable"},
        {"name": "TlDiceRolling", "duration": roll},
        {"name": "TlDiceStable", "duration": 0.1},
        {"name": "TlDiceRollableLeft", "duration": 1.0, "next": "TlDiceRollableLeft"},
        {"name": "TlDiceRollableRight", "duration": 1.0, "next": "TlDiceRollableRight"},
    ]
    return {"version": 1, "root": root, "timelines": timelines}


def main():
    with open(os.path.join(HERE, "ludo_board.json"), encoding="utf-8") as f:
        ludo = json.load(f)
    with open(os.path.join(HERE, "snake_maps.json"), encoding="utf-8") as f:
        snake = json.load(f)
    check_ludo(ludo)
    check_snake(snake)
    write("LudoGameCell.ccbi", ludo_board(ludo))
    for m in snake["maps"]:
        write(f"SnakeMaps/SnakeGameMap{m['id']}.ccbi", snake_map(snake, m))
    write("PlayerCell.ccbi", player_cell())
    write("DiceCell.ccbi", dice_cell())
    print(f"write_layouts: wrote {2 + 1 + len(snake['maps'])} layouts to {os.path.relpath(OUT, ROOT)}")


if __name__ == "__main__":
    main()
