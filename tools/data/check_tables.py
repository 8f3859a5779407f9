"""Checks assets/data/*.csv and assets/filterword.txt against the rules the
game's readers rely on.

Usage: check_tables.py [ASSETS_DIR]      (default: the repository's assets/)

File format (all five tables): UTF-8 without byte-order mark; rows ended by
CR LF; no line end after the last row; the exact header; the same number of
cells in every row; number cells plain decimal digits.

Content: unique ids; every ball set belongs to a theme and every theme has a
set; the rows of a set are together, with index 1, 2, ... in order, skin 1
free and prices rising; ball names at most 12 characters; a theme owned from
the start; a room for every stake level 1..n of 2 and of 4 players, each
paying more than it costs; robots with an existing nation, avatar 1..9 and a
name of at most 8 characters; no robot or nation name holding a filtered word;
the word list with CR LF after every word.

Exit status 0 when everything holds, 1 with one line per fault otherwise.
"""
import os
import re
import sys

HEADERS = {
    "CountryInfo.csv": ["id", "name", "countryId"],
    "BackgroundInfo.csv": ["id", "unlockNum"],
    "BallInfo.csv": ["id", "ballType", "index", "ballName", "price"],
    "RobotInfo.csv": ["id", "name", "head", "countryId"],
    "RoomInfo.csv": ["id", "playerCount", "index", "cost", "add"],
}
TEXT_COLUMNS = {"name", "ballName"}
ROOM_PLAYER_COUNTS = (2, 4)
AVATAR_COUNT = 9
ROBOT_NAME_MAX = 8
BALL_NAME_MAX = 12
NUMBER = re.compile(r"-?[0-9]+\Z")


class Report:
    def __init__(self):
        self.faults = []

    def fault(self, where, message):
        self.faults.append(f"{where}: {message}")


def read_lines(path, report, last_line_end):
    """Returns the file's lines (UTF-8 text) after checking BOM and line ends.

    last_line_end: True when the last line must end with CR LF too (the word
    list), False when the file must end without a line end (the tables).
    """
    name = os.path.basename(path)
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        report.fault(name, f"cannot read: {e.strerror}")
        return None
    if data.startswith(b"\xef\xbb\xbf"):
        report.fault(name, "starts with a byte-order mark")
        data = data[3:]
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        report.fault(name, f"not UTF-8 at byte {e.start}")
        return None
    if re.search(r"\r(?!\n)|(?<!\r)\n", text):
        report.fault(name, "has a line end that is not CR LF")
    if last_line_end:
        if text and not text.endswith("\r\n"):
            report.fault(name, "last line is not ended by CR LF")
        text = text[:-2] if text.endswith("\r\n") else text
    elif text.endswith(("\r", "\n")):
        report.fault(name, "ends with a line end (the reader would add an empty record)")
        text = text.rstrip("\r\n")
    return re.split(r"\r\n|\r|\n", text)


def read_table(assets, file_name, report):
    """Returns the rows of one table as dicts (numbers as int), or [] on a fault."""
    lines = read_lines(os.path.join(assets, "data", file_name), report, last_line_end=False)
    if lines is None:
        return []
    header = HEADERS[file_name]
    if lines[0].split(";") != header:
        report.fault(f"{file_name}:1", f"header is {lines[0]!r}, expected {';'.join(header)!r}")
        return []
    rows = []
    for line_no, line in enumerate(lines[1:], 2):
        where = f"{file_name}:{line_no}"
        cells = line.split(";")
        if len(cells) != len(header):
            report.fault(where, f"{len(cells)} cells, expected {len(header)}")
            continue
        row = {"_where": where}
        for column, cell in zip(header, cells):
            if column in TEXT_COLUMNS:
                if not cell or cell != cell.strip():
                    report.fault(where, f"{column} {cell!r} is empty or has outer spaces")
                row[column] = cell
            elif NUMBER.match(cell):
                row[column] = int(cell)
            else:
                report.fault(where, f"{column} {cell!r} is not a decimal number")
                row[column] = None
        if None not in row.values():
            rows.append(row)
    if not rows:
        report.fault(file_name, "has no data rows")
    seen = set()
    for row in rows:
        if row["id"] in seen:
            report.fault(row["_where"], f"id {row['id']} is used twice")
        seen.add(row["id"])
    return rows


def check_nations(nations, report):
    flags = set()
    for row in nations:
        if row["countryId"] < 1:
            report.fault(row["_where"], f"countryId {row['countryId']} is not a flag number")
        if row["countryId"] in flags:
            report.fault(row["_where"], f"countryId {row['countryId']} is used twice")
        flags.add(row["countryId"])


