"""Writes the layouts of the result dialog and the theme shop, and the result
dialog's particle files (docs/layout-format.md, docs/particles.md):

  assets/ui/ccb/WinAndLoseDialog.ccbi     class "WinAndLoseDialog"; timelines "TlWinIn",
                                          "TlWinNativeIn" (a local match: no reward row),
                                          "TlLoseIn", and the loops they chain to
  assets/ui/ccb/ThemesDialog.ccbi         class "ThemesDialog" (the shop); entrance "TlThemesIn"
  assets/ui/ccb/ThemePlaygroundCell.ccbi  class "ThemePlaygroundCell" (one theme page)
  assets/ui/ccb/ThemeBallCell.ccbi        class "ThemeBallCell" (one pawn-skin page)
  assets/particles/Result*.json           the four particle systems of a win

Both dialogs keep the dialog rules: tag 1 is the panel (scaled once to fit the screen),
tag 2 the dimmer (scaled to cover it), and timelines animate "popNode" inside the panel,
never the panel. The shop's entrance only moves popNode, so the pagers' clipping (the
panel's scale, applied once) stays right while it slides in.
Deterministic: same input, same bytes. Run with /usr/bin/python3 tools/layouts/result_shop_layouts.py."""
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from armatures import dump  # noqa: E402  (the shared compact JSON writer)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CCB = os.path.join(ROOT, "assets", "ui", "ccb")
PARTICLES = os.path.join(ROOT, "assets", "particles")
FONT = "Fonts/Dirty Headline.ttf"
W, H = 720, 1280

RIBBON_INSETS = [64, 64, 20, 20]  # the ribbons' folded ends stay, the band stretches
BROWN = [96, 62, 36]
BROWN_LIGHT = [150, 112, 78]
WHITE = [255, 255, 255]


# ----------------------------------------------------------------------------- helpers
def k(t, value, ease=None):
    key = {"time": round(t, 3), "value": value}
    if ease:
        key["ease"] = ease
    return key


def node(cls, name=None, pos=None, **extra):
    n = {"class": cls}
    if name:
        n["name"] = name
    if pos is not None:
        n["position"] = list(pos)
    for key, value in extra.items():
        if value is not None:
            n[key] = value
    return n


def label(name, text, size, pos, color=WHITE, outline=None, anchor=(0.5, 0.5), **extra):
    n = node("Label", name, pos, text=text, font=FONT, fontSize=size, textColor=list(color), anchor=list(anchor),
             hAlign="center", **extra)
    if outline:
        n["outline"] = {"width": outline[0], "color": list(outline[1])}
    return n


def sprite(name, frame, pos, **extra):
    return node("Sprite", name, pos, frame=frame, **extra)


def nine(name, frame, insets, size, pos, **extra):
    """`insets`: one number for all four sides, or [left, right, top, bottom]."""
    insets = list(insets) if isinstance(insets, (list, tuple)) else [insets] * 4
    return node("Scale9Sprite", name, pos, frame=frame, insets=insets, preferredSize=list(size),
                anchor=[0.5, 0.5], **extra)


def button(name, frame, title, size, pos, selector, insets=36, font_size=36, highlight=None, children=None,
           **extra):
    normal = {"frame": frame}
    if title:
        normal.update({"title": title, "titleColor": WHITE, "font": FONT, "fontSize": font_size})
    states = {"normal": normal, "highlighted": {"frame": frame}, "disabled": {"frame": "Button_Gray.png"}}
    if title:
        states["highlighted"]["titleColor"] = highlight or [236, 236, 236]
    b = node("ControlButton", name, pos, anchor=[0.5, 0.5], preferredSize=list(size), states=states,
             handlers=[{"event": "upInside", "selector": selector}], **extra)
    if insets:
        b["insets"] = [insets] * 4
    if children:
        b["children"] = children
    return b


