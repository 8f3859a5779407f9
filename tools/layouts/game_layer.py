"""Writes the game screen's layout, assets/ui/ccb/GameLayer.ccbi (docs/layout-format.md).

One file holds both arrangements (docs/game-screen.md):

  four-player  panels 1..4 at the board's corners, matching the seats' bases (seat 1
               bottom-left, 2 bottom-right, 3 top-right, 4 top-left); each panel holds
               its seat's throw button ("throwControl%d", a dice tray) with its die
               ("diceCCB%d", the nested DiceCell.ccbi).
  two-player   panel 5 (seat 1) at the bottom beside the shared throw button and die
               ("throwPublicControl", "dicePublicCCB"), panel 6 (seat 3) at the top.

Seat groups "playerController%dNode" hold what belongs to a seat (group 1 also panel 5
and the shared controls, group 3 also panel 6). The bottom groups sit in "bottomEdgeNode"
and the top groups with the quit button in "topEdgeNode"; the screen moves these two
towards the screen's edges on screens taller than the design. The timelines
"TlLudo2Players", "TlLudo4Players", "TlSnake2Players" and "TlSnake4Players" show the
arrangement's panels, place them for the board of the game and play a short entrance.

Deterministic. Run with /usr/bin/python3 tools/layouts/game_layer.py.
"""
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from armatures import dump  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "ui", "ccb", "GameLayer.ccbi")

W, H = 720, 1280
FONT_SIZE = 26                      # names: at least 24 pt, outlined
TWO_FONT_SIZE = 32                  # the two-player panels have room for more
NAME_COLOR = [255, 255, 255]
NAME_OUTLINE = {"width": 3, "color": [74, 52, 38]}

# Boards (design points; the board layouts have their origin at the bottom-left).
LUDO_BOARD_AT = [15, 295]           # 690 x 690, centred
SNAKE_BOARD_AT = [50, 311]          # 660 x 660 at 0.94, with the start strip below and the goal above
SNAKE_BOARD_SCALE = 0.94

# Panels.
FOUR = {"size": [340, 150], "avatar": 92, "tray_scale": 0.8, "die_scale": 0.68, "glow_scale": 0.56}
TWO = {"size": [420, 150], "avatar": 96}
PUBLIC_TRAY_SCALE, PUBLIC_DIE_SCALE, PUBLIC_GLOW_SCALE = 1.2, 1.0, 0.9
# Panel centres per game: (Ludo, Snakes and Ladders).
PANEL_AT = {
    1: ([184, 210], [184, 132]),
    2: ([536, 210], [536, 132]),
    3: ([536, 1070], [536, 1106]),
    4: ([184, 1070], [184, 1106]),
    5: ([232, 210], [232, 132]),
    6: ([488, 1070], [488, 1106]),
}
PUBLIC_THROW_AT = ([592, 210], [592, 132])
BACK_AT = [60, 1222]
HISTORY_AT = [660, 1222]             # the dice history button, opposite the quit button
ENTRANCE = 0.45                      # seconds


def node(cls, name=None, **kw):
    n = {"class": cls}
    if name:
        n["name"] = name
    n.update(kw)
    return n


def label(name, text, position, anchor, size=FONT_SIZE):
    return node("Label", name, text=text, fontSize=size, color=NAME_COLOR, outline=NAME_OUTLINE,
                position=position, anchor=anchor, hAlign="left" if anchor[0] == 0 else "right")


def tray_button(name, scale):
    look = {"normal": {"frame": "Button_DiceTray.png"}, "highlighted": {"frame": "Button_DiceTray_Pressed.png"},
            "disabled": {"frame": "Button_DiceTray_Disabled.png"}}
    return node("ControlButton", name, states=look, preferredSize=[124, 124], insets=[0, 0, 0, 0],
                handlers=[{"event": "upInside", "selector": "onStart"}], enabled=False, scale=scale,
                anchor=[0.5, 0.5])


def throw_cluster(button, dice, glow, at, tray_scale, die_scale, glow_scale):
    """Glow, tray button and the die resting in the tray's well, centred on `at`."""
    x, y = at
    well = 4 * tray_scale  # the well sits a little above the tray's centre
    return [
        node("Node", f"{glow}Holder", position=[x, y], scale=glow_scale,
             children=[node("Sprite", glow, frame="Throw_Glow.png", visible=False)]),
        dict(tray_button(button, tray_scale), position=[x, y]),
        node("File", dice, file="DiceCell.ccbi", position=[x, y + well], scale=die_scale),
    ]


