#!/usr/bin/env bash
# Builds the .deb and its -dbgsym from the default build, checks the .deb with lintian (no
# error, no warning), installs both into a scratch root with dpkg, and runs the installed
# program: its instruction screen, the demo, and a failure report whose first address
# resolves, through the debug package, to the loader's source line.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd build && cpack -G DEB -B "$work/out" > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/turnview_*.deb)
dbgsym=$(ls "$work"/out/turnview-dbgsym_*.*deb)
dpkg-deb --info "$deb" | grep -E '^ (Package|Version|Architecture|Section|Depends|Maintainer):'

# Informational tags may stay; errors and warnings may not.
lintian --fail-on error,warning --display-info "$deb" > "$work/lintian" || {
    cat "$work/lintian" >&2
    echo "lintian found errors or warnings in the package" >&2
    exit 1
}
echo "package: lintian passes"
# Files are listed as dpkg lists them, relative to the root, in both packages.
if dpkg-deb -I "$deb" md5sums | grep -v '  usr/' || dpkg-deb -I "$dbgsym" md5sums | grep -v '  usr/lib/debug/'; then
    echo "a package lists its files under other paths than its own" >&2
    exit 1
fi
cat "$work/lintian"
for page in build/docs/turnview.1 build/docs/ja/turnview.1; do
    mandoc -Tlint "$page" || { echo "mandoc finds fault with $page" >&2; exit 1; }
done

root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# A scratch root has no libc6 registered: the dependencies are checked above, not here.
dpkg --root="$root" --force-script-chrootless --force-not-root --force-depends \
    --log=/dev/null -i "$deb" "$dbgsym" > "$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; exit 1; }

for file in usr/bin/turnview usr/bin/turnview-keycodes usr/share/man/man1/turnview.1.gz \
    usr/share/man/ja/man1/turnview.1.gz usr/share/bash-completion/completions/turnview \
    usr/share/zsh/vendor-completions/_turnview usr/share/fish/vendor_completions.d/turnview.fish \
    usr/share/turnview/TURN.BIN usr/share/doc/turnview/copyright \
    usr/share/doc/turnview/changelog.gz; do
    [ -f "$root/$file" ] || { echo "missing from the package: $file" >&2; exit 1; }
done
[ "$(readlink "$root/usr/share/man/man1/turnview-keycodes.1.gz")" = turnview.1.gz ] ||
    { echo "turnview-keycodes.1.gz is not a link to turnview.1.gz" >&2; exit 1; }
if file "$root/usr/bin/turnview" | grep -q 'not stripped'; then
    echo "the installed turnview is not stripped" >&2
    exit 1
fi

out=$(LC_ALL=C.UTF-8 "$root/usr/bin/turnview" < /dev/null)
case "$out" in
    *"コマンドラインに TURN.BIN のパスを指定せよ。"*"Enterで終了"*) echo "package: installed turnview runs" ;;
    *) echo "the installed turnview did not show its instruction screen" >&2; exit 1 ;;
esac

printf '\033' | LC_ALL=C.UTF-8 "$root/usr/bin/turnview" "$root/usr/share/turnview/TURN.BIN" |
    grep -q '1551年  春' || { echo "the installed demo did not show" >&2; exit 1; }

# --version names the build; its id names the debug file, which resolves the report's first
# address.
status=0
"$root/usr/bin/turnview" "$work/missing.bin" 2> "$work/report" > /dev/null || status=$?
[ "$status" -eq 217 ] || { echo "a missing file ended with $status, not 217" >&2; exit 1; }
address=$(sed -n 's/^An unhandled exception occurred at \$\([0-9A-F]*\):$/\1/p' "$work/report")
id=$("$root/usr/bin/turnview" --version | sed -n 's/^turnview [0-9.]* (build id \([0-9a-f]*\))$/\1/p')
debug_file="$root/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
[ -n "$id" ] && [ -f "$debug_file" ] ||
    { echo "no debug file for the build id '$id' of --version" >&2; exit 1; }
line=$(addr2line -e "$debug_file" "0x$address")
case "$line" in
    */turnrecord/posix/record_file.cpp:[0-9]*) echo "package: report resolves to $line" ;;
    *) echo "the report's first address resolved to '$line'" >&2; cat "$work/report" >&2; exit 1 ;;
esac
