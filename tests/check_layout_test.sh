#!/usr/bin/env bash
# tools/check-layout.sh against small trees made here: a page script that writes a fact of the
# format again fails the check, naming the file and the line; the same script reading the
# fact from the module passes.
set -euo pipefail
source_root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

make_tree() {
    local tree=$1 line=$2
    mkdir -p "$tree/tools" "$tree/web/page"
    cp "$source_root/tools/check-layout.sh" "$tree/tools/"
    printf '%s\n' "// A page module." "$line" > "$tree/web/page/wording.js"
    git -C "$tree" init -q
}

failed=0
expect() {
    local want=$1 tree=$2 output status=0
    output=$(env -u TURNVIEW_REQUIRE_TOOLS bash "$tree/tools/check-layout.sh" 2>&1) || status=$?
    if [ "$want" = fail ] && { [ "$status" -eq 0 ] || ! grep -q 'web/page/wording.js writes a fact' <<< "$output"; }; then
        echo "FAIL: $tree passed: $output"; failed=1
    elif [ "$want" = pass ] && [ "$status" -ne 0 ]; then
        echo "FAIL: $tree failed: $output"; failed=1
    fi
}

i=0
for planted in 'const bytes = 6264;' 'const provinces = 67;' 'const first = 1551 + year;' \
               'if (turn > 288) return;' "const note = '6,264 bytes';"; do
    make_tree "$scratch/planted$((i += 1))" "$planted"
    expect fail "$scratch/planted$i"
done
for clean in 'const bytes = facts.recordBytes;' "const colour = '#67a267';" 'const share = 0.67;' \
             'const width = 1288;'; do
    make_tree "$scratch/clean$((i += 1))" "$clean"
    expect pass "$scratch/clean$i"
done

# The targets' graph: a circle through a platform part is found and named; a graph that goes
# one way passes.
graph() {
    printf 'digraph "t" {\n'
    printf '    "node0" [ label = "viewer", shape = octagon ];\n'
    printf '    "node1" [ label = "viewer_posix", shape = octagon ];\n'
    printf '    "node2" [ label = "viewer_portable", shape = octagon ];\n'
    printf '    "node%s" -> "node%s"\n' "$@"
    printf '}\n'
}
graph 0 1 0 2 1 2 > "$scratch/one-way.dot"
graph 2 1 1 2 0 2 > "$scratch/circle.dot"
if ! python3 "$source_root/tools/target-cycles.py" "$scratch/one-way.dot"; then
    echo "FAIL: a graph that goes one way was called a circle"; failed=1
fi
if output=$(python3 "$source_root/tools/target-cycles.py" "$scratch/circle.dot" 2>&1) ||
    [ "$output" != "circle: viewer_portable, viewer_posix" ]; then
    echo "FAIL: the circle was not named: $output"; failed=1
fi
[ "$failed" -eq 0 ] && echo "check-layout: planted facts fail, clean scripts pass; circles of targets found"
exit "$failed"