def check_themes_and_balls(themes, balls, report):
    theme_ids = [t["id"] for t in themes]
    if themes and themes[0]["unlockNum"] != 0:
        report.fault(themes[0]["_where"], "the first theme must be owned from the start (unlockNum 0)")
    for t in themes:
        if t["unlockNum"] < 0:
            report.fault(t["_where"], f"unlockNum {t['unlockNum']} is negative")

    finished_sets = set()
    current = None
    for b in balls:
        where = b["_where"]
        if b["ballType"] not in theme_ids:
            report.fault(where, f"ballType {b['ballType']} is not a theme id")
        if b["ballType"] != current:
            if b["ballType"] in finished_sets:
                report.fault(where, f"ball set {b['ballType']} is split: its rows must be together")
            if current is not None:
                finished_sets.add(current)
            current, expected_index, last_price = b["ballType"], 1, None
        if b["index"] != expected_index:
            report.fault(where, f"index {b['index']}, expected {expected_index} in set {b['ballType']}")
        if b["index"] == 1 and b["price"] != 0:
            report.fault(where, "skin 1 of a set must be free (price 0)")
        if last_price is not None and b["price"] <= last_price:
            report.fault(where, f"price {b['price']} does not rise above {last_price}")
        if len(b["ballName"]) > BALL_NAME_MAX:
            report.fault(where, f"ballName {b['ballName']!r} is longer than {BALL_NAME_MAX} characters")
        expected_index, last_price = expected_index + 1, b["price"]
    for t in themes:
        if not any(b["ballType"] == t["id"] for b in balls):
            report.fault(t["_where"], f"theme {t['id']} has no ball set")


def check_robots(robots, nations, report):
    flags = {n["countryId"] for n in nations}
    for r in robots:
        where = r["_where"]
        if r["countryId"] not in flags:
            report.fault(where, f"countryId {r['countryId']} is no nation's flag")
        if not 1 <= r["head"] <= AVATAR_COUNT:
            report.fault(where, f"head {r['head']} is not an avatar 1..{AVATAR_COUNT}")
        if len(r["name"]) > ROBOT_NAME_MAX:
            report.fault(where, f"name {r['name']!r} is longer than {ROBOT_NAME_MAX} characters")


def check_rooms(rooms, report):
    levels = {}
    for r in rooms:
        where = r["_where"]
        if r["playerCount"] not in ROOM_PLAYER_COUNTS:
            report.fault(where, f"playerCount {r['playerCount']} is not one of {ROOM_PLAYER_COUNTS}")
            continue
        key = (r["playerCount"], r["index"])
        if key in levels:
            report.fault(where, f"a second room for {key[0]} players, index {key[1]}")
        levels[key] = r
        if r["cost"] <= 0 or r["add"] <= r["cost"]:
            report.fault(where, f"cost {r['cost']} / add {r['add']}: a win must pay more than the fee")
    for count in ROOM_PLAYER_COUNTS:
        indexes = sorted(i for c, i in levels if c == count)
        if indexes != list(range(1, len(indexes) + 1)) or not indexes:
            report.fault("RoomInfo.csv", f"{count}-player rooms have index {indexes}, expected 1..n")


def read_filter_words(assets, report):
    lines = read_lines(os.path.join(assets, "filterword.txt"), report, last_line_end=True)
    if lines is None:
        return []
    words = []
    for line_no, word in enumerate(lines, 1):
        if not word or word != word.strip() or " " in word:
            report.fault(f"filterword.txt:{line_no}", f"word {word!r} is empty or holds a space "
                         "(an empty word would refuse every name)")
        else:
            words.append(word)
    return words


def check_names_clean(words, named_rows, report):
    for row in named_rows:
        lowered = row["name"].lower()
        for word in words:
            if word.lower() in lowered:
                report.fault(row["_where"], f"name {row['name']!r} contains the filtered word {word!r}")


def check_assets(assets):
    """Returns (faults, {table file: data row count}) for an assets directory."""
    report = Report()
    tables = {name: read_table(assets, name, report) for name in HEADERS}
    nations, robots = tables["CountryInfo.csv"], tables["RobotInfo.csv"]
    check_nations(nations, report)
    check_themes_and_balls(tables["BackgroundInfo.csv"], tables["BallInfo.csv"], report)
    check_robots(robots, nations, report)
    check_rooms(tables["RoomInfo.csv"], report)
    check_names_clean(read_filter_words(assets, report), nations + robots, report)
    return report.faults, {name: len(rows) for name, rows in tables.items()}


def main(argv):
    assets = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    faults, counts = check_assets(os.path.normpath(assets))
    for fault in faults:
        print(f"check_tables: {fault}")
    if faults:
        return 1
    print("check_tables: OK " + ", ".join(f"{name} {n} rows" for name, n in counts.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
