#!/bin/sh
# Starts the game with no display to open a window on and prints how it ended and what it said.
game="$1"
data="$2"
rm -rf "$data" && mkdir -p "$data"
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$game" --data-dir "$data" 2>&1)
echo "ended with $?: $said"
