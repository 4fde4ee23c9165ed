#!/usr/bin/env bash
# Starts the real program headless (SDL's dummy video and audio drivers, a fresh home folder)
# with `--test-level LEVEL`, waits until the title has handed over to the set-up menu and ends
# it. At level 0 the developer's logs are kept (the computer opponent's decision log beside the
# program log); at level 2 only the program log. With `alone`, a copy of the program is started
# from a folder of its own that holds its game content but not the film process or the FFmpeg
# module, below a folder that holds both: it plays no film through either, and its log says so.
#   program_test_level.sh PROGRAM LEVEL [alone]
set -uo pipefail
program=$1 level=$2 alone=${3:-}

home=$(mktemp -d "${TMPDIR:-/tmp}/varnmoor-test-level-XXXXXX")
if [ "$alone" = alone ]; then
    build=$(dirname "$program")
    copy=$(realpath "$home")/copy
    mkdir -p "$copy/alone"
    cp "$build/varnmoor_films" "$build/varnmoor_video_ffmpeg.so" "$copy/"
    cp "$program" "$copy/alone/varnmoor"
    ln -s "$(realpath "$build/game")" "$copy/alone/game"
    program=$copy/alone/varnmoor
fi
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
if [ "$alone" = alone ]; then
    grep -qF "No Video Player: no varnmoor_films beside the program in $copy/alone" "$log" || {
        echo "FAIL: the copy's log does not say that it has no film program beside it" >&2
        exit 1
    }
    ! grep -qF "$copy/varnmoor" "$log" || {
        echo "FAIL: the copy used a film program from the folder above it" >&2
        exit 1
    }
fi
case $level in
    0)
        [ -f "$data/QRV_AI_Test.log" ] || { echo "FAIL: no developer log at level 0" >&2; exit 1; }
        ;;
    2)
        [ ! -e "$data/QRV_AI_Test.log" ] || { echo "FAIL: a developer log at level 2" >&2; exit 1; }
        ;;
esac
echo "the program ran at test level $level"
