"""Writes the layouts of the match's own dialogs (docs/layout-format.md):

  ResumeDialog.ccbi        "Resume game?" after the splash when a match was cut off:
                           RESUME ("resumeButton", "onResume") / ABANDON
                           ("abandonButton", "onAbandon"), the game and whose turn it is
                           in "detailLabel".
  DiceHistoryDialog.ccbi   the dice history over the game screen: each seat's last
                           throws ("seat%dNameLabel", "seat%dThrowsLabel"), the count of
                           each value in this match ("count%dLabel" under a die face),
                           the entering bonus explained ("bonusLabel"); "closeButton"
                           ("onClose") or a tap outside the panel closes it.

Both keep their panel under tag 1 and their dimmer under tag 2, and their entry
timeline moves "popNode" inside the panel, never the panel itself, as every dialog.

Deterministic. Run with /usr/bin/python3 tools/layouts/match_dialogs.py.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menu_layouts import button, label, nine, node, sprite, with_keys, write  # noqa: E402

INK = [96, 62, 36]
SOFT_INK = [150, 112, 78]
TITLE_OUTLINE = {"width": 2, "color": [140, 40, 32]}


def dialog(custom_class, timeline, size, children, dimmer_opacity=160):
    w, h = size
    dimmer = with_keys({"class": "LayerColor", "name": "dimmer", "tag": 2, "anchor": [0.5, 0.5],
                        "color": [24, 18, 36], "opacity": dimmer_opacity}, timeline,
                       opacity=[(0, 0), (0.3, dimmer_opacity)])
    pop = with_keys(node("popNode", (w / 2, h / 2), (w, h), (0.5, 0.5), [
        nine("panelBg", "Dialog_Panel.png", (w / 2, h / 2), (w, h), 48),
        *children]), timeline, position=[(0, [w / 2, h + 560], "backOut"), (0.45, [w / 2, h / 2])],
        opacity=[(0, 0), (0.2, 255)])
    panel = node("panel", (50, 50), (w, h), (0.5, 0.5), [pop], tag=1, positionUnit="percent")
    return {"version": 1, "root": {"class": "Layer", "customClass": custom_class, "children": [dimmer, panel]},
            "timelines": [{"name": timeline, "duration": 0.45, "autoPlay": True}]}


def ribbon(title, w, h):
    return [nine("ribbon", "Dialog_Ribbon.png", (w / 2, h - 8), (460, 84), 20, insets=[64, 64, 20, 20]),
            label("titleLabel", title, (w / 2, h - 2), 36, outline=TITLE_OUTLINE)]


def text_button(name, selector, title, pos, frame):
    return button(name, selector, pos, (236, 96), frame=frame, disabled="Button_Gray.png", title=title)


def resume_dialog():
    w, h = 600, 440
    doc = dialog("ResumeDialog", "TlResumeIn", (w, h), [
        *ribbon("RESUME GAME?", w, h),
        label("messageLabel", "Your last match was cut off.", (w / 2, 300), 36, color=INK, hAlign="center"),
        label("detailLabel", "LUDO  \u00b7  YOUR TURN", (w / 2, 236), 28, color=SOFT_INK, hAlign="center"),
        text_button("abandonButton", "onAbandon", "ABANDON", (160, 100), "Button_Orange.png"),
        text_button("resumeButton", "onResume", "RESUME", (440, 100), "Button_Green.png"),
    ])
    write("ResumeDialog.ccbi", """
"Resume game?" over the main menu after the splash, when a match was cut off. "onResume"
rebuilds the game screen as it was; "onAbandon" books the match as a loss. "detailLabel"
names the game and whose turn it is. Tag 1 is the panel, tag 2 the dimmer; "TlResumeIn"
moves "popNode". Written by tools/layouts/match_dialogs.py.""", doc)


def history_dialog():
    w, h = 640, 720
    rows = []
    for seat in range(1, 5):
        y = 560 - (seat - 1) * 74
        rows.append(node(f"seat{seat}RowNode", (0, y), (w, 70), children=[
            nine(f"seat{seat}RowBg", "PlayerPanelCover.png", (w / 2, 0), (w - 64, 62), 24, opacity=60,
                 color=[120, 90, 60]),
            label(f"seat{seat}NameLabel", "PLAYER", (56, 0), 28, color=INK, anchor=(0, 0.5), hAlign="left"),
            label(f"seat{seat}ThrowsLabel", "-", (w - 56, 0), 30, color=INK, anchor=(1, 0.5), hAlign="right"),
        ]))
    counts = []
    for v in range(1, 7):
        x = 90 + (v - 1) * 92
        counts += [sprite(f"face{v}Sprite", f"History_Face_{v}.png", (x, 228)),
                   label(f"count{v}Label", "0", (x, 178), 30, color=INK, hAlign="center")]
    doc = dialog("DiceHistoryDialog", "TlHistoryIn", (w, h), [
        *ribbon("DICE HISTORY", w, h),
        button("closeButton", "onClose", (w - 34, h - 10), (72, 72), frame="Shop_Close.png", inset=0),
        label("lastLabel", "LAST THROWS", (w / 2, 622), 26, color=SOFT_INK, hAlign="center"),
        *rows,
        label("countsLabel", "THIS MATCH", (w / 2, 278), 26, color=SOFT_INK, hAlign="center"),
        *counts,
        label("bonusLabel", "A seat with no pawn on the track gets its entering value more often after every miss.",
              (w / 2, 86), 24, color=SOFT_INK, hAlign="center", dimensions=[w - 90, 0]),
    ], dimmer_opacity=120)
    write("DiceHistoryDialog.ccbi", """
The dice history over the game screen: each seat's last throws, the count of each value
in this match and the entering bonus explained. "onClose" or a tap outside the panel
closes it; the match goes on beneath (its timers keep running). Tag 1 is the panel, tag 2
the dimmer; "TlHistoryIn" moves "popNode". Written by tools/layouts/match_dialogs.py.""", doc)


def main():
    resume_dialog()
    history_dialog()
    return 0


if __name__ == "__main__":
    sys.exit(main())
