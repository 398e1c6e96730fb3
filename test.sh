#!/bin/sh
# Installs what is missing, builds the sanitized test configuration and runs every test, then
# the browser build's tests in headless Chromium. ./test.sh --no-web leaves the browser build
# out (a quick local run; CI runs everything).
set -eu
cd "$(dirname "$0")"
web=1
if [ "${1:-}" = "--no-web" ]; then
    web=0
    export YI_NO_WEB=1
fi
./scripts/install-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DYI_TESTS=ON -DYI_SANITIZE=ON >/dev/null
cmake --build build/test
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir build/test --output-on-failure -j "$jobs"
if [ "$web" = 1 ]; then
    ./web/tests/run.sh
fi