def panel(index, size, avatar_px, avatar_right, extra=()):
    """One seat panel: background, highlight, avatar with ring and cover, name, flag, panel cover."""
    w, h = size
    ax = w - 58 if avatar_right else 58
    ay = 80
    name_x = w - 112 if avatar_right else 112
    flag_x = name_x - 24 if avatar_right else name_x + 24
    s = avatar_px / 96
    children = []
    if index <= 4:
        children.append(node("Scale9Sprite", f"bottomSprite{index}", frame="PlayerPanelCover.png",
                             insets=[32, 32, 32, 32], size=[w - 4, h - 4], position=[w / 2, h / 2 - 7],
                             opacity=90, color=[40, 24, 10]))
    children += [
        node("Scale9Sprite", f"headPanelPlayer{index}Sprite", frame="PlayerHeadPanel_0_1.png",
             insets=[32, 32, 32, 32], size=[w, h], position=[w / 2, h / 2]),
        node("Sprite", f"playerHead{index}Sprite", frame="AvatarHead_Default.png", position=[ax, ay], scale=s),
        node("Scale9Sprite", f"headCoverPlayer{index}Sprite", frame="PlayerHeadCover.png",
             insets=[0, 0, 0, 0], size=[96, 96], position=[ax, ay], scale=s),
        node("Sprite", f"timeLimitedCover{index}Sprite", frame="TimeLimitedRing.png", position=[ax, ay], scale=s,
             visible=False, z=2),
        label(f"playerName{index}Label", "PLAYER", [name_x, 118], [1, 0.5] if avatar_right else [0, 0.5],
              FONT_SIZE if index <= 4 else TWO_FONT_SIZE),
        node("Sprite", f"player{index}NationFlagSprite", frame="nation_1.png", position=[flag_x, 76],
             visible=False),
    ]
    children += list(extra)
    children += [
        node("Scale9Sprite", f"panelCoverPlayer{index}Sprite", frame="PlayerPanelCover.png",
             insets=[32, 32, 32, 32], size=[w, h], position=[w / 2, h / 2], z=5),
        node("Scale9Sprite", f"headPanelPlayer{index}HLSprite", frame="PlayerHeadPanel_0_2.png",
             insets=[32, 32, 32, 32], size=[w + 12, h + 12], position=[w / 2, h / 2], visible=False, z=6),
    ]
    return node("Node", f"panel{index}Node", size=size, anchor=[0.5, 0.5], position=PANEL_AT[index][0],
                children=children)


def four_panel(seat):
    w, h = FOUR["size"]
    right = seat in (2, 3)  # avatars towards the screen's edges, trays towards its middle
    tray_x = 64 if right else w - 64
    extra = throw_cluster(f"throwControl{seat}", f"diceCCB{seat}", f"throwGlow{seat}Sprite", [tray_x, 56],
                          FOUR["tray_scale"], FOUR["die_scale"], FOUR["glow_scale"])
    return panel(seat, FOUR["size"], FOUR["avatar"], right, extra)


