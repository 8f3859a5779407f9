#!/bin/sh
# Regenerates the board geometry files and every picture of the match and game screen.
# Output is deterministic: run it twice and nothing changes.
set -e
here=$(cd "$(dirname "$0")" && pwd)
py=/usr/bin/python3
# keep __pycache__ folders out of the source tree
export PYTHONDONTWRITEBYTECODE=1

if ! $py -c "import PIL, cairo" 2>/dev/null; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "generate.sh: needs the Debian packages python3-pil and python3-cairo;" >&2
        echo "as root: apt-get install -y python3-pil python3-cairo" >&2
        exit 1
    fi
    echo "generate.sh: installing python3-pil and python3-cairo" >&2
    apt-get install -y python3-pil python3-cairo
fi

$py "$here/../boards/write_boards.py"
$py "$here/generate.py" "$@"