def dialog_root(custom, dimmer_opacity, dimmer_keys, pop_children, panel_extra=None, pop_keys=None):
    dimmer = node("LayerColor", "dimmer", tag=2, anchor=[0.5, 0.5], color=[24, 18, 36], opacity=dimmer_opacity)
    if dimmer_keys:
        dimmer["keyframes"] = dimmer_keys
    pop = node("Node", "popNode", [W / 2, H / 2], size=[W, H], anchor=[0.5, 0.5], children=pop_children)
    if pop_keys:
        pop["keyframes"] = pop_keys
    panel = node("Node", "panel", [50, 50], tag=1, positionUnit="percent", size=[W, H], anchor=[0.5, 0.5],
                 children=(panel_extra or []) + [pop])
    return {"class": "Layer", "customClass": custom, "children": [dimmer, panel]}


def merge_keys(*groups):
    """Joins {node name: {timeline: properties}} maps."""
    out = {}
    for g in groups:
        for name, per_timeline in g.items():
            out.setdefault(name, {}).update(per_timeline)
    return out


# ----------------------------------------------------------------------------- result
TROPHY_Y = 930
RIBBON_Y = 752
CARD_Y, CARD_H = 478, 400
BUTTON_Y = 168
WIN_IN, NATIVE_IN, LOSE_IN = "TlWinIn", "TlWinNativeIn", "TlLoseIn"
WIN_LOOP, LOSE_LOOP = "TlWinLoop", "TlLoseLoop"
IN_SECONDS = 0.9


def entrance(timeline, win, local=False):
    """Keyframes of one entrance timeline, per node name: everything an entrance shows or
    hides, so that any entrance played after another leaves the same picture."""
    keys = {
        "winGroup": {"visible": [k(0, win)]},
        "loseGroup": {"visible": [k(0, not win)]},
        "rewardGroup": {"visible": [k(0, not local)]},
        "nativeNoteLabel": {"visible": [k(0, local)]},
        "raysSprite": {"opacity": [k(0, 0), k(0.25, 0), k(0.7, 255)],
                       "scale": [k(0, 0.4), k(0.25, 0.4, "sineOut"), k(0.7, 1.0)]},
        "trophySprite": {"scale": [k(0, 0), k(0.1, 0, "backOut"), k(0.5, 1.12, "sineInOut"), k(0.7, 1.0)],
                         "rotation": [k(0, -14), k(0.1, -14, "backOut"), k(0.6, 0)]},
        "cloudSprite": {"position": [k(0, [360, 1180], "bounceOut"), k(0.6, [360, TROPHY_Y])],
                        "opacity": [k(0, 0), k(0.2, 255)]},
        "ribbonNode": {"scale": [k(0, 0.2), k(0.15, 0.2, "backOut"), k(0.5, 1.0)],
                       "opacity": [k(0, 0), k(0.15, 0), k(0.3, 255)]},
        "cardNode": {"position": [k(0, [360, CARD_Y - 260], "backOut"), k(0.45, [360, CARD_Y])],
                     "opacity": [k(0, 0), k(0.25, 255)]},
        "rewardRow": {"scale": [k(0, 1.0), k(0.6, 1.0, "sineOut"), k(0.72, 1.25, "sineIn"), k(0.85, 1.0)]},
        "backToMenuControl": {"scale": [k(0, 0), k(0.55, 0, "backOut"), k(IN_SECONDS, 1.0)]},
    }
    return {name: {timeline: props} for name, props in keys.items()}


def loop_keys():
    return {
        # 16 rays: a turn of 22.5 degrees looks the same as none, so the loop is seamless.
        "raysSprite": {WIN_LOOP: {"rotation": [k(0, 0), k(4.0, 22.5)]}},
        "trophySprite": {WIN_LOOP: {"scale": [k(0, 1.0, "sineInOut"), k(2.0, 1.05, "sineInOut"), k(4.0, 1.0)]}},
        "cloudSprite": {LOSE_LOOP: {"position": [k(0, [360, TROPHY_Y], "sineInOut"), k(1.5, [360, TROPHY_Y + 12],
                                                                                        "sineInOut"),
                                                 k(3.0, [360, TROPHY_Y])]}},
    }


