#!/usr/bin/env bash
# The project's commands. ./build.sh run [ARGS...] builds and starts Tallowbrook;
# ./build.sh test builds and runs the tests (test-sanitized: under AddressSanitizer and UBSan;
# test-thread: under ThreadSanitizer); ./build.sh bench runs the benchmarks.
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake ninja-build pkg-config libpugixml-dev libpcre2-dev libicu-dev
          libpng-dev libmimalloc-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}" >&2
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
    fi
}

build() {  # preset [targets...]
    local preset=$1; shift
    cmake --preset "$preset" ${CI:+-DTB_WERROR=ON} >/dev/null
    if (($#)); then
        cmake --build --preset "$preset" --target "$@"
    else
        cmake --build --preset "$preset"
    fi
}

cmd=${1:-run}
shift || true
case "$cmd" in
    run)
        install_missing
        build release tallowbrook >&2
        exec ./build/release/tallowbrook "$@" ;;
    test)
        install_missing
        build debug
        ctest --preset debug ;;
    test-sanitized)
        install_missing
        build asan-ubsan
        ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan-ubsan ;;
    test-thread)
        install_missing
        build tsan
        TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ctest --preset tsan ;;
    bench)
        install_missing
        build release >&2
        for b in build/release/bench/bench_*; do "$b" "$@"; done ;;
    *)
        echo "usage: ./build.sh run [ARGS...] | test | test-sanitized | test-thread | bench [ARGS...]" >&2
        exit 2 ;;
esac
