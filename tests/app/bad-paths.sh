#!/bin/sh
# The game started with paths it cannot use: a script to record into that cannot be written
# ends the start with 2, as a bad flag does; a folder given as a script to replay does too; a
# folder given as the host config is logged and the game plays on with the built-in record.
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/folder"
fail=0
expect() {  # expect CODE TEXT-IN-OUTPUT ARGS...
    code=$1 text=$2
    shift 2
    out=$("$game" --headless --seconds 0.1 --data-dir "$work/data" "$@" 2>&1)
    got=$?
    if [ "$got" -ne "$code" ] || ! printf '%s' "$out" | grep -qF "$text"; then
        echo "FAIL: $* exited $got (wanted $code) and said:"
        printf '%s\n' "$out" | tail -5
        fail=1
    fi
}
expect 2 "cannot write input script $work/none/s.json" --record "$work/none/s.json"
expect 2 "cannot write input script $work/folder" --record "$work/folder"
expect 2 "is a folder" --replay "$work/folder"
expect 0 "is a folder" --host-config "$work/folder"
expect 0 '"scene"' --record "$work/kept.json" --summary
[ -s "$work/kept.json" ] || { echo "FAIL: the recording was not kept"; fail=1; }
[ $fail -eq 0 ] && echo "all bad paths handled"
exit $fail
