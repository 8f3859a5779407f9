"""The six Snakes-and-Ladders maps: which squares start a snake or a ladder, where it
leads, its picture style and how a snake's body bends.

Each map plays differently (counts, lengths, where the danger sits). `validate_maps`
checks the rules every map must keep; the writer refuses to export a map that breaks
one. Shapes are turned into coordinates by geometry.py.
"""
import math

import geometry


def _ladder(frm, to, style):
    return {"kind": "ladder", "from": frm, "to": to, "style": style}


def _snake(frm, to, style, wave=None, bow=0.0):
    """A snake; by default it gets one half-wave per ~110 px, alternating its side."""
    item = {"kind": "snake", "from": frm, "to": to, "style": style, "bow": float(bow)}
    if wave is None:
        (x0, y0), (x1, y1) = (geometry.snake_square_center(n) for n in (frm, to))
        length = math.hypot(x1 - x0, y1 - y0)
        halfwaves = max(1, round(length / 110))
        amp = 15.0 if halfwaves > 1 else 22.0
        wave = (amp if (frm + to) % 2 else -amp, halfwaves)
    item["wave"] = (float(wave[0]), int(wave[1]))
    return item


MAPS = [
    {"id": 1, "name": "Classic Garden",
     "about": "Even mix of ladders and snakes spread over the whole board.",
     "items": [
         _ladder(3, 22, 1), _ladder(8, 31, 2), _ladder(20, 41, 3), _ladder(28, 55, 1),
         _ladder(50, 69, 2), _ladder(63, 82, 3), _ladder(72, 94, 1),
         _snake(19, 5, 1), _snake(47, 26, 2), _snake(62, 18, 3, bow=30),
         _snake(74, 53, 1), _snake(87, 57, 2), _snake(95, 75, 3), _snake(99, 78, 1),
     ]},
    {"id": 2, "name": "Ladder Orchard",
     "about": "Nine ladders and only five snakes: a quick, friendly race.",
     "items": [
         _ladder(2, 23, 1), _ladder(6, 45, 2), _ladder(11, 29, 3), _ladder(15, 36, 1),
         _ladder(33, 52, 2), _ladder(40, 59, 3), _ladder(57, 78, 1), _ladder(64, 86, 2),
         _ladder(76, 97, 3),
         _snake(48, 30, 1), _snake(69, 47, 2), _snake(83, 61, 3),
         _snake(92, 73, 1), _snake(98, 81, 2),
     ]},
    {"id": 3, "name": "Snake Pit",
     "about": "Ladders carry you up fast, then six snakes wait in the top two rows.",
     "items": [
         _ladder(4, 34, 1), _ladder(13, 46, 2), _ladder(27, 53, 3), _ladder(38, 62, 1),
         _ladder(49, 70, 2), _ladder(60, 79, 3),
         _snake(99, 80, 1), _snake(97, 63, 2), _snake(95, 72, 3), _snake(93, 58, 1),
         _snake(89, 68, 2), _snake(86, 54, 3), _snake(82, 42, 1),
         _snake(44, 24, 2), _snake(31, 9, 3),
     ]},
    {"id": 4, "name": "Long Haul",
     "about": "Few items, all of them long: big climbs and big falls.",
     "items": [
         _ladder(2, 59, 1), _ladder(11, 70, 2), _ladder(24, 77, 3), _ladder(45, 85, 1),
         _ladder(48, 93, 2),
         _snake(98, 38, 1), _snake(87, 27, 2), _snake(95, 55, 3), _snake(72, 12, 1),
         _snake(66, 6, 2), _snake(80, 20, 3),
     ]},
    {"id": 5, "name": "Short Hops",
     "about": "Eight short ladders and eight short snakes: lots of small ups and downs.",
     "items": [
         _ladder(3, 14, 1), _ladder(9, 28, 2), _ladder(24, 37, 3), _ladder(32, 49, 1),
         _ladder(45, 56, 2), _ladder(61, 78, 3), _ladder(73, 86, 1), _ladder(84, 97, 2),
         _snake(19, 2, 1), _snake(27, 12, 2), _snake(41, 22, 3), _snake(54, 47, 1),
         _snake(66, 52, 2), _snake(77, 63, 3), _snake(88, 71, 1), _snake(95, 87, 2),
     ]},
    {"id": 6, "name": "Great Serpent",
     "about": "One giant snake from square 98 to square 4, around it a zigzag of items.",
     "items": [
         _ladder(7, 29, 1), _ladder(16, 44, 2), _ladder(35, 65, 3), _ladder(51, 72, 1),
         _ladder(63, 81, 2), _ladder(68, 90, 3),
         _snake(98, 4, 1, wave=(26, 7)), _snake(25, 10, 2), _snake(39, 19, 3),
         _snake(57, 37, 2), _snake(76, 55, 3), _snake(85, 66, 1), _snake(93, 73, 1),
         _snake(46, 26, 2),
     ]},
]


def validate_map(m):
    """List of rule violations of one map (empty when it is sound)."""
    errors = []
    items = m["items"]
    ladders = [i for i in items if i["kind"] == "ladder"]
    snakes = [i for i in items if i["kind"] == "snake"]
    for label, group in (("ladders", ladders), ("snakes", snakes)):
        if not 5 <= len(group) <= 9:
            errors.append(f"{len(group)} {label}, want 5..9")
    starts = [i["from"] for i in items]
    ends = [i["to"] for i in items]
    if len(set(starts)) != len(starts):
        errors.append("two items start on one square")
    if len(set(ends)) != len(ends):
        errors.append("two items end on one square (items are named by destination)")
    for i in items:
        tag = f"{i['kind']} {i['from']}->{i['to']}"
        if not 2 <= i["from"] <= 99:
            errors.append(f"{tag}: start outside 2..99")
        if not 1 <= i["to"] <= 99:
            errors.append(f"{tag}: destination outside 1..99")
        if i["from"] in ends:
            errors.append(f"{tag}: starts on another item's end")
        if i["style"] not in (1, 2, 3):
            errors.append(f"{tag}: style {i['style']} not 1..3")
        rise = geometry.snake_square_cell(i["to"])[1] - geometry.snake_square_cell(i["from"])[1]
        if i["kind"] == "ladder" and rise <= 0:
            errors.append(f"{tag}: a ladder must climb at least one row")
        if i["kind"] == "snake" and rise >= 0:
            errors.append(f"{tag}: a snake must fall at least one row")
    return errors


def validate_maps():
    problems = {}
    for m in MAPS:
        errs = validate_map(m)
        if errs:
            problems[m["id"]] = errs
    return problems
