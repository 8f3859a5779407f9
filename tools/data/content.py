"""The game's static content, as the readable source of assets/data/*.csv and
assets/filterword.txt. make_tables.py writes the files from these lists;
check_tables.py checks the written files. Edit here, then run make_tables.py.

Names are shown with the rounded display font, so they stay in Latin script
(accents allowed: the font covers Latin-1, Latin Extended-A and Vietnamese).
"""

# CountryInfo: (id, name). The id is also the flag number (countryId) of
# "nation_<id>.png"; the flag pictures follow this numbering.
NATIONS = [
    (1, "Argentina"), (2, "Australia"), (3, "Austria"), (4, "Belgium"),
    (5, "Brazil"), (6, "Canada"), (7, "Chile"), (8, "China"),
    (9, "Colombia"), (10, "Czechia"), (11, "Denmark"), (12, "Egypt"),
    (13, "Finland"), (14, "France"), (15, "Germany"), (16, "Greece"),
    (17, "Hungary"), (18, "India"), (19, "Indonesia"), (20, "Ireland"),
    (21, "Italy"), (22, "Japan"), (23, "Kenya"), (24, "Mexico"),
    (25, "Netherlands"), (26, "New Zealand"), (27, "Nigeria"), (28, "Norway"),
    (29, "Pakistan"), (30, "Peru"), (31, "Philippines"), (32, "Poland"),
    (33, "Portugal"), (34, "Romania"), (35, "Ukraine"), (36, "Saudi Arabia"),
    (37, "South Africa"), (38, "South Korea"), (39, "Spain"), (40, "Sweden"),
    (41, "Switzerland"), (42, "Thailand"), (43, "Turkey"), (44, "Vietnam"),
    (45, "United Kingdom"), (46, "United States"), (47, "Morocco"),
    (48, "Bangladesh"),
]

# BackgroundInfo: (id, name, unlockNum). The name is not a column; it is the
# text of the theme's name plate picture ("ThemesLayer_Text_Name_<id>.png").
THEMES = [
    (1, "Meadow", 0),
    (2, "Ocean", 3),
    (3, "Candy", 8),
    (4, "Night", 15),
]

# BallInfo, one list per theme id: (ballName, price, look). Ids run 1.. over
# the whole table in this order and index runs 1.. within each set. The look
# is for the pawn artist and for docs/data.md; it is not a column.
BALL_SETS = {
    1: [  # Meadow: everyday patterns in fresh greens and cream
        ("Classic", 0, "plain glossy ivory ball, soft grey shading, one white highlight"),
        ("Stripes", 300, "ivory ball with two broad leaf-green bands around the middle"),
        ("Polka", 600, "cream ball covered in round grass-green dots"),
        ("Daisy", 1000, "pale green ball with one white daisy (yellow centre) on its face"),
        ("Ladybug", 1500, "glossy red ball, black centre line and six black spots"),
        ("Honeybee", 2500, "golden ball with three black stripes and a hint of wings"),
    ],
    2: [  # Ocean: water, stone and shell materials in blues and pearl
        ("Bubble", 0, "translucent sky-blue ball with a large round reflection"),
        ("Wave", 500, "deep-blue ball with white curling wave lines across it"),
        ("Pebble", 900, "smooth matt grey-blue river stone with faint speckles"),
        ("Seashell", 1400, "peach scallop-shell ball with radiating ribs"),
        ("Coral", 2000, "pink-orange ball with a branching coral texture"),
        ("Pearl", 3000, "iridescent white pearl, pink-to-blue sheen"),
        ("Starfish", 4500, "turquoise ball with an orange five-armed star on its face"),
    ],
    3: [  # Candy: sweets, sugar and glass in bright pastels
        ("Gumdrop", 0, "pink gumdrop, sugar-dusted matt surface"),
        ("Swirl", 700, "lollipop spiral of white and raspberry red"),
        ("Sprinkles", 1200, "chocolate-brown ball covered in short rainbow sprinkles"),
        ("Peppermint", 1800, "white ball with red pinwheel segments, like a mint"),
        ("Jellybean", 2600, "translucent lime-green jelly with a bright gloss"),
        ("Bonbon", 3600, "gold-foil wrapped sweet, crinkled metallic shine"),
        ("Marble", 5000, "clear glass marble with a blue-and-orange twist inside"),
        ("Rainbow", 7000, "glossy ball in bands of all rainbow colours"),
    ],
    4: [  # Night: light on dark, metal and gems on deep navy
        ("Moonglow", 0, "pale cream moon ball with soft grey craters and a faint glow"),
        ("Starry", 1000, "navy ball dotted with small white and yellow stars"),
        ("Comet", 1600, "dark-blue ball with a bright comet streak and tail across it"),
        ("Lantern", 2400, "warm orange paper-lantern ball with thin ribs, glowing"),
        ("Chrome", 3400, "polished silver metal ball mirroring a dark sky"),
        ("Neon", 4600, "black ball with a glowing cyan and magenta ring around it"),
        ("Nebula", 6000, "purple-and-teal cloud swirl with tiny stars"),
        ("Aurora", 8000, "dark ball with green-to-violet aurora ribbons"),
        ("Diamond", 10000, "faceted clear gem ball with sparkling blue-white light"),
    ],
}

