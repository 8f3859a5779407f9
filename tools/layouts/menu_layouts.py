"""Writes the layouts of the way into the game (docs/layout-format.md, docs/menus.md):

  LoginLayer.ccbi           the login screen: emblem, title, "PLAY AS GUEST"
  LoginProfileDialog.ccbi   the guest profile dialog: avatar, name, nation, avatar grid
  LoginHeadCell.ccbi        one avatar of the grid (120 x 120)
  LoginCountryCell.ccbi     one nation row (300 x 100)
  MainLayer.ccbi            the main menu: profile bar, game switch, match buttons, bottom bar
  SettingDialog.ccbi        the settings panel nested in the main menu

Design space 720 x 1280. Screens keep their bars in "upNode" / "downNode" (width
scale) and their centre block in "middleNode" (small-screen scale); dialogs keep
their panel under tag 1 and their dimmer under tag 2, and their timelines move
"popNode" inside the panel, never the panel itself.

Deterministic. Run with /usr/bin/python3 tools/layouts/menu_layouts.py.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from armatures import dump  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "ui", "ccb")

FONT = "Fonts/Dirty Headline.ttf"
WHITE = [255, 255, 255]
INK = [74, 52, 38]
SOFT_INK = [150, 112, 78]
NAVY = [31, 42, 102]
OUTLINE = {"width": 3, "color": [40, 34, 70]}


# ----------------------------------------------------------------------------- node helpers
def node(name=None, pos=(0, 0), size=None, anchor=None, children=None, **extra):
    n = {"class": "Node"}
    if name:
        n["name"] = name
    n["position"] = list(pos)
    if size:
        n["size"] = list(size)
    if anchor:
        n["anchor"] = list(anchor)
    n.update(extra)
    if children:
        n["children"] = children
    return n


def sprite(name, frame, pos, anchor=(0.5, 0.5), **extra):
    s = {"class": "Sprite"}
    if name:
        s["name"] = name
    s.update({"frame": frame, "position": list(pos), "anchor": list(anchor)})
    s.update(extra)
    return s


def nine(name, frame, pos, size, inset, anchor=(0.5, 0.5), **extra):
    s = {"class": "Scale9Sprite", "frame": frame, "insets": [inset] * 4, "preferredSize": list(size),
         "anchor": list(anchor), "position": list(pos)}
    if name:
        s["name"] = name
    s.update(extra)
    return s


def label(name, text, pos, size, color=WHITE, anchor=(0.5, 0.5), outline=None, **extra):
    lab = {"class": "Label", "text": text, "font": FONT, "fontSize": size, "textColor": list(color),
           "anchor": list(anchor), "position": list(pos)}
    if name:
        lab["name"] = name
    if outline:
        lab["outline"] = outline
    lab.update(extra)
    return lab


def button(name, selector, pos, size, frame=None, disabled=None, inset=36, children=None, title=None,
           title_size=34, zoom=True, highlighted=None, **extra):
    normal = {}
    if frame:
        normal["frame"] = frame
    if title:
        normal.update({"title": title, "titleColor": WHITE, "font": FONT, "fontSize": title_size})
    states = {"normal": normal}
    if frame:
        states["highlighted"] = {"frame": highlighted or frame}
    if disabled:
        states["disabled"] = {"frame": disabled}
    b = {"class": "ControlButton", "name": name, "anchor": [0.5, 0.5], "position": list(pos),
         "preferredSize": list(size), "states": states,
         "handlers": [{"event": "upInside", "selector": selector}]}
    if frame:
        b["insets"] = [inset] * 4
    if not zoom:
        b["zoomOnTouchDown"] = False
    b.update(extra)
    if children:
        b["children"] = children
    return b


def keys(**props):
    """Keyframes of one node for one timeline: prop=[(time, value, ease?), ...]."""
    out = {}
    for prop, frames in props.items():
        out[prop] = []
        for f in frames:
            k = {"time": f[0], "value": f[1]}
            if len(f) > 2:
                k["ease"] = f[2]
            out[prop].append(k)
    return out


def with_keys(n, timeline, **props):
    n.setdefault("keyframes", {})[timeline] = keys(**props)
    return n


def write(name, comment, doc):
    path = os.path.join(OUT, name)
    text = "".join(f"// {line}\n" if line else "//\n" for line in comment.strip().split("\n")) + dump(doc) + "\n"
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    print(f"{os.path.relpath(path, ROOT)}: {len(text)} bytes")


# ----------------------------------------------------------------------------- login screen
def login_layer():
    tl = "TlLoginIn"
    emblem = with_keys(sprite("emblemSprite", "Menu_Emblem.png", (360, 870)), tl,
                       scale=[(0, 0.2, "backOut"), (0.5, 1.0)], opacity=[(0, 0), (0.2, 255)],
                       rotation=[(0, -25, "backOut"), (0.5, 0)])
    title = with_keys(sprite("titleSprite", "Menu_Title.png", (360, 668)), tl,
                      opacity=[(0, 0), (0.2, 0), (0.5, 255)], position=[(0, [360, 630], "sineOut"), (0.2, [360, 630], "backOut"), (0.55, [360, 668])])
    sub = with_keys(label("subtitleLabel", "LUDO  \u00b7  SNAKES & LADDERS", (360, 592), 28, outline=OUTLINE), tl,
                    opacity=[(0, 0), (0.35, 0), (0.6, 255)])
    guest = button("loginAsControl", "onLoginAsControl", (360, 380), (500, 124), frame="Button_Green.png",
                   children=[sprite(None, "Login_Icon_Guest.png", (70, 66), tag=1),
                             label("loginAsLabel", "PLAY AS GUEST", (276, 64), 38, outline=OUTLINE)])
    with_keys(guest, tl, position=[(0, [360, 250], "backOut"), (0.45, [360, 250], "backOut"), (0.8, [360, 380])],
              opacity=[(0, 0), (0.45, 0), (0.6, 255)])
    hint = with_keys(label("hintLabel", "Pick a name and an avatar to start", (360, 284), 26, color=[228, 234, 255]), tl,
                     opacity=[(0, 0), (0.6, 0), (0.8, 255)])
    root = {"class": "Layer", "customClass": "LoginLayer", "children": [
        sprite("bgSprite", "Menu_BG.jpg", (360, 640)),
        node("middleNode", (360, 640), (720, 1280), (0.5, 0.5), [emblem, title, sub, guest, hint]),
    ]}
    doc = {"version": 1, "root": root, "timelines": [{"name": tl, "duration": 0.8, "autoPlay": True}]}
    write("LoginLayer.ccbi", """
