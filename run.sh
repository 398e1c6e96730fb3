#!/bin/sh
# Installs what is missing, builds the release game and starts it with the given flags.
# ./run.sh --web [--port N] builds the browser build instead and serves it on 127.0.0.1.
set -eu
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
    shift
    port=8080
    while [ $# -gt 0 ]; do
        case "$1" in
            --port) port=${2:?--port needs a number}; shift 2 ;;
            *) echo "./run.sh --web takes only --port N, not $1" >&2; exit 2 ;;
        esac
    done
    ./scripts/install-deps.sh
    ./scripts/web-build.sh
    echo "Yellow Iron: http://127.0.0.1:$port/ (build/web holds the site; Ctrl-C stops the server)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
fi
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target yellow-iron
exec ./build/release/app/yellow-iron "$@"
