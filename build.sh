#!/usr/bin/env bash
# Sets up a Debian 12 machine for Varnmoor, builds it, and starts the game or runs its tests.
#   ./build.sh run        install packages, build, start the game
#   ./build.sh test       install packages, build, run every test
#   ./build.sh sanitize   the tests again but the windows', with AddressSanitizer and UBSan
#   ./build.sh smoke      the real SDL2 windows under Xvfb: a window, the films, a network game
#   ./build.sh bench      the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
    build-essential cmake ninja-build pkg-config git
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
    libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libenet-dev libsodium-dev
    fonts-liberation fonts-dejavu-core xvfb xauth xdg-utils clang clang-format libclang-rt-14-dev ccache
    cups-client
)

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 2; }

# configure DIR [cmake options...]
# Line tables are all the debug information a crash's stack or a sanitizer's report needs; full
# debug information would make the build a quarter slower.
configure() {
    local dir=$1
    shift
    # ccache keeps its cache in the home folder, so a fresh clone in another folder (CI) reuses
    # what earlier builds compiled; paths below this folder are hashed relative to it. The normal,
    # sanitized and fuzzing builds together outgrow ccache's default 5 GB, which would throw out
    # the sanitized objects between runs and make every CI run compile them again.
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
    cmake -S . -B "$dir" -G Ninja -DVARNMOOR_WERROR="${CI:+ON}" \
        -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
        -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
        "$@" >/dev/null
}

# build DIR [cmake options...]
build() {
    configure "$@"
    cmake --build "$1" -j "$(jobs)"
}

run_tests() {
    local dir=$1
    # A test that waits on a window nothing answers fails by itself within seconds; the bound here
    # is for the whole campaigns, which take two minutes on a quiet machine and may take several
    # times that on one whose cores are all busy.
    ctest --test-dir "$dir" --output-on-failure -j "$(jobs)" --timeout 900
    # The whole campaigns between two computers say how many pulses they compared; ctest keeps a
    # passing test's output only in its log, so the lines are printed here for the run's log.
    grep -h -E '^(campaign in step|by e-mail)' "$dir/Testing/Temporary/LastTest.log" || true
}

command=${1:-run}
install_packages
case "$command" in
    run)
        build build
        exec ./build/varnmoor
        ;;
    test)
        build build
        run_tests build
        ;;
    sanitize)
        # The pictures, sounds and films are made once, by the normal build, and the sanitized
        # tests read them from there; the generators' own tests run sanitized all the same.
        # -O1 keeps every check of both sanitizers and runs the window tests two to three times
        # as fast as -O0.
        configure build
        cmake --build build -j "$(jobs)" --target game_content
        build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVARNMOOR_SANITIZE=ON \
            -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DCMAKE_C_FLAGS_DEBUG="-g1 -O1" \
            -DVARNMOOR_BENCHMARKS=OFF -DVARNMOOR_CONTENT_FROM="$PWD/build/game"
        ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-sanitize
        ;;
    smoke)
        build build
        # A hung window must fail the run, not hold it.
        timeout 300 xvfb-run -a -s "-screen 0 1280x1024x24" ./build/sdl_smoke
        timeout 300 xvfb-run -a -s "-screen 0 1280x1024x24" ./build/video_smoke docs/screenshots/opening-video.png
        # Two copies meeting over the network on 127.0.0.1, each in its own window and data folder.
        timeout 300 xvfb-run -a -s "-screen 0 1280x1024x24" \
            tests/smoke/network_smoke.sh ./build/network_smoke docs/screenshots
        ;;
    bench)
        build build
        ./build/bench/varnmoor_bench
        ;;
    *)
        echo "usage: $0 run|test|sanitize|smoke|bench" >&2
        exit 2
        ;;
esac
