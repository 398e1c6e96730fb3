#!/bin/sh
# The browser build's figures (README.md beside this): builds the web build and the native
# benchmarks, serves build/web on a free port of 127.0.0.1 and prints the tables.
#   bench/web/measure.sh [DISPLAY]   (default :99, an Xvfb of its own for the windowed runs)
set -eu
cd "$(dirname "$0")/../.."
ROOT=$(pwd)
display=${1:-:99}
./scripts/web-build.sh >/dev/null
./web/tests/run.sh --install-only
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DYI_BENCH=ON >/dev/null
cmake --build build/bench --target level_frames yellow-iron >/dev/null
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web >build/web/bench-server.log 2>&1 &
server=$!
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$server" "$xvfb" 2>/dev/null || true' EXIT INT TERM
sleep 1
YI_ROOT=$ROOT YI_WEB_URL="http://127.0.0.1:$port/" YI_WEB_NODE_MODULES="$ROOT/build/web/node/node_modules" DISPLAY=$display \
    node bench/web/measure.mjs