The login screen. "loginAsControl" opens the guest profile dialog once the entry
timeline "TlLoginIn" has played. "bgSprite" covers the screen (big-screen scale),
"middleNode" keeps its shape (small-screen scale). Written by tools/layouts/menu_layouts.py.""", doc)


# ----------------------------------------------------------------------------- guest dialog
def profile_dialog():
    tl = "TlGuestProfileIn"
    pw, ph = 640, 1060
    # A dropdown under the nation row on its own panel; the avatar grid beside it stays as
    # it is (a tap outside the list closes the list, the dialog's code sees to that).
    nation_list = node("nationListDisplayNode", (40, 214), (300, 400), visible=False, children=[
        nine("nationListBg", "Login_ListPanel.png", (168, 200), (368, 436), 36),
    ])
    pop = node("popNode", (pw / 2, ph / 2), (pw, ph), (0.5, 0.5), children=[
        nine("panelBg", "Dialog_Panel.png", (pw / 2, ph / 2), (pw, ph), 48),
        nine("ribbon", "Dialog_Ribbon.png", (pw / 2, ph - 6), (480, 84), 64),
        label("titleLabel", "YOUR PROFILE", (pw / 2, ph), 36, outline={"width": 2, "color": [140, 40, 32]}),
        # avatar and name
        sprite("playerHeadChosenSprite", "AvatarHead_Default.png", (150, 860), scale=1.3),
        sprite("avatarFrameSprite", "Login_AvatarFrame.png", (150, 860)),
        label("nameTitleLabel", "NAME", (272, 922), 26, color=SOFT_INK, anchor=(0, 0.5)),
        nine("nameFieldSprite", "Login_Field.png", (264, 866), (336, 80), 24, anchor=(0, 0.5)),
        node("playerNameInputNode", (276, 866), (312, 60), (0, 0.5)),
        label("nameHintLabel", "Please choose another name", (272, 808), 24, color=[214, 66, 52],
              anchor=(0, 0.5), visible=False),
        # nation
        label("nationTitleLabel", "NATION", (44, 752), 26, color=SOFT_INK, anchor=(0, 0.5)),
        {"class": "File", "name": "countryCCB", "file": "LoginCountryCell.ccbi", "position": [40, 618]},
        button("showNationListControl", "onShowNationList", (220, 668), (372, 100), zoom=False,
               children=[sprite("dropdownSprite", "Login_Dropdown.png", (352, 50))]),
        # avatars
        label("avatarTitleLabel", "CHOOSE AN AVATAR", (pw / 2, 586), 28, color=INK),
        node("headListDisplayNode", (pw / 2, 166), (420, 400), (0.5, 0)),
        button("continueControl", "onContinue", (pw / 2, 92), (360, 104), frame="Button_Green.png",
               children=[label("continueLabel", "CONTINUE", (180, 56), 38, outline=OUTLINE)]),
        nation_list,
    ])
    with_keys(pop, tl, scale=[(0, 0.3, "backOut"), (0.4, 1.0)], opacity=[(0, 0), (0.18, 255)])
    dimmer = with_keys({"class": "LayerColor", "name": "dimmer", "tag": 2, "anchor": [0.5, 0.5],
                        "color": [24, 18, 36], "opacity": 170}, tl, opacity=[(0, 0), (0.3, 170)])
    panel = node("panel", (50, 50), (pw, ph), (0.5, 0.5), [pop], tag=1, positionUnit="percent")
    root = {"class": "Layer", "customClass": "LoginProfileDialog", "children": [dimmer, panel]}
    doc = {"version": 1, "root": root, "timelines": [{"name": tl, "duration": 0.4, "autoPlay": True}]}
    write("LoginProfileDialog.ccbi", """
