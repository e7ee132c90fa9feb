#!/usr/bin/env bash
# The builds a packager or a contributor makes besides the test build: Release with GCC and a
# full build with clang, tests included and warnings as errors; a plain build with the tests
# off; and the last commit built in two folders of different names, whose stripped programs,
# .deb packages and web page must be the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== Release build with GCC"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON > /dev/null
cmake --build build-release -j "$jobs" > "$work/release.log" || { cat "$work/release.log"; exit 1; }

echo "== Full build with clang"
cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_COMPILE_WARNING_AS_ERROR=ON > /dev/null
cmake --build build-clang -j "$jobs" > "$work/clang.log" || { cat "$work/clang.log"; exit 1; }

echo "== Plain build, tests off"
cmake -S . -B build-plain -DBUILD_TESTING=OFF > /dev/null
cmake --build build-plain -j "$jobs" > "$work/plain.log" || { cat "$work/plain.log"; exit 1; }
build-plain/turnview --version

echo "== The same commit built in two folders"
folders=("$work/a/turnview" "$work/another/place/src")
for folder in "${folders[@]}"; do
    git clone -q . "$folder"
    (
        cd "$folder"
        cmake -S . -B build -DBUILD_TESTING=OFF > /dev/null
        cmake --build build -j "$jobs" > /dev/null
        (cd build && cpack -G DEB > /dev/null)
        bash tools/build-web.sh > /dev/null
    ) || { echo "the build in $folder failed" >&2; exit 1; }
done
same() {
    if cmp -s "$1" "$2"; then
        echo "same: ${1#"${folders[0]}/"}"
    else
        echo "DIFFERENT: ${1#"${folders[0]}/"}" >&2
        return 1
    fi
}
different=0
for program in turnview turnview-keycodes; do
    for folder in "${folders[@]}"; do strip -o "$folder/build/$program.stripped" "$folder/build/$program"; done
    same "${folders[0]}/build/$program.stripped" "${folders[1]}/build/$program.stripped" || different=1
done
for package in turnview_ turnview-dbgsym_; do
    first=$(ls "${folders[0]}"/build/"$package"*deb)
    same "$first" "${folders[1]}/build/$(basename "$first")" || different=1
done
same "${folders[0]}/build-web/turnview.html" "${folders[1]}/build-web/turnview.html" || different=1
[ "$different" -eq 0 ]
