"""Writes the layouts of the match setup dialogs and the online search screen
(docs/layout-format.md, docs/setup-dialogs.md):

  SelectPlayerNumDialog.ccbi        "how many players?"  three count cards, Back, Play
  SelectPlayerColorDialog.ccbi      "your colour"        four seat-coloured cards, Back, Play
  OnlineMultiSelectRoomDialog.ccbi  the rooms            gold, four rooms for 2 and for 4 players
                                                         (prices from data/RoomInfo.csv), Back
  LocalMultiChooseDialog.ccbi       local play           count tabs; two seatings, three colour
                                                         rows or four rows of name fields; Back, Play
  OnlineMultiSearchingLayer.ccbi    the online search    player card, opponent slots, countdown,
                                                         online count, radar, coins flying to the pot

Every dialog: the dimmer under tag 2, the panel under tag 1, and everything visible in
"popNode", a child of the panel, which the entry timelines animate (never the panel:
the dialog scales it to the screen once). Texts in "Fonts/Dirty Headline.ttf"; buttons
and names 28 pt or more.

Deterministic. Run with /usr/bin/python3 tools/layouts/setup_dialogs.py.
"""
import csv
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from armatures import dump  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CCB = os.path.join(ROOT, "assets", "ui", "ccb")
ROOMS_CSV = os.path.join(ROOT, "assets", "data", "RoomInfo.csv")

FONT = "Fonts/Dirty Headline.ttf"
INK = [96, 62, 36]           # body text on the cream panel
SOFT_INK = [150, 112, 78]
WHITE = [255, 255, 255]
TITLE_OUTLINE = {"width": 2, "color": [140, 40, 32]}
DARK_OUTLINE = {"width": 3, "color": [60, 40, 28]}
SEAT_DARK = [[163, 42, 33], [19, 118, 83], [176, 127, 5], [26, 60, 144]]
SEAT_NAMES = ["RED", "GREEN", "YELLOW", "BLUE"]
ROOM_NAMES = {1: "ROOKIE", 2: "PRO", 3: "MASTER", 4: "LEGEND"}
TIER_DARK = {1: [42, 122, 69], 2: [35, 89, 154], 3: [95, 46, 149], 4: [168, 95, 5]}


# ----------------------------------------------------------------------------- building blocks
def node(cls, name=None, **kw):
    n = {"class": cls}
    if name:
        n["name"] = name
    for k, v in kw.items():
        if v is not None:
            n[k] = v
    return n


def label(name, text, position, size, color=INK, outline=None, anchor=None, **kw):
    return node("Label", name, text=text, font=FONT, fontSize=size, textColor=color, outline=outline,
                anchor=anchor or [0.5, 0.5], position=position,
                hAlign="left" if anchor and anchor[0] == 0 else ("right" if anchor and anchor[0] == 1 else "center"),
                **kw)


def sprite(name, frame, position, scale=None, **kw):
    return node("Sprite", name, frame=frame, position=position, scale=scale, **kw)


def nine(name, frame, insets, size, position, **kw):
    return node("Scale9Sprite", name, frame=frame, insets=[insets] * 4 if isinstance(insets, int) else insets,
                preferredSize=size, anchor=[0.5, 0.5], position=position, **kw)


def button(name, position, size, normal, selector, disabled=None, title=None, font_size=36, title_color=WHITE,
           disabled_title=None, insets=36, tag=None, enabled=None, children=None, highlighted_title=None):
    states = {"normal": {"frame": normal}}
    if title is not None:
        states["normal"].update({"title": title, "titleColor": title_color, "font": FONT, "fontSize": font_size})
    states["highlighted"] = {"frame": normal}
    if highlighted_title:
        states["highlighted"]["titleColor"] = highlighted_title
    if disabled:
        states["disabled"] = {"frame": disabled}
        if disabled_title:
            states["disabled"]["titleColor"] = disabled_title
    return node("ControlButton", name, tag=tag, anchor=[0.5, 0.5], position=position, preferredSize=size,
                insets=[insets] * 4, states=states, enabled=enabled,
                handlers=[{"event": "upInside", "selector": selector}], children=children)


