#!/usr/bin/env python3
"""Rewrites layout files (*.ccbi, JSON with comments and trailing commas) in place as
compact JSON: no comments, no whitespace outside strings, no trailing commas. Every
other byte stays as written (numbers, key order, repeated keys, escapes), so the game
reads the same layout. The install step runs it on the installed copy only; the source
stays readable.

Usage: minify_layouts.py FOLDER   (every *.ccbi under FOLDER)
A file that is not well-formed is left as it was and reported; the exit status is then 1.
"""
import json
import pathlib
import sys


def minify(text):
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            end = i + 1
            while end < n and text[end] != '"':
                end += 2 if text[end] == "\\" else 1
            if end >= n:
                raise ValueError(f"unterminated string at offset {i}")
            out.append(text[i:end + 1])
            i = end + 1
        elif text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end + 1
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            if end < 0:
                raise ValueError(f"unterminated comment at offset {i}")
            i = end + 2
        elif c in " \t\r\n":
            i += 1
        elif c in "}]" and out and out[-1] == ",":
            out[-1] = c  # a trailing comma
            i += 1
        else:
            out.append(c)
            i += 1
    compact = "".join(out)
    json.loads(compact, object_pairs_hook=list)  # strict JSON, or the source was not well-formed
    return compact


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    failed = False
    saved = 0
    for path in sorted(pathlib.Path(sys.argv[1]).rglob("*.ccbi")):
        text = path.read_text(encoding="utf-8")
        try:
            compact = minify(text)
        except ValueError as error:
            print(f"minify_layouts: {path}: {error}; left as it was", file=sys.stderr)
            failed = True
            continue
        path.write_text(compact, encoding="utf-8")
        saved += len(text.encode("utf-8")) - len(compact.encode("utf-8"))
    print(f"minify_layouts: {sys.argv[1]}: {saved} bytes fewer")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
