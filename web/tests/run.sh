#!/bin/sh
# The browser tests (./test.sh runs them): builds the web build, installs puppeteer-core into
# build/web/node (npm ci from package-lock.json, its cache in the build folder too), serves
# build/web on a free port of 127.0.0.1 and runs each web/tests/*.test.mjs in Debian's
# headless Chromium, one after another: they draw with the CPU, and two at once would slow
# each other's frames.
set -eu
cd "$(dirname "$0")/../.."
ROOT=$(pwd)
./scripts/web-build.sh
NODE_DIR=$ROOT/build/web/node
if ! cmp -s web/tests/package-lock.json "$NODE_DIR/package-lock.json" 2>/dev/null || [ ! -d "$NODE_DIR/node_modules" ]; then
    rm -rf "$NODE_DIR"
    mkdir -p "$NODE_DIR"
    cp web/tests/package.json web/tests/package-lock.json "$NODE_DIR/"
    (cd "$NODE_DIR" && npm ci --no-audit --no-fund --cache "$ROOT/build/web/npm-cache" >/dev/null)
fi
# bench/web/measure.sh needs the same driver and nothing else.
[ "${1:-}" = "--install-only" ] && exit 0

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web >build/web/server.log 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT INT TERM
for _ in $(seq 50); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null && break
    sleep 0.1
done

export YI_WEB_URL="http://127.0.0.1:$port/"
export YI_WEB_NODE_MODULES="$NODE_DIR/node_modules"
passed=0
failed=0
for t in web/tests/*.test.mjs; do
    if node --test "$t"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "browser test failed: $t"
    fi
done
echo "browser: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
