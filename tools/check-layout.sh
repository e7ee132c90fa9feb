#!/usr/bin/env bash
# Checks the tree's layout: outside the platform folders (posix/, windows/, web/, and iconv/,
# the converter POSIX and the page share), no source includes a system header; the web
# page's build compiles nothing from a POSIX or Windows folder (build-web/, as
# tools/build-web.sh leaves it); and the page's scripts write none of the format's facts
# again (the record's size, the province count, the first year, the most turns), which they
# read from the module; and the build's targets depend one way, none of them through another
# back on itself.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
system_headers='#include <(unistd|termios|signal|poll|fcntl|iconv|langinfo|dlfcn|link|execinfo|unwind|pty|util|libutil|utmp|windows|emscripten|emscripten/[a-z_]+|sys/[a-z_]+)\.h>'
while IFS= read -r file; do
    case "$file" in
        */posix/* | */windows/* | */web/* | web/module/* | */iconv/*) continue ;;
    esac
    if grep -nE "$system_headers" "$file"; then
        echo "layout: $file includes a system header outside a platform folder" >&2
        status=1
    fi
done < <(git ls-files 'ioerror/*' 'turnrecord/*' 'terminal/*' 'campaign/*' 'viewer/*' 'tools/*' 'web/*' |
    grep -E '\.(cpp|h)$')

# The page's own scripts, tests aside: tracked, or new and not ignored.
facts='(^|[^0-9.#_a-zA-Z])(6,?264|67|1551|288)([^0-9_a-zA-Z]|$)'
while IFS= read -r file; do
    if grep -nE "$facts" "$file"; then
        echo "layout: $file writes a fact of the format again; read it from the module's facts" >&2
        status=1
    fi
done < <(git ls-files --cached --others --exclude-standard 'web/page/*.js')

commands=build-web/compile_commands.json
if [ -f "$commands" ]; then
    outside=$(python3 - "$commands" "$PWD" <<'PYTHON'
import json, os, sys
root = sys.argv[2] + "/"
for entry in json.load(open(sys.argv[1])):
    path = os.path.relpath(entry["file"], root)
    if "/posix/" in "/" + path or "/windows/" in "/" + path or path.startswith(("tools/", "tests/")):
        print(path)
PYTHON
)
    if [ -n "$outside" ]; then
        echo "layout: the web build compiles platform code:" >&2
        echo "$outside" >&2
        status=1
    fi
elif [ -n "${TURNVIEW_REQUIRE_TOOLS:-}" ]; then
    echo "layout: no $commands (build the page first: tools/build-web.sh)" >&2
    status=1
fi
# The targets' graph as CMake draws it, of a scratch configuration: no cycle.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [ ! -f CMakeLists.txt ]; then
    :  # a tree without a build (the check's own test trees)
elif cmake -S . -B "$scratch" -DBUILD_TESTING=OFF --graphviz="$scratch/targets.dot" > "$scratch/log" 2>&1; then
    if ! python3 tools/target-cycles.py "$scratch/targets.dot"; then
        echo "layout: the build's targets depend on each other in a circle" >&2
        status=1
    fi
else
    cat "$scratch/log" >&2
    status=1
fi
[ "$status" -eq 0 ] && echo "layout: platform code only in platform folders; targets depend one way"
exit "$status"