def result_keys():
    return merge_keys(entrance(WIN_IN, True), entrance(NATIVE_IN, True, local=True), entrance(LOSE_IN, False),
                      loop_keys())


def with_keys(n, all_keys):
    name = n.get("name")
    if name in all_keys:
        n["keyframes"] = all_keys[name]
    for child in n.get("children", []):
        with_keys(child, all_keys)
    return n


def stat_tile(x, caption, member):
    return node("Node", None, [x, 0], size=[236, 136], anchor=[0.5, 0.5], children=[
        nine(None, "Result_StatTile.png", 32, [236, 136], [118, 68]),
        label(None, caption, 26, [118, 100], color=BROWN_LIGHT),
        label(member, "0", 54, [118, 50], color=BROWN, outline=(2, [255, 255, 255])),
    ])


def result_layout():
    win_group = node("Node", "winGroup", [0, 0], size=[W, H], visible=False, children=[
        sprite("raysSprite", "Result_Rays.png", [360, TROPHY_Y], opacity=0),
        node("ParticleSystem", "particle03Particle", [360, TROPHY_Y], file="particles/ResultSparkles.json"),
        sprite("trophySprite", "Result_Trophy.png", [360, TROPHY_Y]),
    ])
    lose_group = node("Node", "loseGroup", [0, 0], size=[W, H], visible=False, children=[
        sprite("cloudSprite", "Result_Cloud.png", [360, TROPHY_Y]),
    ])
    ribbon = node("Node", "ribbonNode", [360, RIBBON_Y], size=[0, 0], children=[
        node("Node", "winRibbonGroup", [0, 0], children=[
            nine("winRibbon", "Dialog_Ribbon.png", RIBBON_INSETS, [580, 110], [0, 0]),
            label("winTitleLabel", "YOU WIN!", 58, [0, 8], outline=(4, [140, 40, 32])),
        ]),
        node("Node", "loseRibbonGroup", [0, 0], children=[
            nine("loseRibbon", "Result_Ribbon_Lose.png", RIBBON_INSETS, [580, 110], [0, 0]),
            label("loseTitleLabel", "YOU LOSE", 58, [0, 8], outline=(4, [56, 68, 98])),
        ]),
    ])
    # The two ribbons follow their groups: the entrance keys the groups' visibility.
    ribbon["children"][0]["keyframes"] = {t: {"visible": [k(0, t != LOSE_IN)]} for t in (WIN_IN, NATIVE_IN, LOSE_IN)}
    ribbon["children"][1]["keyframes"] = {t: {"visible": [k(0, t == LOSE_IN)]} for t in (WIN_IN, NATIVE_IN, LOSE_IN)}
    reward = node("Node", "rewardGroup", [280, CARD_H - 112], size=[0, 0], children=[
        nine(None, "Result_RewardPlate.png", 36, [440, 132], [0, 0]),
        label(None, "REWARD", 24, [0, 42], color=[150, 96, 20]),
        node("Node", "rewardRow", [0, -12], size=[0, 0], children=[
            sprite("coinIcon", "Icon_Coin.png", [-58, 0], scale=1.15),
            label("winCoinCountLabel", "0", 56, [-22, 2], color=[255, 246, 214], outline=(4, [178, 104, 10]),
                  anchor=(0, 0.5)),
        ]),
    ])
    native_note = label("nativeNoteLabel", "WELL PLAYED, EVERYONE!", 34, [280, CARD_H - 112], color=BROWN,
                        visible=False)
    card = node("Node", "cardNode", [360, CARD_Y], size=[560, CARD_H], anchor=[0.5, 0.5], children=[
        nine("cardBg", "Dialog_Panel.png", 48, [560, CARD_H], [280, CARD_H / 2]),
        reward,
        native_note,
        node("Node", "statsRow", [280, 140], size=[0, 0], children=[
            stat_tile(-128, "WINS", "winTimesCountLabel"),
            stat_tile(128, "LOSSES", "loseTimesCountLabel"),
        ]),
        node("Node", "loseNote", [280, 42], size=[0, 0], children=[
            label("loseNoteLabel", "Better luck next time!", 28, [0, 0], color=BROWN_LIGHT),
        ]),
    ])
    card["children"][-1]["keyframes"] = {t: {"visible": [k(0, t == LOSE_IN)]} for t in (WIN_IN, NATIVE_IN, LOSE_IN)}
    back = button("backToMenuControl", "Button_Green.png", "CONTINUE", [340, 112], [360, BUTTON_Y], "onBackToMenu",
                  font_size=42)
    confetti = [
        node("ParticleSystem", "particle01Particle", [150, 1330], file="particles/ResultConfettiLeft.json"),
        node("ParticleSystem", "particle02Particle", [570, 1330], file="particles/ResultConfettiRight.json"),
        node("ParticleSystem", "particle04Particle", [360, 1330], file="particles/ResultConfettiMiddle.json"),
    ]
    pop = [win_group, lose_group, ribbon, card, back] + confetti
    dimmer_keys = {t: {"opacity": [k(0, 0), k(0.3, 225)]} for t in (WIN_IN, NATIVE_IN, LOSE_IN)}
    # Fireworks launch from this area, behind everything else of the panel, and burst
    # up to 420 points above their launch point.
    fireworks = node("Node", "fireworksNode", [40, 560], size=[640, 420])
    root = dialog_root("WinAndLoseDialog", 225, dimmer_keys, pop, panel_extra=[fireworks])
    with_keys(root, result_keys())
    timelines = [
        {"name": WIN_IN, "duration": IN_SECONDS, "next": WIN_LOOP},
        {"name": NATIVE_IN, "duration": IN_SECONDS, "next": WIN_LOOP},
        {"name": LOSE_IN, "duration": 0.7, "next": LOSE_LOOP},
        {"name": WIN_LOOP, "duration": 4.0, "next": WIN_LOOP},
        {"name": LOSE_LOOP, "duration": 3.0, "next": LOSE_LOOP},
    ]
    return {"version": 1, "root": root, "timelines": timelines}