def text_button(name, text, position, colour, selector, size=(250, 100)):
    frame = {"green": "Button_Green.png", "orange": "Button_Orange.png"}[colour]
    pressed = {"green": [232, 240, 232], "orange": [250, 236, 224]}[colour]
    b = button(name, position, list(size), frame, selector, disabled="Button_Gray.png", title=text, font_size=38,
               highlighted_title=pressed)
    return b


def keys(*pairs, ease=None):
    out = []
    for i, (t, v) in enumerate(pairs):
        k = {"time": round(t, 3), "value": v}
        if ease and i < len(pairs) - 1:
            k["ease"] = ease
        out.append(k)
    return out


def attach(tree, per_node, timeline):
    """Adds timeline keyframes to the nodes named in `per_node`; every name must exist."""
    found = set()

    def walk(n):
        if n.get("name") in per_node:
            n.setdefault("keyframes", {})[timeline] = per_node[n["name"]]
            found.add(n["name"])
        for c in n.get("children", []):
            walk(c)
    walk(tree)
    missing = set(per_node) - found
    if missing:
        raise SystemExit(f"setup_dialogs: timeline {timeline} names missing nodes {sorted(missing)}")


def pop_in(delay=0.0, length=0.35):
    """Scale from 0.3 with an overshoot and a quick fade: the dialog's entry."""
    return {"scale": keys((delay, [0.3, 0.3]), (delay + length, [1, 1]), ease="backOut"),
            "opacity": keys((delay, 0), (delay + 0.15, 255))}


def pop_item(delay, length=0.3):
    """A card popping up from nothing after `delay`."""
    return {"scale": keys((0, [0, 0]), (delay, [0, 0]), (delay + length, [1, 1]), ease="backOut")}


def slide_in(position, dx, delay, length=0.35):
    x, y = position
    return {"position": keys((0, [x + dx, y]), (delay, [x + dx, y]), (delay + length, [x, y]), ease="backOut")}


def dimmer_fade(opacity=160, length=0.25):
    return {"opacity": keys((0, 0), (length, opacity))}


def dialog(custom_class, w, h, title, content, ribbon_w=460):
    """Dimmer (tag 2) and panel (tag 1) holding popNode: background, ribbon, title, content."""
    pop_children = [
        nine("panelBg", "Dialog_Panel.png", 48, [w, h], [w / 2, h / 2]),
        node("Scale9Sprite", "ribbon", frame="Dialog_Ribbon.png", insets=[64, 64, 20, 20], preferredSize=[ribbon_w, 84],
             anchor=[0.5, 0.5], position=[w / 2, h - 8]),
        label("titleLabel", title, [w / 2, h - 2], 38, WHITE, TITLE_OUTLINE),
    ] + content
    return node("Layer", customClass=custom_class, children=[
        node("LayerColor", "dimmer", tag=2, anchor=[0.5, 0.5], color=[24, 18, 36], opacity=160),
        node("Node", "panel", tag=1, position=[50, 50], positionUnit="percent", size=[w, h], anchor=[0.5, 0.5],
             children=[node("Node", "popNode", position=[w / 2, h / 2], size=[w, h], anchor=[0.5, 0.5],
                            children=pop_children)]),
    ])


def write(name, root, timelines):
    doc = {"version": 1, "root": root, "timelines": timelines}
    text = dump(doc) + "\n"
    path = os.path.join(CCB, name)
    os.makedirs(CCB, exist_ok=True)
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    print(f"{os.path.relpath(path, ROOT)}: {len(text)} bytes")


# ----------------------------------------------------------------------------- number dialog
def number_dialog():
    w, h = 640, 640
    xs = {2: 130, 3: 320, 4: 510}
    y = 350
    content = [label("questionLabel", "How many players?", [w / 2, 536], 34, INK)]
    for k, n in enumerate((2, 3, 4), start=1):
        card = button(f"select{n}PlayersControl", [0, 0], [176, 240], "Setup_Card.png", "onSelectPlayers",
                      disabled="Setup_Card_Chosen.png", insets=40, tag=n, enabled=(n != 2), children=[
                          sprite("playersIcon", f"Setup_Players_{n}.png", [88, 156]),
                          label("countLabel", str(n), [88, 60], 64, INK, {"width": 3, "color": [255, 255, 255]}),
                      ])
        content.append(node("Node", f"choice{n}Node", position=[xs[n], y], children=[
            card,
            sprite(f"checkedIcon{k}Sprite", "Setup_Tick.png", [66, 100], visible=(n == 2)),
        ]))
    content += [text_button("backControl", "BACK", [180, 92], "orange", "onBack"),
                text_button("playControl", "PLAY", [460, 92], "green", "onPlay")]
    root = dialog("SelectPlayerNumDialog", w, h, "PLAYERS", content)
    per = {"dimmer": dimmer_fade(), "popNode": pop_in()}
    for k, n in enumerate((2, 3, 4)):
        per[f"choice{n}Node"] = pop_item(0.16 + 0.07 * k)
    attach(root, per, "TlSelectPlayersAIIn")
    write("SelectPlayerNumDialog.ccbi", root, [{"name": "TlSelectPlayersAIIn", "duration": 0.6, "autoPlay": False}])


