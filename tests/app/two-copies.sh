#!/bin/sh
# Two copies of the game on one data folder: the second is refused with a clear message and a
# non-zero exit, the first plays on. Usage: two-copies.sh GAME_EXECUTABLE
game="$1"
dir=$(mktemp -d)
first=""
trap 'if [ -n "$first" ]; then kill "$first" 2>/dev/null; fi; rm -rf "$dir"' EXIT
"$game" --headless --seconds 100000 --data-dir "$dir" >"$dir/first.out" 2>&1 &
first=$!
# The first copy holds the store once its lock file names it.
i=0
while [ $i -lt 200 ] && ! [ -s "$dir/progress.db.lock" ]; do sleep 0.05; i=$((i + 1)); done
"$game" --headless --seconds 1 --data-dir "$dir" >"$dir/second.out" 2>&1
code=$?
cat "$dir/second.out"
[ "$code" -eq 1 ] || { echo "the second copy exited with $code"; exit 1; }
grep -q "Another copy of the game is using the data folder $dir" "$dir/second.out" || exit 1
grep -q "in use by another copy of the game (process $first)" "$dir/yellow-iron.log" || { echo "no line in the log"; exit 1; }
kill -0 "$first" || { echo "the first copy did not play on"; exit 1; }
echo "the second copy was refused"