# RobotInfo: (name, countryId). Names are at most 8 characters (the limit of
# a player's own name) and fit their nation. Avatars (head 1..9) are dealt out
# in turn by make_tables.py, so neighbouring rows never share a face.
ROBOTS = [
    ("Mateo", 1), ("Lucía", 1),
    ("Jack", 2), ("KoalaKid", 2),
    ("Lukas", 3),
    ("Wout", 4), ("Elise", 4),
    ("João", 5), ("Gabi", 5),
    ("MapleAce", 6), ("Liam", 6), ("Zoë", 6),
    ("Benjamín", 7),
    ("Wei", 8), ("Mei", 8),
    ("Camilo", 9),
    ("Tomáš", 10),
    ("Freja", 11),
    ("Omar", 12), ("Nour", 12),
    ("Aino", 13),
    ("Chloé", 14), ("Hugo", 14),
    ("Jonas", 15), ("Lena", 15),
    ("Nikos", 16),
    ("Bence", 17),
    ("Aarav", 18), ("Priya", 18),
    ("Putri", 19),
    ("Siobhán", 20),
    ("Giulia", 21), ("Luca", 21),
    ("Haruto", 22), ("Yuki", 22),
    ("Wanjiru", 23),
    ("Ximena", 24), ("Diego", 24),
    ("Daan", 25),
    ("Aroha", 26), ("KiwiFox", 26),
    ("Chidi", 27), ("Tunde", 27),
    ("Ingrid", 28),
    ("Ayesha", 29),
    ("Renzo", 30),
    ("Jomar", 31),
    ("Łukasz", 32),
    ("Inês", 33),
    ("Ioana", 34),
    ("Oksana", 35),
    ("Faisal", 36),
    ("Thabo", 37),
    ("Jiwoo", 38),
    ("Álvaro", 39),
    ("Björn", 40),
    ("Reto", 41),
    ("Somchai", 42),
    ("Elif", 43), ("Emre", 43),
    ("Thảo", 44), ("Minh", 44),
    ("Alfie", 45), ("LuckySix", 45),
    ("DiceKing", 46), ("Madison", 46), ("SnakeEye", 46),
    ("Yassine", 47),
    ("Tanvir", 48),
]

AVATAR_COUNT = 9

# RoomInfo, per player count: (cost, add) for index 1, 2, ... A two-player
# winner gets add; in a four-player room first place gets add and second
# place add / 3. See docs/data.md for the economy.
ROOMS = {
    2: [(100, 180), (500, 900), (2000, 3600), (10000, 18000)],
    4: [(100, 350), (500, 1750), (2000, 7000), (10000, 35000)],
}

# filterword.txt: a player name containing any of these is refused. Lower
# case; each must be a clear insult or obscenity that no ordinary name holds
# (check_tables.py proves that no robot or nation name contains one).
FILTER_WORDS = [
    "fuck", "fucker", "fucking", "fck", "f*ck",
    "shit", "sh1t", "bullshit",
    "bitch", "b1tch", "bastard",
    "asshole", "arsehole", "dumbass", "jackass", "dickhead",
    "wanker", "twat", "bollocks", "piss", "crap",
    "cunt", "prick", "slut", "whore", "douche", "jerkoff",
    "blowjob", "dildo", "penis", "vagina", "boobs", "tits", "horny",
    "idiot", "moron", "stupid", "loser",
    "wtf", "stfu", "hitler",
]