# ----------------------------------------------------------------------------- particles
def confetti_file(texture, x_variance, angle, seed):
    return {
        "version": 1, "totalParticles": 60, "duration": -1, "emissionRate": 9,
        "life": 6.0, "lifeVariance": 1.0, "speed": 150, "speedVariance": 60,
        "angle": angle, "angleVariance": 25, "gravity": [0, -60],
        "sourcePositionVariance": [x_variance, 10],
        "startColor": [255, 255, 255, 255], "endColor": [255, 255, 255, 160],
        "startSize": 20, "startSizeVariance": 6, "endSize": 16, "endSizeVariance": 6,
        "startSpin": 0, "startSpinVariance": 180, "endSpin": 540, "endSpinVariance": 360,
        "texture": texture, "blend": "alpha", "positionType": "free", "seed": seed,
    }


def sparkles_file():
    return {
        "version": 1, "totalParticles": 24, "duration": -1, "emissionRate": 12,
        "life": 1.4, "lifeVariance": 0.4, "speed": 24, "speedVariance": 12,
        "angle": 90, "angleVariance": 180, "gravity": [0, 10],
        "sourcePositionVariance": [130, 110],
        "startColor": [255, 244, 190, 255], "endColor": [255, 210, 90, 0],
        "startSize": 34, "startSizeVariance": 12, "endSize": 4, "endSizeVariance": 2,
        "startSpin": 0, "startSpinVariance": 45, "endSpin": 90, "endSpinVariance": 45,
        "texture": "Goal_Sparkle.png", "blend": "additive", "positionType": "free", "seed": 31,
    }


