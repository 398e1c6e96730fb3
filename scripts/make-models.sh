#!/bin/sh
# Remakes the glTF models in assets/models/ with Blender run headless (apt-get install blender python3-numpy).
# The game reads the exported files; it never needs Blender. Names (forklift worker ...) remake only those.
set -eu
cd "$(dirname "$0")/.."
command -v blender >/dev/null || { echo "make-models: blender is not installed" >&2; exit 1; }
blender --background --factory-startup --python-exit-code 1 --python scripts/make-models.py -- assets/models "$@"
du -ch assets/models/*.glb | tail -n 1
