#!/usr/bin/env bash
# Starts the real program headless (SDL's dummy video and audio drivers, a fresh home folder)
# with `--test-level LEVEL`, waits until the title has handed over to the set-up menu and ends
# it. At level 0 the developer's logs are kept (the computer opponent's decision log beside the
# program log); at level 2 only the program log.
#   program_test_level.sh PROGRAM LEVEL
set -uo pipefail
program=$1 level=$2

home=$(mktemp -d "${TMPDIR:-/tmp}/varnmoor-test-level-XXXXXX")
pid=
# Ends the program: asked first, then, after two seconds, killed.
finish() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null
        for _ in $(seq 1 20); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
    rm -rf "$home"
}
trap finish EXIT

env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" SDL_VIDEODRIVER=dummy \
    SDL_AUDIODRIVER=dummy "$program" --test-level "$level" >"$home/stdout" 2>"$home/stderr" &
pid=$!
data="$home/.local/share/Kestrane/Varnmoor/Data"
log="$data/Varnmoor.log"

# At most 60 s, in steps of a tenth of a second.
for _ in $(seq 1 600); do
    grep -q "Splash Screen is Unloaded" "$log" 2>/dev/null && break
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: the program ended before the set-up menu" >&2
        cat "$home/stderr" >&2
        exit 1
    fi
    sleep 0.1
done
if ! grep -q "Splash Screen is Unloaded" "$log" 2>/dev/null; then
    echo "FAIL: the set-up menu did not come up within 60 s" >&2
    exit 1
fi
sleep 0.5
if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program ended at the set-up menu" >&2
    exit 1
fi
cat "$log"
case $level in
    0)
        [ -f "$data/QRV_AI_Test.log" ] || { echo "FAIL: no developer log at level 0" >&2; exit 1; }
        ;;
    2)
        [ ! -e "$data/QRV_AI_Test.log" ] || { echo "FAIL: a developer log at level 2" >&2; exit 1; }
        ;;
esac
echo "the program ran at test level $level"
