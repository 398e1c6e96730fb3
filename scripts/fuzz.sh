#!/bin/sh
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer and runs each of them at low
# priority, all at once, for SECONDS seconds (default 600), from the seed corpora in
# tests/fuzz/corpus/. What a target finds lands in build/fuzz/findings/<target>/; the grown
# corpora stay in build/fuzz/corpus/<target>/.
#   scripts/fuzz.sh [SECONDS] [target...]
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-600}
[ $# -gt 0 ] && shift
targets=${*:-"fuzz_channel fuzz_entrance fuzz_native fuzz_picture fuzz_pipe fuzz_host_config fuzz_levels fuzz_replay"}
if ! command -v clang++ >/dev/null; then
    echo "fuzz.sh needs clang (apt-get install clang)" >&2
    exit 2
fi
only="platform/core;platform/store;platform/physics;platform/terrain;platform/tween;platform/ui;platform/input;platform/audio"
only="$only;platform/host;platform/render;platform/json;platform/net;progress;audio;bridge;host"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYI_FUZZ=ON \
    -DYI_ONLY="$only" >/dev/null
nice -n 19 cmake --build build/fuzz -j "${FUZZ_JOBS:-4}" --target $targets
pids=""
for t in $targets; do
    mkdir -p "build/fuzz/corpus/$t" "build/fuzz/findings/$t"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 nice -n 19 "build/fuzz/tests/fuzz/$t" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 -print_final_stats=1 \
        -artifact_prefix="build/fuzz/findings/$t/" "build/fuzz/corpus/$t" "tests/fuzz/corpus/$t" \
        >"build/fuzz/$t.log" 2>&1 &
    pids="$pids $!"
done
status=0
for p in $pids; do wait "$p" || status=1; done
for t in $targets; do
    printf '%-18s %s\n' "$t" "$(grep -E 'stat::number_of_executed_units|ERROR|SUMMARY' "build/fuzz/$t.log" | head -2 | tr '\n' ' ')"
done
exit $status
