#!/bin/sh
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer and runs each of them at low
# priority for SECONDS seconds of its own (default 600), at most FUZZ_PARALLEL (default 4) at
# once, from the seed corpora in tests/fuzz/corpus/. A target given as NAME:SECONDS gets a time
# of its own. Each runs in fork mode: a finding is kept and the campaign goes on. What a target
# finds lands in build/fuzz/findings/<target>/; the grown corpora stay in
# build/fuzz/corpus/<target>/, the logs in build/fuzz/<target>.log.
#   scripts/fuzz.sh [SECONDS] [target[:SECONDS]...]
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-600}
[ $# -gt 0 ] && shift
all="fuzz_channel fuzz_entrance fuzz_native fuzz_picture fuzz_pipe fuzz_host_config fuzz_levels fuzz_replay fuzz_model"
runs=${*:-$all}
parallel=${FUZZ_PARALLEL:-4}
if ! command -v clang++ >/dev/null; then
    echo "fuzz.sh needs clang and libFuzzer (apt-get install clang libclang-rt-14-dev)" >&2
    exit 2
fi
targets=""
for run in $runs; do targets="$targets ${run%%:*}"; done
only="platform/core;platform/store;platform/physics;platform/terrain;platform/tween;platform/ui;platform/input;platform/audio"
only="$only;platform/host;platform/render;platform/json;platform/net;progress;audio;bridge;host"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYI_FUZZ=ON \
    -DYI_ONLY="$only" >/dev/null
nice -n 19 cmake --build build/fuzz -j "${FUZZ_JOBS:-4}" --target $targets

# What a target found in this campaign.
found() { find "build/fuzz/findings/$1" -type f -newer "build/fuzz/$1.start" | wc -l; }

# One target's campaign; it fails when it found anything.
campaign() {
    t=$1 time=$2
    mkdir -p "build/fuzz/corpus/$t" "build/fuzz/findings/$t"
    touch "build/fuzz/$t.start"  # findings of earlier campaigns stay, and are not counted
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 nice -n 19 "build/fuzz/tests/fuzz/$t" \
        -fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 \
        -max_total_time="$time" -timeout=10 -rss_limit_mb=2048 -max_len=262144 \
        -artifact_prefix="build/fuzz/findings/$t/" "build/fuzz/corpus/$t" "tests/fuzz/corpus/$t" \
        >"build/fuzz/$t.log" 2>&1 || true
    [ "$(found "$t")" -eq 0 ]
}

status=0
pids=""
running=0
for run in $runs; do
    t=${run%%:*}
    time=$seconds
    [ "$t" != "$run" ] && time=${run#*:}
    if [ "$running" -ge "$parallel" ]; then  # the oldest first; each entry ends with a space
        oldest=${pids%% *}
        pids=${pids#* }
        wait "$oldest" || status=1
        running=$((running - 1))
    fi
    campaign "$t" "$time" &
    pids="$pids$! "
    running=$((running + 1))
done
for p in $pids; do wait "$p" || status=1; done
# The last progress line of each: inputs run, and crashes, out-of-memory and time-outs found.
for t in $targets; do
    last=$(grep -E '^#[0-9]+:' "build/fuzz/$t.log" | tail -1)
    printf '%-18s runs %s  %s  findings %s\n' "$t" "$(echo "$last" | sed -E 's/^#([0-9]+):.*/\1/')" \
        "$(echo "$last" | grep -oE 'oom/timeout/crash: [0-9/]+')" "$(found "$t")"
done
exit $status
