"""Colours, themes and picture sizes of Brackenfold: the one place to tune the look.

Every generator module reads its colours and canvas sizes from here; nothing else in
tools/art hard-codes a colour that carries meaning.
"""

# Seat colours by colour index 0..3: red, green, yellow, blue. Hue and lightness both
# differ (blue darkest, red, green, yellow lightest) so they stay apart for colour-blind
# players: tools/art/colour_vision.py checks every pair under simulated protanopia and
# deuteranopia (CIEDE2000 at least 20). `light` is the tint for squares and panels,
# `dark` the shade for outlines. `mark` is the seat's shape on its pawns and base, so
# the seats can be told apart without their colour.
SEAT = [
    {"name": "red", "base": "#D5321F", "light": "#F7CDC6", "dark": "#9A2415", "mark": "triangle"},
    {"name": "green", "base": "#1FB294", "light": "#C3EEE4", "dark": "#117A64", "mark": "square"},
    {"name": "yellow", "base": "#F8D216", "light": "#FDF0B0", "dark": "#B08A05", "mark": "ring"},
    {"name": "blue", "base": "#2C62D6", "light": "#CAD8F7", "dark": "#1A3C90", "mark": "plus"},
]

# The calm Ludo board.
BOARD = {
    "square": "#FFF8EA",       # plain square fill
    "square_edge": "#E2D3B5",  # thin border of a square
    "home_plain": "#F6ECD6",   # home-column square before colours are assigned
    "backing": "#EBDDC2",      # shows between squares
    "frame": "#F8EEDB",
    "frame_rim": "#D5BE96",
    "star": "#F4B63A",
    "star_edge": "#8A5A12",
    "gold": "#F2B233",
    "gold_light": "#FFE08A",
    "gold_dark": "#A86C0E",
}

INK = "#3B2F2A"            # outlines and pips: warm near-black
WHITE = "#FFFFFF"
SHADOW = (0.16, 0.10, 0.06)  # warm shadow colour (r, g, b 0..1)

# Themes 1..4. `bg` is the game background gradient (top, bottom); `motif` its subtle
# pattern; `light`/`dark` the Snakes-and-Ladders squares; `mark` the marked-square motif;
# `tank` the frame behind the snake board; `accent` ribbons and the goal.
THEMES = {
    1: {"name": "Meadow", "bg": ("#D9F2C4", "#8FD08B"), "motif": "#FFFFFF", "motif_alpha": 0.16,
        "pattern": "clover", "light": "#F4FBE6", "dark": "#C3E6A6", "mark": "#6FAE4E",
        "edge": "#9CC97E", "tank": ("#4E9442", "#2F6A2C"), "accent": "#3E8E3A"},
    2: {"name": "Ocean", "bg": ("#CDEFF8", "#4AA3D3"), "motif": "#FFFFFF", "motif_alpha": 0.15,
        "pattern": "waves", "light": "#ECF9FC", "dark": "#A9DDEC", "mark": "#3C9CC0",
        "edge": "#86C6DA", "tank": ("#2A78A6", "#17496F"), "accent": "#1F7FB0"},
    3: {"name": "Candy", "bg": ("#FFE6EE", "#FFB0C4"), "motif": "#FFFFFF", "motif_alpha": 0.22,
        "pattern": "dots", "light": "#FFF4F6", "dark": "#FFCAD6", "mark": "#E77C9C",
        "edge": "#F0A9BC", "tank": ("#D0668C", "#9E3F63"), "accent": "#DB5B86"},
    4: {"name": "Night", "bg": ("#323174", "#141338"), "motif": "#F5D27A", "motif_alpha": 0.20,
        "pattern": "stars", "light": "#E1E2F7", "dark": "#A9ACE0", "mark": "#D9A53A",
        "edge": "#8D90CF", "tank": ("#2A2966", "#15143A"), "accent": "#E3B448"},
}

