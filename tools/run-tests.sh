#!/usr/bin/env bash
# Installs what the tests need (when missing), builds with warnings as errors, and runs every
# test: the default build's, the web page in headless Chromium, a smoke run of the benchmarks,
# the .deb checked by lintian and installed into a scratch root, the Windows build under Wine,
# the other builds (Release, clang, tests off) and the reproducibility check, a short fuzzing
# run of the key decoder, and every test again with AddressSanitizer and
# UndefinedBehaviorSanitizer. A test whose outside tool is missing fails here rather than
# skipping.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/ensure-packages.sh cmake make g++ clang libgtest-dev libgmock-dev libvterm-dev \
    pkg-config tmux binutils libclang-rt-14-dev hyperfine strace valgrind time python3 \
    g++-mingw-w64-x86-64 wine64 wine dpkg-dev ncurses-term ncurses-bin xterm rxvt-unicode stterm \
    xvfb xdotool lintian mandoc file gzip
export TURNVIEW_REQUIRE_TOOLS=1

jobs=$(nproc)
cmake -S . -B build -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure --no-tests=error
bash tools/run-web-tests.sh
bash tools/check-layout.sh
bash bench/run.sh --smoke
bash tools/check-package.sh
bash tools/run-windows-tests.sh
bash tools/check-builds.sh

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DTURNVIEW_FUZZ=ON -DBUILD_TESTING=OFF
cmake --build build-fuzz -j "$jobs" --target key_input_fuzz
seeds=build-fuzz/seeds
mkdir -p build-fuzz/corpus "$seeds"
i=0
for seed in ' \x7f\x1b' '\x1b[A\x1b[1;5A\x1bOP' '\x1b\x1b[B\x1b\xfe\x1b[' '\x1b[15;2~\x1b[[A' \
            '\x1b[M !!\x1b[<0;1;2M' '\x1bd\x1b]\x1b[Z' '\x1b[200~x\x1b[201~' '\x1b[2$\x1bOa'; do
    printf "$seed" > "$seeds/seed$((i += 1))"
done
build-fuzz/key_input_fuzz -max_total_time=20 -max_len=256 -timeout=5 build-fuzz/corpus "$seeds"

cmake -S . -B build-sanitize -DTURNVIEW_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize -j "$jobs" --output-on-failure --no-tests=error
