#!/usr/bin/env bash
# Start-up of the real program under Xvfb: how long until the first frame (the title) is shown,
# and how much memory the program holds once the set-up menu is up.
#   bench/startup_xvfb.sh [runs]      from the repository root, after a build (default 5 runs)
# Each run starts build/varnmoor with a fresh temporary home folder, reads the time of its first
# presented frame (VARNMOOR_REPORT_FIRST_FRAME), waits for the title to hand over to the set-up
# menu (the program log says so; the title stays 5 seconds), reads VmRSS from /proc and ends the
# program. Prints one line a run and the medians.
set -euo pipefail

runs=${1:-5}
program=${VARNMOOR_PROGRAM:-build/varnmoor}
if [ ! -x "$program" ]; then
    echo "no $program: build first (./build.sh test, or cmake --build build)" >&2
    exit 2
fi

# Run again inside a virtual X server of our own, so the window never needs a real screen.
if [ -z "${VARNMOOR_BENCH_IN_XVFB:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env VARNMOOR_BENCH_IN_XVFB=1 "$0" "$@"
fi

now() { date +%s.%N; }

# wait_for SECONDS COMMAND...: polls the command every 10 ms until it succeeds; false on timeout.
wait_for() {
    local deadline
    deadline=$(awk -v t="$(now)" -v s="$1" 'BEGIN { printf "%.3f", t + s }')
    shift
    until "$@"; do
        if awk -v t="$(now)" -v d="$deadline" 'BEGIN { exit !(t > d) }'; then return 1; fi
        sleep 0.01
    done
}

first_frame_ms=()
resident_mb=()
for run in $(seq 1 "$runs"); do
    home=$(mktemp -d "${TMPDIR:-/tmp}/varnmoor-bench-XXXXXX")
    trap 'rm -rf "$home"' EXIT
    started=$(now)
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" VARNMOOR_REPORT_FIRST_FRAME=1 \
        "$program" 2>"$home/stderr" >/dev/null &
    pid=$!
    log="$home/.local/share/Kestrane/Varnmoor/Data/Varnmoor.log"

    if ! wait_for 60 grep -q "first frame presented at" "$home/stderr"; then
        echo "run $run: no first frame within 60 s" >&2
        kill -KILL "$pid" 2>/dev/null || true
        exit 1
    fi
    shown=$(sed -n 's/.*first frame presented at \([0-9.]*\).*/\1/p' "$home/stderr" | head -1)
    ms=$(awk -v a="$started" -v b="$shown" 'BEGIN { printf "%.0f", (b - a) * 1000 }')

    if ! wait_for 60 grep -q "Splash Screen is Unloaded" "$log"; then
        echo "run $run: the set-up menu did not open within 60 s" >&2
        kill -KILL "$pid" 2>/dev/null || true
        exit 1
    fi
    sleep 0.5  # the menu's first frames
    rss_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    mb=$(awk -v kb="$rss_kb" 'BEGIN { printf "%.1f", kb / 1024 }')

    # Closing by the window would ask whether to quit; the measurement is done, so end it here.
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$home"
    trap - EXIT

    printf 'run %d: first frame after %.0f ms, %s MB resident on the set-up menu\n' \
        "$run" "$ms" "$mb"
    first_frame_ms+=("$ms")
    resident_mb+=("$mb")
done

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
printf 'median of %d: first frame after %.0f ms, %s MB resident on the set-up menu\n' \
    "$runs" "$(median "${first_frame_ms[@]}")" "$(median "${resident_mb[@]}")"