# ----------------------------------------------------------------------------- colour dialog
def colour_dialog():
    w, h = 640, 780
    at = {0: [198, 528], 1: [442, 528], 2: [198, 292], 3: [442, 292]}
    content = [label("questionLabel", "Pick your pawns", [w / 2, 680], 34, INK)]
    for ci in range(4):
        card = button(f"selectColor{ci}Control", [0, 0], [214, 214], f"Setup_ColorCard_{ci}.png", "onSelectColor",
                      disabled=f"Setup_ColorCard_{ci}_Chosen.png", insets=40, tag=ci + 1, enabled=(ci != 0),
                      children=[
                          sprite("token", f"Setup_Token_{ci}.png", [107, 124]),
                          label("colorLabel", SEAT_NAMES[ci], [107, 34], 30, SEAT_DARK[ci],
                                {"width": 2, "color": [255, 255, 255]}),
                      ])
        content.append(node("Node", f"color{ci}Node", position=at[ci], children=[
            card,
            sprite(f"colorCheckedIcon{ci}Sprite", "Setup_Tick.png", [82, 82], visible=(ci == 0)),
        ]))
    content += [text_button("backControl", "BACK", [180, 92], "orange", "onBack"),
                text_button("playControl", "PLAY", [460, 92], "green", "onPlay")]
    root = dialog("SelectPlayerColorDialog", w, h, "YOUR COLOR", content)
    per = {"dimmer": dimmer_fade(), "popNode": pop_in()}
    for ci in range(4):
        per[f"color{ci}Node"] = pop_item(0.16 + 0.06 * ci)
    attach(root, per, "TlSelectColorIn")
    write("SelectPlayerColorDialog.ccbi", root, [{"name": "TlSelectColorIn", "duration": 0.6, "autoPlay": True}])


# ----------------------------------------------------------------------------- room dialog
def read_rooms():
    with open(ROOMS_CSV, encoding="utf-8") as f:
        rows = list(csv.DictReader(f, delimiter=";"))
    rooms = {}
    for r in rows:
        rooms[(int(r["playerCount"]), int(r["index"]))] = (int(r["cost"]), int(r["add"]))
    return rooms


def grouped(n):
    return f"{n:,}"


ROOM_YS = {1: 716, 2: 570, 3: 424, 4: 278}


def room_node(count, level, cost, prize):
    kids = [
        sprite("coinsSprite", f"Room_Coins_{level}.png", [76, 66]),
        label("roomNameLabel", ROOM_NAMES[level], [168, 94], 34, TIER_DARK[level], anchor=[0, 0.5]),
        sprite("trophySprite", "Setup_Trophy.png", [186, 48]),
        label("prizeLabel", f"WIN {grouped(prize)}", [212, 46], 28, SOFT_INK, anchor=[0, 0.5]),
        sprite("feePill", "Room_FeePill.png", [464, 70]),
        sprite("feeCoin", "Icon_Coin.png", [410, 72]),
        label("feeLabel", grouped(cost), [484, 72], 34, WHITE, {"width": 3, "color": [40, 110, 50]}),
    ]
    b = button(f"room{count}P{level}Control", [0, 0], [560, 136], f"Room_Card_{level}.png", "onOnlineRoom",
               insets=0, children=kids)
    return node("Node", f"room{count}P{level}Node", tag=level, position=[330, ROOM_YS[level]], children=[b])


