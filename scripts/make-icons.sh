#!/bin/sh
# Draws the game's icon, app/yellow-iron.svg, as the PNG icons of assets/icons/ (16 to 512
# pixels): the desktop's icon theme gets them beside the SVG, and the window takes its icon
# from them. Needs rsvg-convert: apt-get install librsvg2-bin
set -eu
cd "$(dirname "$0")/.."
command -v rsvg-convert >/dev/null || { echo "make-icons: rsvg-convert is not installed" >&2; exit 1; }
out=${1:-assets/icons}
mkdir -p "$out"
for size in 16 24 32 48 64 128 256 512; do
    rsvg-convert -w "$size" -h "$size" -o "$out/yellow-iron-$size.png" app/yellow-iron.svg
done
