#!/usr/bin/env bash
# ./run.sh --web: builds the browser page (installing what it needs, the
# libraries from Debian's sources, cached) and serves it, printing the address.
#   ./run.sh --web [--host 127.0.0.1] [--port 8765]
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/scripts/packages.sh
ensure_packages python3
tools/web/build_deps.sh
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc 2>/dev/null || echo 2)"
echo "Open the address below in a browser (Ctrl+C stops the server):"
exec python3 tools/web/serve.py "$@"
