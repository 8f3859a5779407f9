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
# is not a column: it says what the pawn picture LudoPawn_<theme>_<index>.png
# shows, as drawn from tools/art/palette.py, so name and picture agree.
BALL_SETS = {
    1: [  # Meadow: garden materials
        ("Classic", 0, "solid glossy leaf green"),
        ("Stripes", 300, "green with cream bands around it"),
        ("Ladybug", 600, "glossy red with black dots"),
        ("Oakwood", 1000, "warm brown wood with darker grain"),
        ("Jade", 1500, "pale green marble with dark green veins"),
        ("Daisy", 2500, "sky blue with a white daisy, yellow centre"),
    ],
    2: [  # Ocean: water and shore
        ("Lagoon", 0, "solid glossy sea blue"),
        ("Wave", 500, "deep blue with pale blue wave bands"),
        ("Bubbles", 900, "teal with pale round bubbles"),
        ("Pearl", 1400, "iridescent white pearl with a blue and pink sheen"),
        ("Seaglass", 2000, "aqua marble with teal veins"),
        ("Aquamarine", 3000, "faceted cyan gem"),
        ("Beach Ball", 4500, "white, red, blue and yellow beach-ball segments"),
    ],
    3: [  # Candy: sweets
        ("Bubblegum", 0, "solid glossy bubblegum pink"),
        ("Swirl", 700, "white and red lollipop swirl"),
        ("Sprinkles", 1200, "chocolate brown with rainbow sprinkles"),
        ("Taffy", 1800, "pink marble with purple veins"),
        ("Rock Candy", 2600, "faceted pink gem"),
        ("Gingham", 3600, "pink and white checks"),
        ("Sweetheart", 5000, "pale pink with red hearts"),
        ("Rose Gold", 7000, "polished rose-gold metal"),
    ],
    4: [  # Night: sky and treasure
        ("Midnight", 0, "solid glossy indigo"),
        ("Royal", 1000, "navy with gold bands"),
        ("Starry", 1600, "dark night blue with pale gold stars"),
        ("Gold Rush", 2400, "polished gold metal"),
        ("Chrome", 3400, "polished silver metal"),
        ("Galaxy", 4600, "deep violet galaxy swirl with pink and blue clouds and white stars"),
        ("Amethyst", 6000, "faceted purple gem"),
        ("Full Moon", 8000, "matt cream moon with grey craters"),
        ("Lava", 10000, "dark rock with glowing orange and yellow cracks"),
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