def root():
    bottom = node("Node", "bottomEdgeNode", children=[
        node("Node", "playerController1Node", children=[
            four_panel(1),
            panel(5, TWO["size"], TWO["avatar"], False),
            node("Node", "publicThrowNode", size=[160, 160], anchor=[0.5, 0.5], position=PUBLIC_THROW_AT[0],
                 children=throw_cluster("throwPublicControl", "dicePublicCCB", "throwPublicGlowSprite", [80, 80],
                                        PUBLIC_TRAY_SCALE, PUBLIC_DIE_SCALE, PUBLIC_GLOW_SCALE)),
        ]),
        node("Node", "playerController2Node", children=[four_panel(2)]),
    ])
    back_look = {"normal": {"frame": "Button_Back.png"}}
    top = node("Node", "topEdgeNode", children=[
        node("Node", "playerController3Node", children=[four_panel(3), panel(6, TWO["size"], TWO["avatar"], True)]),
        node("Node", "playerController4Node", children=[four_panel(4)]),
        node("ControlButton", "backControl", states=back_look, preferredSize=[80, 80], insets=[0, 0, 0, 0],
             anchor=[0.5, 0.5], position=BACK_AT, handlers=[{"event": "upInside", "selector": "onQuit"}]),
        node("ControlButton", "diceHistoryControl", states={"normal": {"frame": "Button_DiceHistory.png"}},
             preferredSize=[80, 80], insets=[0, 0, 0, 0], anchor=[0.5, 0.5], position=HISTORY_AT,
             handlers=[{"event": "upInside", "selector": "onDiceHistory"}]),
    ])
    snake = node("Node", "snakeGameCellNode", position=SNAKE_BOARD_AT, scale=SNAKE_BOARD_SCALE, visible=False,
                 children=[node("Scale9Sprite", "snakeBottomTankSprite", frame="LadderSnake_DarkTank_1.png",
                                insets=[24, 24, 24, 24], size=[700, 700], position=[330, 330], z=-1)])
    ludo = node("Node", "ludoGameCellNode", position=LUDO_BOARD_AT, visible=False)
    middle = node("Node", "middleNode", size=[W, H], anchor=[0.5, 0.5], position=[W / 2, H / 2],
                  children=[snake, ludo, bottom, top])
    return node("Layer", customClass="GameLayer", children=[
        node("Sprite", "bgSprite", file="ui/Main/GameBG_1.jpg", position=[50, 50], positionUnit="percent"),
        middle,
        # The dimmer's colour and opacity must not reach the kick drawn on it.
        node("LayerColor", "armatureLayer", color=[24, 18, 44], opacity=80, size=[W, H], visible=False, z=50,
             cascadeOpacity=False, cascadeColor=False),
        node("Label", "numLabel", text="", fontSize=24, position=[W / 2, H / 2], visible=False),
    ])


# ----------------------------------------------------------------------------- timelines
def keys(*pairs, ease=None):
    out = []
    for i, (t, v) in enumerate(pairs):
        k = {"time": round(t, 3), "value": v}
        if ease and i < len(pairs) - 1:
            k["ease"] = ease
        out.append(k)
    return out


def entrance(at, delay, from_below):
    """Slides a panel in from its screen edge and settles it with a little overshoot."""
    x, y = at
    start = [x, y - 150] if from_below else [x, y + 150]
    return {
        "position": keys((0, start), (delay, start), (delay + 0.3, [x, y]), ease="backOut"),
        "opacity": keys((0, 0), (delay, 0), (delay + 0.15, 255)),
    }


def timeline(name, game, two):
    g = 0 if game == "ludo" else 1
    frames = {}
    shown = {5, 6} if two else {1, 2, 3, 4}
    for i in range(1, 7):
        k = {"visible": keys((0, i in shown))}
        if i in shown:
            delay = {1: 0.05, 2: 0.1, 3: 0.1, 4: 0.05, 5: 0.05, 6: 0.1}[i]
            k.update(entrance(PANEL_AT[i][g], delay, i in (1, 2, 5)))
        frames[f"panel{i}Node"] = k
    pub = {"visible": keys((0, two))}
    if two:
        x, y = PUBLIC_THROW_AT[g]
        pub["position"] = keys((0, [x, y]))
        pub["scale"] = keys((0, 0), (0.2, 0), (0.5, 1), ease="backOut")
    frames["publicThrowNode"] = pub
    board = "ludoGameCellNode" if game == "ludo" else "snakeGameCellNode"
    s = 1.0 if game == "ludo" else SNAKE_BOARD_SCALE
    frames[board] = {"scale": keys((0, round(s * 0.92, 4)), (0.35, s), ease="sineOut"),
                     "opacity": keys((0, 0), (0.25, 255))}
    return {"name": name, "duration": ENTRANCE + 0.15, "autoPlay": False}, frames


def attach(tree, per_node, tl_name):
    def walk(n):
        if n.get("name") in per_node:
            n.setdefault("keyframes", {})[tl_name] = per_node[n["name"]]
        for c in n.get("children", []):
            walk(c)
    walk(tree)


def main():
    tree = root()
    timelines = []
    for name, game, two in (("TlLudo2Players", "ludo", True), ("TlLudo4Players", "ludo", False),
                            ("TlSnake2Players", "snake", True), ("TlSnake4Players", "snake", False)):
        tl, frames = timeline(name, game, two)
        attach(tree, frames, name)
        timelines.append(tl)
    doc = {"version": 1, "root": tree, "timelines": timelines}
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    text = dump(doc) + "\n"
    with open(OUT, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    print(f"{os.path.relpath(OUT, ROOT)}: {len(text)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