# ----------------------------------------------------------------------------- shop
THEME_Y, BALL_Y = 862, 372
PAGER_W, THEME_H, BALL_H = 600, 410, 240
UP_BUTTON_Y, DOWN_BUTTON_Y = 598, 150


def arrows(prefix, y, left_selector, right_selector):
    return [
        button(f"{prefix}LeftControl", "Shop_Arrow_Left.png", None, [76, 92], [44, y], left_selector, insets=0),
        button(f"{prefix}RightControl", "Shop_Arrow_Right.png", None, [76, 92], [676, y], right_selector, insets=0),
    ]


def in_use(name, y):
    return sprite(name, "Shop_InUse.png", [360, y], visible=False, children=[
        label(None, "IN USE", 32, [124, 42], outline=(3, [19, 118, 83])),
    ])


def themes_layout():
    pop = [
        nine("panelBg", "Dialog_Panel.png", 48, [690, 1150], [360, 628]),
        nine("ribbon", "Dialog_Ribbon.png", RIBBON_INSETS, [470, 100], [360, 1196]),
        label("titleLabel", "THEMES", 46, [360, 1204], outline=(3, [140, 40, 32])),
        button("closeControl", "Shop_Close.png", None, [84, 84], [652, 1160], "onBack", insets=0),
        label("boardHeaderLabel", "BOARD", 30, [360, 1112], color=BROWN_LIGHT),
        nine("themeWell", "Shop_Well.png", 32, [640, THEME_H + 16], [360, THEME_Y]),
        node("Node", "playgroundDisplayNode", [360, THEME_Y], size=[PAGER_W, THEME_H], anchor=[0.5, 0.5]),
        *arrows("upTheme", THEME_Y, "onUpLeft", "onUpRight"),
        button("applyPlaygroundControl", "Button_Green.png", "APPLY", [250, 96], [360, UP_BUTTON_Y], "onApplyTheme",
               visible=False),
        in_use("playgroundInUseSprite", UP_BUTTON_Y),
        label("ballHeaderLabel", "PAWNS", 30, [360, 528], color=BROWN_LIGHT),
        node("Node", "goldNode", [600, 528], size=[0, 0], children=[
            nine("goldPill", "Shop_GoldPill.png", 26, [164, 56], [0, 0]),
            sprite("goldCoinIcon", "Icon_Coin.png", [-58, 1], scale=0.9),
            label("shopGoldLabel", "0", 30, [-30, 2], outline=(2, [80, 50, 20]), anchor=(0, 0.5)),
        ]),
        nine("ballWell", "Shop_Well.png", 32, [640, BALL_H + 16], [360, BALL_Y]),
        node("Node", "ballDisplayNode", [360, BALL_Y], size=[PAGER_W, BALL_H], anchor=[0.5, 0.5]),
        *arrows("downBall", BALL_Y, "onDownLeft", "onDownRight"),
        button("applyBallControl", "Button_Green.png", "APPLY", [250, 96], [360, DOWN_BUTTON_Y], "onApplyBall",
               visible=False),
        button("buyBallControl", "Button_Orange.png", None, [270, 96], [360, DOWN_BUTTON_Y], "onBuyBall",
               visible=False, children=[
                   sprite("buyCoinIcon", "Icon_Coin.png", [62, 50]),
                   label("ballPriceLabel", "0", 38, [94, 50], outline=(3, [150, 70, 12]), anchor=(0, 0.5)),
               ]),
        in_use("ballInUseSprite", DOWN_BUTTON_Y),
    ]
    # The box slides up into place; only popNode moves.
    pop_keys = {"TlThemesIn": {"position": [k(0, [W / 2, H / 2 - 900], "backOut"), k(0.4, [W / 2, H / 2])]}}
    dimmer_keys = {"TlThemesIn": {"opacity": [k(0, 0), k(0.25, 170)]}}
    root = dialog_root("ThemesDialog", 170, dimmer_keys, pop, pop_keys=pop_keys)
    return {"version": 1, "root": root, "timelines": [{"name": "TlThemesIn", "duration": 0.4, "autoPlay": True}]}


