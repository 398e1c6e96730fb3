#!/bin/sh
# Installs what is missing, builds the release game and starts it with the given flags.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target yellow-iron
exec ./build/release/app/yellow-iron "$@"
