#!/usr/bin/env python3
"""Serves the browser build on one address, gzip-compressed where the browser
takes it, with the types a browser needs for WebAssembly, the manifest and the
service worker.

    tools/web/serve.py [--dir build/web/app/web] [--host 127.0.0.1] [--port 8765]

Prints "serving http://HOST:PORT/brackenfold.html" once it listens. With
--port 0 it takes a free port and prints that one. --host 0.0.0.0 lets the
phones of the same network in (see the README).
"""

import argparse
import gzip
import http.server
import os
import sys
import threading
from pathlib import Path

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    compressed = {}  # path -> (mtime, gzip bytes)
    lock = threading.Lock()

    def log_message(self, format, *args):  # quiet: one line per request is noise here
        pass

    def guess_type(self, path):
        return TYPES.get(Path(path).suffix, "application/octet-stream")

    def end_headers(self):
        # The service worker decides what is kept; the server always answers fresh.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def do_GET(self):
        path = Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "brackenfold.html"  # the address of the folder opens the game
        if not path.is_file():
            return super().do_GET()
        if "gzip" in self.headers.get("Accept-Encoding", ""):
            body = self.gzipped(path)
        else:
            body = path.read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        if "gzip" in self.headers.get("Accept-Encoding", ""):
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def gzipped(self, path):
        mtime = path.stat().st_mtime
        with self.lock:
            cached = self.compressed.get(path)
            if cached and cached[0] == mtime:
                return cached[1]
        body = gzip.compress(path.read_bytes(), compresslevel=6)
        with self.lock:
            self.compressed[path] = (mtime, body)
        return body


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = Path(__file__).resolve().parents[2]
    parser.add_argument("--dir", default=str(here / "build" / "web" / "app" / "web"))
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8765)
    args = parser.parse_args()
    if not (Path(args.dir) / "brackenfold.html").is_file():
        print(f"serve: no brackenfold.html in {args.dir}: build the web preset first", file=sys.stderr)
        return 1
    os.chdir(args.dir)
    server = http.server.ThreadingHTTPServer((args.host, args.port), Handler)
    host, port = server.server_address[:2]
    print(f"serving http://{host}:{port}/brackenfold.html", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