The guest profile dialog. The code fills "headListDisplayNode" (a scroller with nine
LoginHeadCell avatars), "playerNameInputNode" (the name box) and
"nationListDisplayNode" (the nation list and its scroll bar, shown by
"showNationListControl"). "countryCCB" shows the chosen nation. Tag 1 is the panel,
tag 2 the dimmer; "TlGuestProfileIn" pops "popNode" in. Written by
tools/layouts/menu_layouts.py.""", doc)


def head_cell():
    root = {"class": "Layer", "customClass": "LoginHeadCell", "size": [120, 120], "children": [
        button("chooseHeadControl", "onChooseHeadControl", (60, 60), (120, 120), frame="Login_HeadSlot.png",
               disabled="Login_HeadSlot_Chosen.png", inset=30,
               children=[sprite("headIconSprite", "AvatarHead_1.png", (60, 64))]),
    ]}
    write("LoginHeadCell.ccbi", """
One avatar of the guest dialog: "headIconSprite" on "chooseHeadControl". The chosen
avatar's button is disabled, and its disabled look is the gold "chosen" slot.
Written by tools/layouts/menu_layouts.py.""", {"version": 1, "root": root})


def country_cell():
    root = {"class": "Layer", "customClass": "LoginCountryCell", "size": [300, 100], "children": [
        button("chooseCountryControl", "onChooseContry", (150, 50), (292, 88), frame="Login_NationRow.png", inset=30,
               zoom=False, children=[
                   sprite("nationIconSprite", "Login_NoFlag.png", (50, 46), scale=1.2),
                   label("nationNameLabel", "Choose one", (96, 46), 28, color=INK, anchor=(0, 0.5)),
               ]),
    ]}
    write("LoginCountryCell.ccbi", """