def theme_cell_layout():
    unlock = node("Node", "unlockRequestNode", [130, 224], size=[320, 320], anchor=[0.5, 0.5], children=[
        sprite("lockShadeSprite", "Shop_LockShade.png", [160, 160]),
        sprite("lockSprite", "Shop_Lock.png", [160, 222]),
        label("unlockWinCountLabel", "0", 60, [160, 128], outline=(4, [26, 20, 48])),
        label("unlockCaptionLabel", "WINS TO UNLOCK", 26, [160, 80], color=[255, 236, 170]),
    ])
    root = {"class": "Layer", "customClass": "ThemePlaygroundCell", "size": [260, 400], "ignoreAnchor": False,
            "anchor": [0.5, 0.5], "children": [
                sprite("playgroundIconSprite", "ThemesLayer_Playerground_1.png", [130, 224]),
                unlock,
                sprite("ballTypeNameSprite", "ThemesLayer_Text_Name_1.png", [130, 52]),
            ]}
    return {"version": 1, "root": root}


def ball_cell_layout():
    root = {"class": "Layer", "customClass": "ThemeBallCell", "size": [150, 220], "ignoreAnchor": False,
            "anchor": [0.5, 0.5], "children": [
                sprite("cardSprite", "Shop_BallCard.png", [75, 110]),
                sprite("pedestalSprite", "Shop_Pedestal.png", [75, 88]),
                # The pawn picture; the cell shows the same skin drawn at this size over it
                # when there is one (ballPreviewSprite), so nothing is scaled up.
                sprite("ballIconSprite", "LudoPawn_1_1.png", [75, 126], scale=2.2),
                sprite("ballPreviewSprite", "ThemesLayer_Ball_1_1.png", [75, 126]),
                label("ballNameLabel", "Classic", 24, [75, 36], color=BROWN, dimensions=[146, 0]),
                # A skin not yet bought: a lock on the card's corner and its price under the ball.
                node("Node", "ballLockNode", [0, 0], size=[150, 220], visible=False, children=[
                    nine("ballLockPricePill", "Shop_GoldPill.png", 26, [108, 42], [75, 74]),
                    sprite("ballLockCoinIcon", "Icon_Coin.png", [42, 75], scale=0.62),
                    label("ballLockPriceLabel", "0", 26, [60, 76], outline=(2, [80, 50, 20]), anchor=(0, 0.5)),
                    sprite("ballLockSprite", "Shop_Lock.png", [124, 188], scale=0.44),
                ]),
            ]}
    return {"version": 1, "root": root}


# ----------------------------------------------------------------------------- output
def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = dump(doc) + "\n"
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    print(f"{os.path.relpath(path, ROOT)}: {len(text)} bytes")


def main():
    write(os.path.join(CCB, "WinAndLoseDialog.ccbi"), result_layout())
    write(os.path.join(CCB, "ThemesDialog.ccbi"), themes_layout())
    write(os.path.join(CCB, "ThemePlaygroundCell.ccbi"), theme_cell_layout())
    write(os.path.join(CCB, "ThemeBallCell.ccbi"), ball_cell_layout())
    write(os.path.join(PARTICLES, "ResultConfettiLeft.json"), confetti_file("Confetti_0.png", 110, 290, 11))
    write(os.path.join(PARTICLES, "ResultConfettiRight.json"), confetti_file("Confetti_2.png", 110, 250, 12))
    write(os.path.join(PARTICLES, "ResultConfettiMiddle.json"), confetti_file("Confetti_1.png", 200, 270, 13))
    write(os.path.join(PARTICLES, "ResultSparkles.json"), sparkles_file())
    return 0


if __name__ == "__main__":
    sys.exit(main())
