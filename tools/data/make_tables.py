"""Writes assets/data/*.csv and assets/filterword.txt from content.py.

Usage: make_tables.py [--check] [ASSETS_DIR]

The game's table reader splits rows at CR and deletes LF, so every row is
ended by CR LF except the last, which has no line end at all (a final line
end would load as an extra all-zero record). Cells are separated by ';' and
never contain one; files are UTF-8 without a byte-order mark (a BOM would
become part of the first column name). The word list ends every line, the
last included, with CR LF.

--check writes nothing and exits 1 when a file on disk differs from what this
script would write (for CI: the committed files must be regenerated output).
"""
import os
import sys

import content

CRLF = "\r\n"


def table_text(header, rows):
    for row in [header] + rows:
        for cell in row:
            assert ";" not in str(cell) and "\r" not in str(cell) and "\n" not in str(cell), \
                f"cell {cell!r} would break the row"
    return CRLF.join(";".join(str(c) for c in row) for row in [header] + rows)


def build_files():
    """Returns {relative path: text} for every file this script owns."""
    files = {}
    files["data/CountryInfo.csv"] = table_text(
        ["id", "name", "countryId"],
        [[nid, name, nid] for nid, name in content.NATIONS])

    files["data/BackgroundInfo.csv"] = table_text(
        ["id", "unlockNum"],
        [[tid, unlock] for tid, _name, unlock in content.THEMES])

    balls = []
    for theme_id, _name, _unlock in content.THEMES:
        for index, (ball_name, price, _look) in enumerate(content.BALL_SETS[theme_id], 1):
            balls.append([len(balls) + 1, theme_id, index, ball_name, price])
    files["data/BallInfo.csv"] = table_text(["id", "ballType", "index", "ballName", "price"], balls)

    robots = [[i, name, (i - 1) % content.AVATAR_COUNT + 1, country]
              for i, (name, country) in enumerate(content.ROBOTS, 1)]
    files["data/RobotInfo.csv"] = table_text(["id", "name", "head", "countryId"], robots)

    rooms = []
    for player_count in sorted(content.ROOMS):
        for index, (cost, add) in enumerate(content.ROOMS[player_count], 1):
            rooms.append([len(rooms) + 1, player_count, index, cost, add])
    files["data/RoomInfo.csv"] = table_text(["id", "playerCount", "index", "cost", "add"], rooms)

    files["filterword.txt"] = "".join(word + CRLF for word in content.FILTER_WORDS)
    return files


def main(argv):
    check = "--check" in argv
    args = [a for a in argv[1:] if a != "--check"]
    assets = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    stale = []
    for rel, text in build_files().items():
        path = os.path.normpath(os.path.join(assets, rel))
        data = text.encode("utf-8")
        if check:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        stale.append(path)
            except FileNotFoundError:
                stale.append(path)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        print(f"make_tables: wrote {path} ({len(data)} bytes)")
    for path in stale:
        print(f"make_tables: {path} is not the generated content; run tools/data/make_tables.py")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
