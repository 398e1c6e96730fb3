#!/bin/sh
# Installs what is missing, builds the sanitized test configuration and runs every test.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DYI_TESTS=ON -DYI_SANITIZE=ON >/dev/null
cmake --build build/test
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir build/test --output-on-failure -j "$jobs"
