#!/bin/sh
# Remakes the glTF models in assets/models/ with Blender run headless (apt-get install blender python3-numpy).
# The game reads the exported files; it never needs Blender. Names (forklift worker ...) remake only those;
# `-o DIR` first writes them to DIR instead (scripts/check-assets.sh).
set -eu
cd "$(dirname "$0")/.."
out=assets/models
if [ "${1:-}" = -o ]; then
    out=$2
    shift 2
fi
mkdir -p "$out"
command -v blender >/dev/null || { echo "make-models: blender is not installed" >&2; exit 1; }
blender --background --factory-startup --python-exit-code 1 --python scripts/make-models.py -- "$out" "$@"
du -ch "$out"/*.glb | tail -n 1