# Ball skins per theme, skin index from 1. `kind` picks the pattern in pawns.py.
BALLS = {
    1: [  # Meadow: garden materials
        {"kind": "solid", "colors": ["#67C23F"]},
        {"kind": "striped", "colors": ["#4FAE3A", "#F4F9D8"]},
        {"kind": "dotted", "colors": ["#E5483A", "#2B2220"]},
        {"kind": "wood", "colors": ["#C58A4E", "#8E5A2C"]},
        {"kind": "marble", "colors": ["#9ED27A", "#2F7A3A"]},
        {"kind": "flower", "colors": ["#7EC8F0", "#FFFFFF", "#F8C61F"]},
    ],
    2: [  # Ocean: water and shore
        {"kind": "solid", "colors": ["#2E8FD8"]},
        {"kind": "waves", "colors": ["#1E6FB8", "#BDEBFA"]},
        {"kind": "bubbles", "colors": ["#1AA6A6", "#D8FBFA"]},
        {"kind": "pearl", "colors": ["#F3EEF2", "#C9D8F2", "#F6D9E6"]},
        {"kind": "marble", "colors": ["#8EE0DC", "#167A86"]},
        {"kind": "gem", "colors": ["#47D4E0", "#0B6A86"]},
        {"kind": "beach", "colors": ["#FFFFFF", "#F2584A", "#2C7FE0", "#F8C61F"]},
    ],
    3: [  # Candy: sweets
        {"kind": "solid", "colors": ["#F36FA0"]},
        {"kind": "swirl", "colors": ["#FFFFFF", "#E8344E"]},
        {"kind": "sprinkles", "colors": ["#7A4A32", "#FFE16B", "#7FD8F2", "#FF7FB0", "#FFFFFF"]},
        {"kind": "marble", "colors": ["#FFC2DD", "#A05FD0"]},
        {"kind": "gem", "colors": ["#FF6FA6", "#A0124E"]},
        {"kind": "checker", "colors": ["#FF9CC0", "#FFFFFF"]},
        {"kind": "heart", "colors": ["#FFD3E2", "#E8344E"]},
        {"kind": "metallic", "colors": ["#E8A58E", "#8E4E3E"]},
    ],
    4: [  # Night: sky and treasure
        {"kind": "solid", "colors": ["#4A47C8"]},
        {"kind": "striped", "colors": ["#1E1D5C", "#F2C14E"]},
        {"kind": "starry", "colors": ["#1B1A52", "#FFE28A"]},
        {"kind": "metallic", "colors": ["#F5C542", "#8A5A08"]},
        {"kind": "metallic", "colors": ["#D9DEE8", "#5A6272"]},
        {"kind": "galaxy", "colors": ["#2A1B66", "#C04FD8", "#4FA8F0"]},
        {"kind": "gem", "colors": ["#A66BF0", "#3A137A"]},
        {"kind": "moon", "colors": ["#E8E4D6", "#A9A394"]},
        {"kind": "lava", "colors": ["#2E2630", "#FF7A1A", "#FFD650"]},
    ],
}

# Canvas sizes (w, h) of every picture family.
SIZE = {
    "ludo_square": (46, 46),
    "ludo_base": (276, 276),
    "ludo_center": (138, 138),
    "ludo_frame": (716, 716),      # 690 board + 13 px rim and shadow each side
    "grid_pointer": (40, 40),
    "path_pointer": (24, 24),
    "fly_mark": (46, 46),
    "snake_square": (66, 66),
    "snake_goal": (120, 120),
    "snake_tank": (96, 96),        # nine-slice, 24 px insets
    "snake_start": (660, 80),
    "pawn_frame": (48, 64),        # ring centred; the pointer pokes out below
    "pawn_ball": (36, 36),
    "pawn_glow": (64, 64),
    "dice": (84, 84),
    "head_panel": (96, 96),        # nine-slice, 32 px insets
    "head_cover": (96, 96),
    "turn_ring": (112, 112),
    "avatar": (96, 96),
    "flag": (48, 32),
    "background": (720, 1280),
    "throw_button": (150, 150),
    "back_button": (80, 80),
    "nine_button": (96, 96),       # nine-slice, 36 px insets
    "dialog_panel": (160, 160),    # nine-slice, 48 px insets
    "dialog_ribbon": (360, 84),    # ends 64 px wide, middle stretches
    "blank": (16, 16),
    "switch_tank": (400, 16),
    "switch_button": (36, 36),
    "coin": (48, 48),
    "particle": (32, 32),
    "burst": (200, 200),
    "boot": (140, 100),
    "streak": (180, 48),
    "confetti": (18, 12),
}

# Nine-slice insets (left = right = top = bottom) of the stretchable pictures.
INSETS = {
    "snake_tank": 24,
    "head_panel": 32,
    "nine_button": 36,
    "dialog_panel": 48,
}
