#!/bin/sh
# A run recorded in a window (on an X server of its own), with its measured frame times, a
# finger on the gas and keys from the X server, replays headless to the very same pose hash.
set -eu
game=$1
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$work/display")"
export DISPLAY

echo '[{"t": 2.0, "action": "press", "name": "GasButton"}, {"t": 3.5, "action": "release", "name": "GasButton"}]' >"$work/gas.json"
# The system's D-Bus library, which the window brings in, leaves a little unfreed at exit.
ASAN_OPTIONS=detect_leaks=0 "$game" --level 3 --data-dir "$work/window" --replay "$work/gas.json" --record "$work/recorded.json" \
    --seconds 5 --summary >"$work/window.txt" 2>"$work/window.log" &
run=$!
timeout 60 xdotool search --sync --name "Yellow Iron" >/dev/null
sleep 2
xdotool keydown a
sleep 0.8
xdotool keyup a
wait $run

"$game" --headless --level 3 --data-dir "$work/headless" --replay "$work/recorded.json" --seconds 5 --summary \
    >"$work/headless.txt" 2>"$work/headless.log"
hash() { grep -o '"pose_hash":"[0-9]*"' "$1"; }
grep -q '"frame_us"' "$work/recorded.json" || { echo "no frame times recorded"; exit 1; }
grep -q '"press","name":"GasButton"' "$work/recorded.json" || { echo "the finger on the gas was not recorded"; exit 1; }
grep -q '"key_down","name":"a"' "$work/recorded.json" || { echo "the key from the X server was not recorded"; exit 1; }
echo "window:   $(hash "$work/window.txt")"
echo "headless: $(hash "$work/headless.txt")"
[ "$(hash "$work/window.txt")" = "$(hash "$work/headless.txt")" ] && echo "the same pose hash"