def room_dialog():
    w, h = 660, 1010
    rooms = read_rooms()
    content = [
        nine("goldBar", "Setup_GoldBar.png", [28, 28, 20, 20], [280, 60], [w / 2, 902]),
        sprite("goldCoin", "Icon_Coin.png", [w / 2 - 112, 904], scale=1.25),
        label("playerCoinCountLabel", "0", [w / 2 + 14, 902], 36, WHITE, DARK_OUTLINE),
    ]
    for count in (2, 4):
        group = [label(f"rooms{count}PLabel", f"{count} PLAYERS", [w / 2, 826], 30, SOFT_INK)]
        for level in range(1, 5):
            cost, prize = rooms[(count, level)]
            group.append(room_node(count, level, cost, prize))
        content.append(node("Node", f"rooms{count}PNode", visible=False, children=group))
    content.append(text_button("backControl", "BACK", [w / 2, 94], "orange", "onBack", size=(280, 100)))
    root = dialog("OnlineMultiSelectRoomDialog", w, h, "CHOOSE A ROOM", content, ribbon_w=520)
    timelines = []
    for count, name in ((2, "TlSelectRoom2PIn"), (4, "TlSelectRoom4pIn")):
        other = 4 if count == 2 else 2
        per = {"dimmer": dimmer_fade(), "popNode": pop_in(),
               f"rooms{count}PNode": {"visible": keys((0, True))},
               f"rooms{other}PNode": {"visible": keys((0, False))}}
        for level in range(1, 5):
            per[f"room{count}P{level}Node"] = slide_in([330, ROOM_YS[level]], 720, 0.18 + 0.07 * (level - 1))
        attach(root, per, name)
        timelines.append({"name": name, "duration": 0.75, "autoPlay": False})
    write("OnlineMultiSelectRoomDialog.ccbi", root, timelines)


# ----------------------------------------------------------------------------- local multiplayer dialog
def name_row(name_node, position, width):
    """A name field: the warm frame and, on it, the host node the dialog puts its box in."""
    x, y = position
    return [nine(f"{name_node}Field", "Setup_NameField.png", 24, [width + 18, 74], [x, y]),
            node("Node", name_node, size=[width, 56], anchor=[0.5, 0.5], position=[x, y])]


def seating(s, x, y):
    colours = (0, 2) if s == 1 else (1, 3)
    w, h = 300, 540
    card = button(f"choice2_{s}Control", [w / 2, h / 2], [w, h], "Setup_Card.png", "onChoice2p",
                  disabled="Setup_Card_Chosen.png", insets=40, enabled=(s != 1), children=[
                      sprite("seatingBoard", f"Setup_Seating_{s}.png", [w / 2, 388], scale=1.12),
                      label("seatingLabel", f"{SEAT_NAMES[colours[0]]} & {SEAT_NAMES[colours[1]]}", [w / 2, 268],
                            26, SOFT_INK),
                      node("Sprite", None, tag=1, frame="Setup_Tick.png", position=[w - 30, h - 30],
                           visible=(s == 1)),
                  ])
    kids = [card]
    for k, ci in enumerate(colours):
        box = (s - 1) * 2 + k + 1
        ry = 184 - k * 92
        kids.append(sprite(f"seat{box}Token", f"Setup_Token_{ci}.png", [48, ry + 4], scale=0.46))
        kids += name_row(f"Player2_{box}NameNode", [168, ry], 176)
    kids.append(nine(f"chooseCover2_{s}Sprite", "Setup_Veil.png", 24, [w + 4, h + 4], [w / 2, h / 2 + 3],
                     visible=(s != 1)))
    return node("Node", f"seating{s}Node", tag=s, size=[w, h], anchor=[0.5, 0.5], position=[x, y], children=kids)


def colour_row(row, y):
    kids = [label(f"Player3_{row}NameLabel", f"P{row}", [66, y], 32, INK)]
    kids += name_row(f"Player3_{row}NameNode", [206, y], 190)
    dots = []
    for ci in range(4):
        dots.append(button(f"row{row}Color{ci}Control", [370 + 74 * ci, 0], [76, 76], f"Setup_ColorDot_{ci}.png",
                           "onChoice3p", disabled=f"Setup_ColorDot_{ci}_Chosen.png", insets=0, tag=ci + 1,
                           enabled=(ci != row - 1), children=[
                               node("Sprite", None, tag=1, frame="Setup_TickSmall.png", position=[64, 64],
                                    visible=(ci == row - 1)),
                           ]))
    kids.append(node("Node", f"choice3_{row}Node", tag=row, position=[0, y], children=dots))
    return node("Node", f"row3_{row}Node", children=[nine(f"row3_{row}Back", "Setup_Card.png", 40, [620, 118],
                                                          [340, y - 2])] + kids)


