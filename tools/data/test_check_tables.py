"""Tests for check_tables.py: the generated files pass, and each kind of
damage the game's readers would trip over is reported.

Run: /usr/bin/python3 tools/data/test_check_tables.py
"""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_tables  # noqa: E402
import make_tables  # noqa: E402

# (what is damaged, file, function from the file's bytes to the damaged bytes,
#  text the fault line must contain)
DAMAGE = [
    ("LF-only line ends", "data/RoomInfo.csv", lambda b: b.replace(b"\r\n", b"\n"), "not CR LF"),
    ("line end after the last row", "data/BallInfo.csv", lambda b: b + b"\r\n", "ends with a line end"),
    ("byte-order mark", "data/CountryInfo.csv", lambda b: b"\xef\xbb\xbf" + b, "byte-order mark"),
    ("misspelt header", "data/RobotInfo.csv", lambda b: b.replace(b"countryId", b"countryID", 1), "header"),
    ("duplicate id", "data/RoomInfo.csv", lambda b: b.replace(b"\r\n2;2;2;", b"\r\n1;2;2;"), "id 1 is used twice"),
    ("number with a space", "data/BackgroundInfo.csv", lambda b: b.replace(b"2;3", b"2; 3"), "not a decimal"),
    ("short row", "data/RobotInfo.csv", lambda b: b.replace(b"1;Mateo;1;1", b"1;Mateo;1"), "3 cells"),
    ("ball set index gap", "data/BallInfo.csv", lambda b: b.replace(b"\r\n3;1;3;", b"\r\n3;1;4;"), "expected 3"),
    ("ball set split", "data/BallInfo.csv", lambda b: b.replace(b"9;2;3;", b"9;1;3;"), "is split"),
    ("paid first skin", "data/BallInfo.csv", lambda b: b.replace(b"\r\n1;1;1;Classic;0\r\n", b"\r\n1;1;1;Classic;5\r\n"), "must be free"),
    ("ballType without theme", "data/BackgroundInfo.csv", lambda b: b.replace(b"\r\n4;15", b""), "not a theme id"),
    ("missing room level", "data/RoomInfo.csv", lambda b: b.replace(b"\r\n6;4;2;500;1750", b""), "expected 1..n"),
    ("room paying less than its fee", "data/RoomInfo.csv", lambda b: b.replace(b"100;180", b"100;90"), "must pay more"),
    ("robot of an unknown nation", "data/RobotInfo.csv", lambda b: b.replace(b"Mateo;1;1", b"Mateo;1;49"), "no nation"),
    ("robot avatar 0", "data/RobotInfo.csv", lambda b: b.replace(b"Mateo;1;1", b"Mateo;0;1"), "not an avatar"),
    ("robot name of 9 characters", "data/RobotInfo.csv", lambda b: b.replace(b"Mateo;", b"Mateodiaz;"), "longer than 8"),
    ("robot name with a filtered word", "data/RobotInfo.csv", lambda b: b.replace(b"Mateo;", b"Twatty;"), "'twat'"),
    ("empty filtered word", "filterword.txt", lambda b: b + b"\r\n", "empty"),
    ("word list without final line end", "filterword.txt", lambda b: b[:-2], "not ended by CR LF"),
]


def write_generated(assets):
    for rel, text in make_tables.build_files().items():
        path = os.path.join(assets, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(text.encode("utf-8"))


class CheckTablesTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.assets = self.tmp.name
        write_generated(self.assets)

    def tearDown(self):
        self.tmp.cleanup()

    def test_generated_content_passes(self):
        faults, counts = check_tables.check_assets(self.assets)
        self.assertEqual(faults, [])
        self.assertGreaterEqual(counts["RobotInfo.csv"], 60)

    def test_each_damage_is_reported(self):
        for what, rel, damage, expected in DAMAGE:
            with self.subTest(what):
                write_generated(self.assets)
                path = os.path.join(self.assets, rel)
                with open(path, "rb") as f:
                    original = f.read()
                damaged = damage(original)
                self.assertNotEqual(damaged, original, "the damage must change the file")
                with open(path, "wb") as f:
                    f.write(damaged)
                faults, _ = check_tables.check_assets(self.assets)
                self.assertTrue(any(expected in fault for fault in faults),
                                f"no fault containing {expected!r} in {faults}")

    def test_missing_table_is_reported(self):
        os.remove(os.path.join(self.assets, "data", "RoomInfo.csv"))
        faults, _ = check_tables.check_assets(self.assets)
        self.assertTrue(any("RoomInfo.csv: cannot read" in fault for fault in faults), faults)


if __name__ == "__main__":
    unittest.main()