One nation: "nationIconSprite" (the flag) and "nationNameLabel" on
"chooseCountryControl". Rows of the nation list and the dialog's chosen nation.
Written by tools/layouts/menu_layouts.py.""", {"version": 1, "root": root})


# ----------------------------------------------------------------------------- main menu
LUDO_TAB, SNAKE_TAB = [200, 948], [520, 948]
CARD_AT = [360, 706]
TAB_ACTIVE, TAB_IDLE = [92, 58, 14], [255, 255, 255]


def main_layer():
    ins = {"TlLudoIn": 0.5, "TlSnakeIn": 0.5, "TlLudoOut": 0.25, "TlSnakeOut": 0.25}
    # Bars
    profile = button("changePlayerInfoControl", "onChangePlayerInfoControl", (214, 76), (400, 116),
                     frame="Menu_Plate.png", inset=24, children=[
                         sprite("playerHeadSprite", "AvatarHead_Default.png", (64, 58)),
                         sprite("avatarRingSprite", "Menu_AvatarRing.png", (64, 58)),
                         sprite("editBadgeSprite", "Menu_EditBadge.png", (104, 24)),
                         label("playerNameLabel", "Guest", (130, 76), 34, anchor=(0, 0.5), outline=OUTLINE),
                         sprite("playerNationIconSprite", "Login_NoFlag.png", (130, 34), anchor=(0, 0.5)),
                     ])
    gold = node("goldNode", (404, 76), (210, 70), (0, 0.5), children=[
        nine("goldPlate", "Menu_Plate.png", (105, 35), (210, 70), 24),
        sprite("coinSprite", "Icon_Coin.png", (32, 35)),
        label("playerCoinCountLabel", "0", (62, 35), 32, anchor=(0, 0.5), outline=OUTLINE),
        button("addCoinControl", "onAddCoin", (180, 35), (48, 48), frame="Menu_Plus.png", inset=0),
    ])
    up = node("upNode", (360, 1280), (720, 150), (0.5, 1), [profile, gold])

    def round_button(name, selector, x, icon, scale=0.92):
        return button(name, selector, (x, 74), (104, 108), frame="Menu_RoundButton.png", inset=0, scale=scale,
                      children=[sprite(None, icon, (52, 52), tag=1)])
    down = node("downNode", (360, 0), (720, 150), (0.5, 0), [
        nine("bottomPlate", "Menu_Plate.png", (360, 74), (704, 132), 24),
        round_button("quitControl", "onQuit", 62, "Menu_Icon_Quit.png"),
        round_button("scoreRankControl", "onScoreRank", 160, "Menu_Icon_Rank.png"),
        round_button("coinSlotControl", "onCoinSlot", 258, "Menu_Icon_Gift.png"),
        round_button("gameThemesControl", "onGameThemes", 360, "Menu_Icon_Themes.png", scale=1.08),
        round_button("rateControl", "onRate", 462, "Menu_Icon_Rate.png"),
        round_button("shareControl", "onShare", 560, "Menu_Icon_Share.png"),
        round_button("fbLikeControl", "onFBLike", 658, "Menu_Icon_Like.png"),
    ])
    # Game switch
    knob = nine("tabKnobSprite", "Menu_TabKnob.png", LUDO_TAB, (316, 88), 40)
    with_keys(knob, "TlLudoIn", position=[(0, LUDO_TAB)])
    with_keys(knob, "TlSnakeIn", position=[(0, SNAKE_TAB)])
    with_keys(knob, "TlLudoOut", position=[(0, LUDO_TAB, "sineInOut"), (0.25, SNAKE_TAB)])
    with_keys(knob, "TlSnakeOut", position=[(0, SNAKE_TAB, "sineInOut"), (0.25, LUDO_TAB)])
    ludo_tab = button("toLudoControl", "onToLudo", LUDO_TAB, (316, 88), title="LUDO", title_size=32, zoom=False)
    snake_tab = button("toSnakeControl", "onToSnake", SNAKE_TAB, (316, 88), title="SNAKES & LADDERS", title_size=28,
                       zoom=False)
    for tab, mine in ((ludo_tab, "Ludo"), (snake_tab, "Snake")):
        on, off = (TAB_ACTIVE, TAB_IDLE) if mine == "Ludo" else (TAB_IDLE, TAB_ACTIVE)
        with_keys(tab, "TlLudoIn", color=[(0, on)])
        with_keys(tab, "TlSnakeIn", color=[(0, off)])
        with_keys(tab, "TlLudoOut", color=[(0, on), (0.12, on, "instant"), (0.13, off)])
        with_keys(tab, "TlSnakeOut", color=[(0, off), (0.12, off, "instant"), (0.13, on)])

    def card(name, frame, game):
        c = sprite(name, frame, CARD_AT, visible=False)
        other = "Snake" if game == "Ludo" else "Ludo"
        with_keys(c, f"Tl{game}In", visible=[(0, True)],
                  position=[(0, [-260, CARD_AT[1]], "backOut"), (0.5, CARD_AT)],
                  rotation=[(0, -10, "backOut"), (0.5, 0)], opacity=[(0, 0), (0.2, 255)])
        with_keys(c, f"Tl{other}In", visible=[(0, False)])
        with_keys(c, f"Tl{game}Out", visible=[(0, True), (0.25, False)],
                  position=[(0, CARD_AT, "sineIn"), (0.25, [980, CARD_AT[1]])],
                  rotation=[(0, 0, "sineIn"), (0.25, 10)], opacity=[(0, 255), (0.25, 0)])
        return c
    cards = [card("ludoCardSprite", "Menu_Card_Ludo.png", "Ludo"), card("snakeCardSprite", "Menu_Card_Snake.png", "Snake")]
    # Match buttons
    vs_ai = button("playVsAIControl", "onPlayVsAI", (360, 468), (580, 124), frame="Button_Green.png", children=[
        sprite(None, "Menu_Icon_Computer.png", (74, 66), tag=1),
        label("playVsAILabel", "VS COMPUTER", (314, 64), 42, outline=OUTLINE)])
    for tl in ("TlLudoIn", "TlSnakeIn"):
        with_keys(vs_ai, tl, scale=[(0, 0.85, "backOut"), (0.1, 0.85, "backOut"), (0.5, 1.0)])
    local = button("playLocalMultiControl", "onPlayLocalMulti", (213, 328), (286, 114), frame="Button_Orange.png",
                   children=[sprite(None, "Menu_Icon_Local.png", (60, 60), tag=1),
                             label("playLocalLabel", "LOCAL", (178, 58), 36, outline=OUTLINE)])
    online = button("onLineMultiControl", "onOnLineMulti", (507, 328), (286, 114), frame="Menu_Button_Blue.png",
                    children=[sprite(None, "Menu_Icon_Online.png", (60, 60), tag=1),
                              label("playOnlineLabel", "ONLINE", (178, 58), 36, outline=OUTLINE)])
    friends = button("playWithFriendsControl", "onPlayWithFriends", (360, 200), (580, 96), frame="Menu_Button_Blue.png",
                     disabled="Button_Gray.png", children=[
                         sprite(None, "Menu_Icon_Friends.png", (70, 52), tag=1, scale=0.8),
                         label("playWithFriendsLabel", "PLAY WITH FRIENDS", (310, 50), 30, color=[236, 238, 242],
                               outline={"width": 2, "color": [110, 118, 130]})])
    middle = node("middleNode", (360, 640), (720, 1280), (0.5, 0.5), [
        sprite("titleSprite", "Menu_Title.png", (360, 1056), scale=0.86),
        nine("tabTrackSprite", "Menu_TabTrack.png", (360, 948), (652, 96), 40),
        knob, ludo_tab, snake_tab, *cards, vs_ai, local, online, friends,
    ])
    root = {"class": "Layer", "customClass": "MainLayer", "children": [
        sprite("bgSprite", "Menu_BG.jpg", (360, 640)),
        middle, up, down,
        {"class": "File", "name": "settingDialog", "file": "SettingDialog.ccbi"},
    ]}
    timelines = [{"name": n, "duration": d} for n, d in ins.items()]
    doc = {"version": 1, "root": root, "timelines": timelines}
    write("MainLayer.ccbi", """
