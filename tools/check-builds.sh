#!/usr/bin/env bash
# The builds a packager or a contributor makes besides the test build: Release with GCC, with
# the tests off and warnings as errors (the packager's build, and the plain build a
# contributor without GoogleTest gets); and the last commit built in two folders of different
# names, whose stripped programs, .deb packages and web page must be the same bytes. The
# Release build and build-web/ (built by the test command) are one of the two when the tree
# holds the last commit as it is; a clone is the other. The full clang build is the sanitizer
# build of tools/run-tests.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
release_options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

# Builds the program, its .deb and the page in the folder $1 (a checkout).
build_release() {
    local folder=$1 log=$2
    (
        cd "$folder"
        cmake -S . -B build-release "${release_options[@]}" -DCMAKE_CXX_COMPILER=g++ > /dev/null
        cmake --build build-release -j "$jobs"
        cd build-release && cpack -G DEB
    ) > "$log" 2>&1 || { cat "$log"; echo "the Release build in $folder failed" >&2; return 1; }
}

echo "== Release build with GCC, tests off"
build_release . "$work/release.log"
build-release/turnview --version

echo "== The same commit built in two folders"
if [ -z "$(git status --porcelain --untracked-files=no)" ] && [ -f build-web/turnview.html ]; then
    first=$PWD
else
    # Changes not committed yet: both folders are clones of the last commit.
    first="$work/a/turnview"
    git clone -q . "$first"
    build_release "$first" "$work/first.log"
    (cd "$first" && bash tools/build-web.sh > /dev/null)
fi
second="$work/another/place/src"
git clone -q . "$second"
build_release "$second" "$work/second.log"
(cd "$second" && bash tools/build-web.sh > /dev/null) || { echo "the page's build in $second failed" >&2; exit 1; }

same() {
    if cmp -s "$1" "$2"; then
        echo "same: $3"
    else
        echo "DIFFERENT: $3 ($(cmp "$1" "$2" 2>&1 | head -1); $(cmp -l "$1" "$2" | wc -l) bytes differ)" >&2
        return 1
    fi
}
different=0
for program in turnview turnview-keycodes; do
    strip -o "$work/$program.first" "$first/build-release/$program"
    strip -o "$work/$program.second" "$second/build-release/$program"
    same "$work/$program.first" "$work/$program.second" "$program" || different=1
done
for package in turnview_ turnview-dbgsym_; do
    deb=$(basename "$(ls "$first"/build-release/"$package"*deb)")
    same "$first/build-release/$deb" "$second/build-release/$deb" "$deb" || different=1
done
same "$first/build-web/turnview.html" "$second/build-web/turnview.html" turnview.html || different=1
[ "$different" -eq 0 ]