def four_row(row, y):
    ci = row - 1
    kids = [nine(f"row4_{row}Back", "Setup_Card.png", 40, [620, 104], [340, y - 2]),
            sprite(f"row4_{row}Token", f"Setup_Token_{ci}.png", [82, y + 4], scale=0.5),
            label(f"Player4_{row}NameLabel", f"P{row}", [140, y], 32, SEAT_DARK[ci])]
    kids += name_row(f"Player4_{row}NameNode", [380, y], 330)
    return node("Node", f"row4_{row}Node", children=kids)


def local_dialog():
    w, h = 680, 1000
    content = []
    for k, n in enumerate((2, 3, 4), start=1):
        content.append(button(f"chooseCountControl{k}", [130 + 210 * (k - 1), 872], [200, 86], "Setup_Tab.png",
                              "onChoosePlayers", disabled="Setup_Tab_Chosen.png", title=f"{n} PLAYERS",
                              font_size=30, title_color=[120, 80, 50], disabled_title=WHITE, insets=36, tag=n,
                              enabled=(n != 2)))
    content.append(node("Node", "twoPlayersNode", children=[
        label("twoHintLabel", "Choose your seats", [w / 2, 786], 30, SOFT_INK),
        seating(1, 180, 478), seating(2, 500, 478)]))
    content.append(node("Node", "threePlayersNode", visible=False, children=[
        label("threeHintLabel", "Tap a colour to take it", [w / 2, 786], 30, SOFT_INK),
        colour_row(1, 674), colour_row(2, 520), colour_row(3, 366)]))
    content.append(node("Node", "fourPlayersNode", visible=False, children=[
        label("fourHintLabel", "Type your names", [w / 2, 786], 30, SOFT_INK),
        four_row(1, 688), four_row(2, 548), four_row(3, 408), four_row(4, 268)]))
    content += [text_button("backControl", "BACK", [190, 92], "orange", "onBack"),
                text_button("playControl", "PLAY", [490, 92], "green", "onPlay")]
    root = dialog("LocalMultiChooseDialog", w, h, "LOCAL PLAY", content)

    def show(count):
        return {"twoPlayersNode": {"visible": keys((0, count == 2))},
                "threePlayersNode": {"visible": keys((0, count == 3))},
                "fourPlayersNode": {"visible": keys((0, count == 4))}}

    timelines = []
    per = dict(show(2), dimmer=dimmer_fade(), popNode=pop_in())
    per["seating1Node"] = pop_item(0.18)
    per["seating2Node"] = pop_item(0.26)
    attach(root, per, "Tl2PlayersIn")
    timelines.append({"name": "Tl2PlayersIn", "duration": 0.6, "autoPlay": True})
    per = show(2)
    per["seating1Node"] = pop_item(0.0, 0.25)
    per["seating2Node"] = pop_item(0.06, 0.25)
    attach(root, per, "Tl2PlayersNormal")
    timelines.append({"name": "Tl2PlayersNormal", "duration": 0.35, "autoPlay": False})
    per = show(3)
    for r in (1, 2, 3):
        per[f"row3_{r}Node"] = slide_in([0, 0], 700, 0.05 * (r - 1), 0.3)
    attach(root, per, "Tl3PlayersNormal")
    timelines.append({"name": "Tl3PlayersNormal", "duration": 0.45, "autoPlay": False})
    per = show(4)
    for r in (1, 2, 3, 4):
        per[f"row4_{r}Node"] = slide_in([0, 0], 700, 0.05 * (r - 1), 0.3)
    attach(root, per, "Tl4PlayersNormal")
    timelines.append({"name": "Tl4PlayersNormal", "duration": 0.5, "autoPlay": False})
    write("LocalMultiChooseDialog.ccbi", root, timelines)


# ----------------------------------------------------------------------------- online search
PLAYER_AT = [360, 330]
VS_AT = [360, 600]
POT_AT = [360, 600]
# Opponent slot centres: two players (and Snakes and Ladders) face each other; four
# players see three opponents in a row.
SLOTS_2P = {1: [360, 870]}
SLOTS_4P = {1: [140, 870], 2: [360, 900], 3: [580, 870]}
HIDDEN = [360, -400]
TWO_SLOT_SCALE = 1.2  # the one opponent of a two-player match shows as large as the player


