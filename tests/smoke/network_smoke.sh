#!/usr/bin/env bash
# Two copies of the game meet over the network on this machine, under one X server: network_smoke
# as the host and as the joiner, each with a data folder of its own (XDG_DATA_HOME) in a
# temporary folder they also share for handing over the host's port and their progress. Once the
# night's clock has moved on both, the joiner is stopped (SIGSTOP) until the host has found it
# lost, then let go on (SIGCONT) to find the host lost in turn. Fails when either copy fails or a
# wait runs out; every wait is bounded. Run under xvfb-run by ./build.sh smoke:
#   network_smoke.sh PROGRAM [SCREENSHOT_FOLDER]
set -uo pipefail
program=$1
shots=()
[ $# -ge 2 ] && shots=("$2")

folder=$(mktemp -d "${TMPDIR:-/tmp}/varnmoor-network-smoke-XXXXXX")
mkdir -p "$folder/host-data" "$folder/join-data" "$folder/shared"
shared=$folder/shared
host_pid=
join_pid=

# Whatever happens, neither copy is left stopped or running; the window of a failed step is kept
# beside the program.
finish() {
    local status=$?
    for pid in $join_pid $host_pid; do
        if kill -0 "$pid" 2>/dev/null; then
            kill -CONT "$pid" 2>/dev/null
            kill "$pid" 2>/dev/null
        fi
    done
    for pid in $join_pid $host_pid; do
        for _ in $(seq 1 30); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    if [ "$status" -ne 0 ] && compgen -G "$shared/*-failed.png" >/dev/null; then
        local kept
        kept=$(dirname "$program")/network-smoke-failed
        mkdir -p "$kept" && cp "$shared"/*-failed.png "$kept"/ &&
            echo "network_smoke: the windows of the failed steps are in $kept" >&2
    fi
    rm -rf "$folder"
}
trap finish EXIT
# A timeout's signal ends the run through the same clean-up.
trap 'exit 1' TERM INT HUP

fail() {
    echo "network_smoke: FAIL $*" >&2
    exit 1
}

# Waits at most `tenths` tenths of a second for the file `name` in the shared folder, while both
# copies still run.
await() {
    local name=$1 tenths=$2
    for _ in $(seq 1 "$tenths"); do
        [ -e "$shared/$name" ] && return 0
        kill -0 "$host_pid" 2>/dev/null || fail "the host ended before $name"
        kill -0 "$join_pid" 2>/dev/null || fail "the joiner ended before $name"
        sleep 0.1
    done
    fail "no $name within $((tenths / 10)) s"
}

XDG_DATA_HOME=$folder/host-data "$program" host "$shared" "${shots[@]}" &
host_pid=$!
XDG_DATA_HOME=$folder/join-data "$program" join "$shared" "${shots[@]}" &
join_pid=$!

await host.night 1800
await join.night 300
echo "network_smoke: the joiner stopped"
kill -STOP "$join_pid"
await host.lost 300
# The host has found the joiner lost, so it was silent beyond the loss timeout.
kill -CONT "$join_pid"
echo "network_smoke: the joiner goes on"

# The copies end themselves within their own limits; the run's timeout bounds this too.
wait "$host_pid"
host_status=$?
wait "$join_pid"
join_status=$?
host_pid= join_pid=
[ "$host_status" -eq 0 ] || fail "the host ended with status $host_status"
[ "$join_status" -eq 0 ] || fail "the joiner ended with status $join_status"
echo "network_smoke: both copies passed"
