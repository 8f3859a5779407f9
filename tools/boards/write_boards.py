"""Writes ludo_board.json and snake_maps.json next to this file from geometry.py and
snake_maps.py. Run with /usr/bin/python3; exits non-zero when a map breaks a rule."""
import json
import os
import sys
sys.dont_write_bytecode = True  # no __pycache__ in the source tree

import geometry as g
import snake_maps

HERE = os.path.dirname(os.path.abspath(__file__))


def _pt(p):
    return [round(p[0], 2), round(p[1], 2)]


def ludo_board():
    squares = []
    for tag in range(1, 77):
        col, row = g.ludo_tag_cell(tag)
        if tag <= 52:
            kind, seat = "ring", None
        else:
            seat = (tag - 53) // g.HOME_LEN + 1
            kind = "goal" if tag == g.ludo_home_tags(seat)[-1] else "home"
        squares.append({"tag": tag, "cell": [col, row], "center": list(g.ludo_cell_center(col, row)),
                        "kind": kind, "seat": seat})
    seats = []
    for s in g.SEATS:
        path = g.ludo_seat_path(s)
        fly_tag, middle_tag, landing_tag = g.ludo_fly(s)
        x, y, w, h = g.ludo_base_rect(s)
        seats.append({
            "seat": s,
            "start_tag": g.ludo_start_tag(s),
            "path": path,
            "home_tags": g.ludo_home_tags(s),
            "colored_tags": [path[0], path[16], path[28]] + g.ludo_home_tags(s),
            "base": {"x": x, "y": y, "w": w, "h": h, "center": [x + w // 2, y + h // 2]},
            "slots": [list(p) for p in g.ludo_base_slots(s)],
            "fly": {"tag": fly_tag, "middle_tag": middle_tag,
                    "middle_center": list(g.ludo_tag_center(middle_tag)),
                    "landing_tag": landing_tag,
                    "landing_center": list(g.ludo_tag_center(landing_tag)),
                    "pointers": g.ludo_fly_pointers(s)},
            "home_entry_pointer": g.ludo_home_entry_pointer(s),
        })
    c0 = 6 * g.LUDO_CELL
    return {
        "about": "Ludo board geometry in design pixels, origin bottom-left, y up.",
        "cell_size": g.LUDO_CELL,
        "cells": g.LUDO_CELLS,
        "board_size": [g.LUDO_BOARD, g.LUDO_BOARD],
        "path_length": g.PATH_LEN,
        "squares": squares,
        "protected_tags": g.ludo_protected_tags(),
        "star_tags": list(g.STAR_TAGS),
        "seats": seats,
        "center": {"x": c0, "y": c0, "w": g.LUDO_CENTER, "h": g.LUDO_CENTER,
                   "center": [c0 + g.LUDO_CENTER // 2] * 2},
    }


def snake_item(map_id, item):
    x, y, w, h = g.item_placement(item)
    out = {"kind": item["kind"], "from": item["from"], "to": item["to"],
           "style": item["style"],
           "picture": g.item_picture_name(map_id, item),
           "cell_class": g.item_cell_class(item),
           "placement": {"x": x, "y": y, "w": w, "h": h},
           "from_center": list(g.snake_square_center(item["from"])),
           "to_center": list(g.snake_square_center(item["to"]))}
    if item["kind"] == "snake":
        pts = g.snake_control_points(item)
        out["points"] = [_pt(p) for p in pts]
        out["points_local"] = [_pt((px - x, py - y)) for px, py in pts]
        out["spline_max_deviation"] = round(g.snake_control_deviation(item), 2)
    else:
        out["points"] = []
        out["points_local"] = []
    return out


def snake_maps_doc():
    squares = []
    for n in range(1, 101):
        col, row = g.snake_square_cell(n)
        squares.append({"n": n, "cell": [col, row], "center": list(g.snake_square_center(n)),
                        "grid_style": g.snake_grid_style(n)})
    maps = []
    for m in snake_maps.MAPS:
        items = sorted(m["items"], key=lambda i: (i["kind"] != "ladder", i["from"]))
        maps.append({"id": m["id"], "name": m["name"], "about": m["about"],
                     "ladders": sum(1 for i in items if i["kind"] == "ladder"),
                     "snakes": sum(1 for i in items if i["kind"] == "snake"),
                     "items": [snake_item(m["id"], i) for i in items]})
    return {
        "about": "Snakes-and-Ladders maps in board pixels, origin bottom-left, y up.",
        "square_size": g.SNAKE_CELL,
        "board_size": [g.SNAKE_BOARD, g.SNAKE_BOARD],
        "squares": squares,
        "maps": maps,
    }


def check_ludo():
    """Faults a geometry edit could bring in; each returns a message."""
    errors = []
    def adjacent(a, b):
        return abs(a[0] - b[0]) + abs(a[1] - b[1]) == 1
    for i in range(52):
        a, b = g.RING[i], g.RING[(i + 1) % 52]
        # the ring turns its inner corners diagonally (e.g. (5,6) -> (6,5))
        if not (adjacent(a, b) or (abs(a[0] - b[0]) == 1 and abs(a[1] - b[1]) == 1)):
            errors.append(f"ring squares {i + 1} and {(i + 1) % 52 + 1} do not touch")
    want = {1: (4, (11, 7), 32), 2: (17, (7, 11), 45), 3: (30, (3, 7), 6), 4: (43, (7, 3), 19)}
    for s in g.SEATS:
        start, middle_cell, landing = want[s]
        path = g.ludo_seat_path(s)
        if path[0] != start or len(path) != g.PATH_LEN:
            errors.append(f"seat {s}: path starts on {path[0]} with {len(path)} squares")
        for i in range(len(path) - 1):
            a, b = g.ludo_tag_cell(path[i]), g.ludo_tag_cell(path[i + 1])
            if not (adjacent(a, b) or (abs(a[0] - b[0]) == 1 and abs(a[1] - b[1]) == 1)):
                errors.append(f"seat {s}: path squares {path[i]} and {path[i + 1]} do not touch")
        fly_tag, middle_tag, landing_tag = g.ludo_fly(s)
        if g.ludo_tag_cell(middle_tag) != middle_cell or landing_tag != landing:
            errors.append(f"seat {s}: fly passes {g.ludo_tag_cell(middle_tag)} and lands on {landing_tag}")
        x, y, w, h = g.ludo_base_rect(s)
        for px, py in g.ludo_base_slots(s):
            if not (x + 40 <= px <= x + w - 40 and y + 40 <= py <= y + h - 40):
                errors.append(f"seat {s}: pawn slot ({px}, {py}) outside the base's inner panel")
    cells = [g.ludo_tag_cell(t) for t in range(1, 77)]
    if len(set(cells)) != 76:
        errors.append("two square tags share a cell")
    return errors


def check_snake_items():
    errors = []
    for m in snake_maps.MAPS:
        for item in m["items"]:
            x, y, w, h = g.item_placement(item)
            for n in (item["from"], item["to"]):
                cx, cy = g.snake_square_center(n)
                if not (x < cx < x + w and y < cy < y + h):
                    errors.append(f"map {m['id']}: {item['kind']} to {item['to']} does not cover square {n}")
            if item["kind"] == "snake":
                dev = g.snake_control_deviation(item)
                if dev > g.SNAKE_POINT_TOLERANCE:
                    errors.append(f"map {m['id']}: snake to {item['to']} spline strays {dev:.1f} px")
    return errors


def write_json(name, doc):
    path = os.path.join(HERE, name)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")
    return path


def main():
    problems = [f"snake map {map_id}: {e}"
                for map_id, errs in snake_maps.validate_maps().items() for e in errs]
    problems += [f"ludo board: {e}" for e in check_ludo()] + check_snake_items()
    if problems:
        for e in problems:
            print(f"write_boards: {e}", file=sys.stderr)
        return 1
    write_json("ludo_board.json", ludo_board())
    write_json("snake_maps.json", snake_maps_doc())
    return 0


if __name__ == "__main__":
    sys.exit(main())