def avatar_card(prefix, head_name, flag_name, name_label, default_head, default_name, scale, roll=None):
    """Slot frame, avatar, flag and a name plate; `roll` adds the spinning arcs node."""
    kids = []
    if roll:
        kids.append(node("Node", roll, children=[sprite(f"{prefix}Spin", "Search_SlotSpin.png", [0, 0], scale=scale)]))
    kids += [
        sprite(head_name, default_head, [0, 2], scale=1.3 * scale),
        sprite(f"{prefix}Frame", "Search_Slot.png", [0, 0], scale=scale),
        sprite(flag_name, "Search_FlagUnknown.png", [52 * scale, -50 * scale], scale=1.1),
        nine(f"{prefix}Plate", "Search_NamePlate.png", [28, 28, 20, 20], [200, 56], [0, -118 * scale]),
        label(name_label, default_name, [0, -118 * scale], 30, WHITE, DARK_OUTLINE),
    ]
    return kids


def search_layer():
    w, h = 720, 1280
    bg = node("Node", "bgNode", size=[w, h], anchor=[0.5, 0.5], position=[w / 2, h / 2], children=[
        sprite("bgSprite", "Search_BG.jpg", [w / 2, h / 2]),
        node("Node", "radarNode", position=[w / 2, h * 0.53], children=[sprite("radarSprite", "Search_Radar.png", [0, 0],
                                                                                scale=1.6)]),
    ])
    middle_kids = [
        label("searchTitleLabel", "FINDING PLAYERS", [w / 2, 1180], 44, WHITE, DARK_OUTLINE),
        label("ludoLabel", "LUDO", [w / 2, 1126], 30, [255, 214, 110], visible=False),
        label("snakeLabel", "SNAKES & LADDERS", [w / 2, 1126], 30, [150, 240, 160], visible=False),
        nine("onlinePill", "Search_Pill.png", [28, 28, 20, 20], [330, 56], [200, 1060]),
        sprite("onlineDot", "Search_OnlineDot.png", [56, 1060]),
        label("totalPlayerNumLabel", "1000", [148, 1060], 30, [140, 255, 170], DARK_OUTLINE, anchor=[1, 0.5]),
        label("onlineLabel", "online", [158, 1058], 28, WHITE, anchor=[0, 0.5]),
        nine("timerPill", "Search_Pill.png", [28, 28, 20, 20], [190, 56], [594, 1060]),
        sprite("clockSprite", "Search_Clock.png", [530, 1062]),
        label("matchCountDownLabel", "01:00", [610, 1060], 32, WHITE, DARK_OUTLINE),
    ]
    for k in (1, 2, 3):
        middle_kids.append(node("Node", f"enemy{k}Node", position=SLOTS_4P[k], children=avatar_card(
            f"enemy{k}", f"enemy{k}HeadSprite", f"enemy{k}NationFlagSprite", f"enemy{k}NameLabel",
            "Search_Unknown.png", "???", 0.82, roll=f"enemy{k}HeadRollNode")))
    middle_kids += [
        node("Node", "vsNode", position=VS_AT, children=[
            sprite("vsBurst", "Search_VS.png", [0, 0]),
            label("vsLabel", "VS", [0, 2], 46, WHITE, {"width": 4, "color": [120, 30, 10]})]),
        node("Node", "potNode", position=POT_AT, visible=False, children=[
            sprite("potGlow", "Search_Glow.png", [0, 10], scale=1.2),
            sprite("potSprite", "Search_Pot.png", [0, 0])]),
        label("matchFoundLabel", "MATCH FOUND!", [w / 2, 1170], 50, [255, 226, 110],
              {"width": 4, "color": [120, 60, 10]}, visible=False),
        node("Node", "playerNode", position=PLAYER_AT, children=avatar_card(
            "player", "playerHeadSprite", "playerNationFlagSprite", "playerNameLabel",
            "AvatarHead_Default.png", "YOU", 1.0)),
        label("hintLabel", "Looking for opponents near you...", [w / 2, 130], 28, [205, 200, 255]),
    ]
    coins = [sprite(f"coin{i}Sprite", "Icon_Coin.png", HIDDEN, visible=False) for i in range(1, 9)]
    middle_kids.append(node("Node", "coinsNode", children=coins))
    middle = node("Node", "middleNode", size=[w, h], anchor=[0.5, 0.5], position=[w / 2, h / 2], children=middle_kids)
    root = node("Layer", customClass="OnlineMultiSearchingLayer", children=[bg, middle])

    timelines = []
    period = 1.2
    for name, slots, game in (("TlLudo2PSearchingNormal", SLOTS_2P, "ludo"),
                              ("TlLudo4PSearchingNormal", SLOTS_4P, "ludo"),
                              ("TlSnakeSearchingNormal", SLOTS_2P, "snake")):
        per = {"radarSprite": {"rotation": keys((0, 0), (period, 360))},
               "ludoLabel": {"visible": keys((0, game == "ludo"))},
               "snakeLabel": {"visible": keys((0, game == "snake"))},
               "onlineDot": {"opacity": keys((0, 255), (period / 2, 90), (period, 255), ease="sineInOut")},
               "searchTitleLabel": {"scale": keys((0, 1), (period / 2, 1.05), (period, 1), ease="sineInOut")}}
        for k in (1, 2, 3):
            shown = k in slots
            per[f"enemy{k}Node"] = {"visible": keys((0, shown)), "position": keys((0, slots.get(k, HIDDEN))),
                                    "scale": keys((0, TWO_SLOT_SCALE if len(slots) == 1 else 1))}
            per[f"enemy{k}Spin"] = {"rotation": keys((0, 0), (period, 360))}
        attach(root, per, name)
        timelines.append({"name": name, "duration": period, "autoPlay": False, "next": name})

    # The stakes: two coins leave every seat in play and fly into the pot, which swells.
    for name, slots in (("TlLudo2PCoinsIn", SLOTS_2P), ("TlLudo4PCoinsIn", SLOTS_4P), ("TlSnakeCoinsIn", SLOTS_2P)):
        starts = [PLAYER_AT] + [slots[k] for k in sorted(slots)]
        per = {"vsNode": {"scale": keys((0, 1), (0.2, 0), ease="backIn"), "visible": keys((0, True), (0.2, False))},
               "potNode": {"visible": keys((0, False), (0.15, True)),
                           "scale": keys((0, 0), (0.15, 0), (0.45, 1), (1.1, 1), (1.25, 1.18), (1.45, 1), ease="backOut")},
               "potGlow": {"rotation": keys((0, 0), (1.8, 90))},
               "matchFoundLabel": {"visible": keys((0, False), (1.15, True)),
                                   "scale": keys((0, 0), (1.15, 0), (1.45, 1), ease="backOut")},
               "searchTitleLabel": {"opacity": keys((0, 255), (0.3, 0))},
               "ludoLabel": {"opacity": keys((0, 255), (0.3, 0))},
               "snakeLabel": {"opacity": keys((0, 255), (0.3, 0))},
               "hintLabel": {"opacity": keys((0, 255), (0.3, 0))}}
        for k in (1, 2, 3):
            per[f"enemy{k}Spin"] = {"opacity": keys((0, 255), (0.3, 0))}
        for i in range(1, 9):
            seat = (i - 1) // 2
            if seat >= len(starts):
                per[f"coin{i}Sprite"] = {"visible": keys((0, False)), "position": keys((0, HIDDEN))}
                continue
            sx, sy = starts[seat]
            sx += -22 if i % 2 else 22
            t0 = 0.35 + 0.08 * (i - 1)
            per[f"coin{i}Sprite"] = {
                "visible": keys((0, False), (t0, True), (t0 + 0.55, False)),
                "position": keys((0, [sx, sy]), (t0, [sx, sy]), (t0 + 0.55, [POT_AT[0], POT_AT[1] + 30]), ease="sineIn"),
                "scale": keys((0, 1.2), (t0 + 0.25, 1.5), (t0 + 0.55, 0.8), ease="sineOut"),
            }
        attach(root, per, name)
        timelines.append({"name": name, "duration": 2.0, "autoPlay": False})
    write("OnlineMultiSearchingLayer.ccbi", root, timelines)


def main():
    number_dialog()
    colour_dialog()
    room_dialog()
    local_dialog()
    search_layer()
    return 0


if __name__ == "__main__":
    sys.exit(main())
