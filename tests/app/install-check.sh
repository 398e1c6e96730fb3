#!/bin/sh
# Installs the build into a fresh prefix and plays level 3 from its script with the installed
# executable, started from another folder: the data must come from the install, not from here.
set -eu
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
test -f "$work/prefix/share/applications/org.yellowiron.YellowIron.desktop"
test -f "$work/prefix/share/yellow-iron/assets/levels.json"
mkdir "$work/elsewhere"
cd "$work/elsewhere"
"$work/prefix/bin/yellow-iron" --headless --data-dir "$work/data" --level 3 \
    --replay "$source/tests/levels/level3.json" --summary 2>&1
