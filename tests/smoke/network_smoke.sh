#!/usr/bin/env bash
# Two copies of the game meet over the network on this machine, under one X server: network_smoke
# as the host and as the joiner, each with a data folder of its own (XDG_DATA_HOME) in a
# temporary folder they also share for handing over the host's port and their progress. They
# play the first night into week 2, where each writes what its Weather Forecast and Campaign
# Status show and this script compares the two, printing every text that differs with both
# values; the host saves the game. Then the joiner is stopped (SIGSTOP) until the host has found
# it lost (the time it took printed), and let go on (SIGCONT) to find the host lost in turn. The
# host then resumes its saved game of week 2 in a new session, the joiner receives and loads it,
# and both play on into week 3, whose briefings are compared in the same way. Fails when either
# copy fails, a wait runs out or the briefings differ; every wait is bounded. Run under xvfb-run
# by ./build.sh smoke:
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

# What the two computers' Weather Forecast and Campaign Status show in week $1: one line a label,
# "briefing: label<TAB>text". Prints every label whose text differs, or that one computer shows
# and the other not, with both texts; fails when there is any.
compare_briefings() {
    local week=$1
    local host_file=$shared/host.week$week join_file=$shared/join.week$week
    [ -s "$host_file" ] || { echo "network_smoke: the host's briefings are empty" >&2; return 1; }
    [ -s "$join_file" ] || { echo "network_smoke: the joiner's briefings are empty" >&2; return 1; }
    awk -F '\t' -v week="$week" '
        FNR == NR { host[$1] = $2; order[++n] = $1; next }
        { join[$1] = $2; if (!($1 in host)) order[++n] = $1 }
        END {
            differ = 0
            for (i = 1; i <= n; ++i) {
                key = order[i]
                if (!(key in host)) {
                    printf "network_smoke: DIFFERS %s: only the joiner shows \"%s\"\n", key, join[key]
                } else if (!(key in join)) {
                    printf "network_smoke: DIFFERS %s: only the host shows \"%s\"\n", key, host[key]
                } else if (host[key] != join[key]) {
                    printf "network_smoke: DIFFERS %s: host \"%s\", joiner \"%s\"\n", key, host[key], join[key]
                } else {
                    continue
                }
                ++differ
            }
            printf "network_smoke: week %d briefings compared, %d labels, %d differ\n", week, n, differ
            exit differ > 0
        }' "$host_file" "$join_file" >&2
}

await host.night 1800
await join.night 300
await host.week2 1800
await join.week2 300
briefings_status=0
compare_briefings 2 || briefings_status=1
echo "network_smoke: the joiner stopped"
stopped_ms=$(date +%s%3N)
kill -STOP "$join_pid"
await host.lost 300
# The host has found the joiner lost, so it was silent beyond the loss timeout.
echo "network_smoke: the host told the loss $(($(date +%s%3N) - stopped_ms)) ms after the joiner stopped"
kill -CONT "$join_pid"
echo "network_smoke: the joiner goes on"
# The saved game of week 2, resumed in a new session, played into week 3.
await host.week3 1800
await join.week3 600
compare_briefings 3 || briefings_status=1

# The copies end themselves within their own limits; the run's timeout bounds this too.
wait "$host_pid"
host_status=$?
wait "$join_pid"
join_status=$?
host_pid= join_pid=
[ "$host_status" -eq 0 ] || fail "the host ended with status $host_status"
[ "$join_status" -eq 0 ] || fail "the joiner ended with status $join_status"
[ "$briefings_status" -eq 0 ] ||
    fail "the two computers' Weather Forecast and Campaign Status differ (above)"
echo "network_smoke: both copies passed"