The main menu. "upNode" (profile: "changePlayerInfoControl" with avatar, name and flag;
gold "playerCoinCountLabel") and "downNode" (quit, rank, gift, themes and the three
disabled buttons) take the width scale; "middleNode" (title, game switch, game card,
match buttons) the small-screen scale; "bgSprite" the big-screen scale. The code plays
"TlLudoIn" / "TlSnakeIn" on entry; switching plays the shown game's out-timeline, whose
end plays the other's in-timeline. Disabled buttons keep their icon under tag 1.
"settingDialog" nests the settings panel. Written by tools/layouts/menu_layouts.py.""", doc)


def setting_dialog():
    tin, tout = "TlSettingIn", "TlSettingOut"
    slide = node("slideNode", (0, 0), (130, 560), visible=False, children=[
        nine("settingsStrip", "Menu_SettingsStrip.png", (65, 520), (116, 550), 40, anchor=(0.5, 1)),
        button("musicControl", "onMusic", (65, 376), (104, 108), frame="Menu_RoundButton.png", inset=0, scale=0.86,
               children=[sprite(None, "Menu_Icon_Music.png", (52, 52)),
                         sprite("musicOffIconSprite", "Menu_OffMark.png", (52, 52), visible=False)]),
        button("soundControl", "onSound", (65, 270), (104, 108), frame="Menu_RoundButton.png", inset=0, scale=0.86,
               children=[sprite(None, "Menu_Icon_Sound.png", (52, 52)),
                         sprite("soundOffIconSprite", "Menu_OffMark.png", (52, 52), visible=False)]),
        button("gameRulesControl", "onGameRules", (65, 164), (104, 108), frame="Menu_RoundButton.png", inset=0,
               scale=0.86, children=[sprite(None, "Menu_Icon_Rules.png", (52, 52), tag=1)]),
        # The computer's level: each press goes easy -> normal -> hard -> easy.
        button("levelControl", "onLevel", (65, 58), (104, 108), frame="Menu_RoundButton.png", inset=0, scale=0.86,
               children=[sprite(None, "Menu_Icon_Level.png", (52, 60), scale=0.72),
                         label("levelLabel", "NORMAL", (52, 14), 22, outline={"width": 2, "color": [40, 34, 70]})]),
    ])
    with_keys(slide, tin, visible=[(0, True)], position=[(0, [0, 300], "backOut"), (0.35, [0, 0])],
              opacity=[(0, 0), (0.15, 255)])
    with_keys(slide, tout, visible=[(0, True), (0.25, False)], position=[(0, [0, 0], "sineIn"), (0.25, [0, 300])],
              opacity=[(0, 255), (0.25, 0)])
    gear_icon = sprite("gearIconSprite", "Menu_Icon_Settings.png", (52, 52), tag=1)
    with_keys(gear_icon, tin, rotation=[(0, 0, "sineOut"), (0.35, 120)])
    with_keys(gear_icon, tout, rotation=[(0, 120, "sineOut"), (0.25, 0)])
    gear = button("settingsControl", "onSettings", (65, 486), (104, 108), frame="Menu_RoundButton.png", inset=0,
                  scale=0.92, children=[gear_icon])
    panel = node("panel", (0, 0), (130, 560), (1, 1), [slide, gear], tag=1, corner="topRight")
    dimmer = {"class": "LayerColor", "name": "dimmer", "tag": 2, "anchor": [0.5, 0.5], "color": [16, 12, 40],
              "opacity": 0}
    with_keys(dimmer, tin, opacity=[(0, 0), (0.3, 110)])
    with_keys(dimmer, tout, opacity=[(0, 110), (0.25, 0)])
    root = {"class": "Layer", "customClass": "SettingDialog", "children": [dimmer, panel]}
    doc = {"version": 1, "root": root,
           "timelines": [{"name": tin, "duration": 0.35}, {"name": tout, "duration": 0.25}]}
    write("SettingDialog.ccbi", """
The settings panel in the main menu's top-right corner: the gear "settingsControl"
slides out "slideNode" with the music and effect switches ("musicOffIconSprite",
"soundOffIconSprite" mark them off), the disabled rules button (icon under tag 1) and
the computer's level ("levelControl", its "levelLabel" reads EASY, NORMAL or HARD).
"TlSettingIn" / "TlSettingOut" move "slideNode", never the tag-1 panel; the tag-2
dimmer fades in while the panel is open. Written by tools/layouts/menu_layouts.py.""", doc)


def main():
    login_layer()
    profile_dialog()
    head_cell()
    country_cell()
    main_layer()
    setting_dialog()
    return 0


if __name__ == "__main__":
    sys.exit(main())
