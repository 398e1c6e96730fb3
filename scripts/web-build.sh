#!/bin/sh
# Builds the browser build into build/web: index.html, its script and styles, the stand-in
# host, and yellow-iron.js/.wasm/.data, ready for any static web host. The libraries are built
# first, once (web-deps.sh).
set -eu
cd "$(dirname "$0")/.."
ROOT=$(pwd)
./scripts/web-deps.sh
export NODE_PATH=/usr/share/nodejs
if [ ! -f build/web/game/build.ninja ]; then
    emcmake cmake -S . -B build/web/game -G Ninja -DCMAKE_BUILD_TYPE=Release -DYI_WEB_SITE="$ROOT/build/web" >/dev/null
fi
cmake --build build/web/game --target yellow-iron web_page
