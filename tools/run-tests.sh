#!/usr/bin/env bash
# Installs what the tests need (when missing), builds with warnings as errors, and runs every
# test: the default build's, the web page in headless Chromium and Firefox ESR, the layout
# check, a smoke run of the benchmarks, the .deb checked by lintian and installed into a
# scratch root, the Windows build under Wine, the Release build (tests off) and the
# reproducibility check, a short fuzzing run of the key decoder, and every test again in a
# clang build with AddressSanitizer and UndefinedBehaviorSanitizer. A test whose outside tool
# is missing fails here rather than skipping. Each stage says when it starts, and the run ends
# with the time each took. Stages that mostly wait (a browser, Wine, a fuzzer's one core) run
# beside others, each with its own log, printed when it is waited for.
#   bash tools/run-tests.sh                      every stage
#   bash tools/run-tests.sh --only web,windows   those stages, and the builds they need
# The stages: native (the format check and the default build's tests), web, windows, layout,
# benchmarks, package, fuzzing, release, sanitize. The packages and the default build come
# first whatever is chosen, since every stage uses them.
set -euo pipefail
cd "$(dirname "$0")/.."

stages=(native web windows layout benchmarks package fuzzing release sanitize)
usage() {
    echo "usage: bash tools/run-tests.sh [--only STAGE[,STAGE...]]"
    echo "stages: ${stages[*]}"
}
only=""
while [ $# -gt 0 ]; do
    case $1 in
        --only) [ $# -ge 2 ] || { usage >&2; exit 2; }; only=$2; shift 2 ;;
        --only=*) only=${1#--only=}; shift ;;
        -h | --help) usage; exit 0 ;;
        *) usage >&2; exit 2 ;;
    esac
done
for name in ${only//,/ }; do
    [[ " ${stages[*]} " == *" $name "* ]] || { echo "no stage named '$name'" >&2; usage >&2; exit 2; }
done
# Whether any of the stages named is to run.
wanted() {
    [ -z "$only" ] && return 0
    local name
    for name in "$@"; do
        [[ ",$only," == *",$name,"* ]] && return 0
    done
    return 1
}

started=$SECONDS
stage() { echo "== $1 (at $((SECONDS - started)) s)"; }
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# How long each stage took, in the order they ended, for the table at the end.
took=()
declare -A began
# Runs stage $1, the command after it, and times it.
timed() {
    local name=$1
    shift
    stage "$name"
    local from=$SECONDS
    "$@"
    took+=("$name	$((SECONDS - from)) s")
}

# Starts stage $1, the command after it, in the background; `finish $1` waits for it.
declare -A running
beside() {
    local name=$1
    shift
    stage "$name (beside the next stages)"
    began[$name]=$SECONDS
    "$@" > "$logs/$name.log" 2>&1 &
    running[$name]=$!
}
finish() {
    local name=$1 status=0
    wait "${running[$name]}" || status=$?
    echo "== $name: its output (finished by $((SECONDS - started)) s)"
    cat "$logs/$name.log"
    [ "$status" -eq 0 ] || { echo "== $name failed with status $status" >&2; exit "$status"; }
    took+=("$name	$((SECONDS - began[$name])) s (beside others)")
}

# What the first build needs comes first; the rest installs while it compiles.
timed "packages" bash tools/ensure-packages.sh cmake make g++ libgtest-dev libgmock-dev \
    libvterm-dev pkg-config python3 clang-format
later_packages=(clang libclang-rt-14-dev tmux binutils hyperfine strace valgrind time
    g++-mingw-w64-x86-64 wine64 wine dpkg-dev ncurses-term ncurses-bin xterm rxvt-unicode stterm
    xvfb xdotool lintian mandoc file gzip emscripten chromium firefox-esr fonts-vlgothic
    fonts-noto-cjk python3-fonttools python3-brotli gettext zsh fish)
command -v npm > /dev/null || later_packages+=(nodejs npm)
beside later-packages bash tools/ensure-packages.sh "${later_packages[@]}"
export TURNVIEW_REQUIRE_TOOLS=1

jobs=$(nproc)
native_build() {
    cmake -S . -B build -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
    cmake --build build -j "$jobs"
}
timed "native build" native_build
finish later-packages

if wanted native; then
    # The C++ as .clang-format lays it out.
    timed "format" bash -c "git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror"
    timed "native tests" ctest --test-dir build -j "$jobs" --output-on-failure --no-tests=error
fi

fuzz() {
    cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DTURNVIEW_FUZZ=ON -DBUILD_TESTING=OFF
    cmake --build build-fuzz -j "$jobs" --target key_input_fuzz
    local seeds=build-fuzz/seeds i=0
    mkdir -p build-fuzz/corpus "$seeds"
    for seed in ' \x7f\x1b' '\x1b[A\x1b[1;5A\x1bOP' '\x1b\x1b[B\x1b\xfe\x1b[' '\x1b[15;2~\x1b[[A' \
                '\x1b[M !!\x1b[<0;1;2M' '\x1bd\x1b]\x1b[Z' '\x1b[200~x\x1b[201~' '\x1b[2$\x1bOa'; do
        printf "$seed" > "$seeds/seed$((i += 1))"
    done
    build-fuzz/key_input_fuzz -max_total_time=20 -max_len=256 -timeout=5 build-fuzz/corpus "$seeds"
}
# The full clang build, tests included, is also the sanitizer build. It compiles, at a lower
# priority, while the page's and Wine's suites wait on their browsers and consoles; its tests
# run at the end, alone.
sanitize_build() {
    cmake -S . -B build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DTURNVIEW_SANITIZE=ON \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
    nice -n 10 cmake --build build-sanitize -j "$jobs"
}
wanted sanitize && beside sanitize-build sanitize_build
# The benchmarks measure the Windows build as well, and the layout check, the benchmarks and
# the reproducibility check read the page's build.
wanted windows benchmarks && beside windows bash tools/run-windows-tests.sh
wanted web layout benchmarks release && timed "web page build" bash tools/run-web-tests.sh --build
# The Release builds and the reproducibility check (which takes build-web/ as one of its pair)
# compile at a lower priority while the page's suites wait on their browsers.
wanted release && beside release-builds nice -n 10 bash tools/check-builds.sh
wanted web && timed "web page tests" bash tools/run-web-tests.sh --test
wanted layout && timed "layout" bash tools/check-layout.sh
wanted windows benchmarks && finish windows
wanted fuzzing && beside fuzzing fuzz
wanted benchmarks && timed "benchmarks, smoke run" bash bench/run.sh --smoke
wanted package && timed "package" bash tools/check-package.sh
wanted fuzzing && finish fuzzing
if wanted release; then
    stage "Release build and reproducibility"
    finish release-builds
fi

if wanted sanitize; then
    finish sanitize-build
    timed "every test again under the sanitizers" \
        ctest --test-dir build-sanitize -j "$jobs" --output-on-failure --no-tests=error
fi
stage "done"
echo "== time each stage took"
printf '  %s\n' "${took[@]}"
echo "  in all	$((SECONDS - started)) s"
