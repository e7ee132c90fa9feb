#!/usr/bin/env bash
# Builds the .deb from the default build, installs it into a scratch root with dpkg, and runs
# the installed program: its instruction screen, the demo, and a failure report whose first
# address resolves, from the installed binary, to the loader's source line.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd build && cpack -G DEB -B "$work/out" > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/turnview_*.deb)
dpkg-deb --info "$deb" | grep -E '^ (Package|Version|Architecture|Section|Depends|Description):'

root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# A scratch root has no libc6 registered: the dependency is checked above, not here.
dpkg --root="$root" --force-script-chrootless --force-not-root --force-depends \
    --log=/dev/null -i "$deb" > "$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; exit 1; }

for file in usr/bin/turnview usr/bin/turnview-keycodes usr/share/man/man1/turnview.1 \
    usr/share/man/man1/turnview-keycodes.1 usr/share/turnview/TURN.BIN; do
    [ -f "$root/$file" ] || { echo "missing from the package: $file" >&2; exit 1; }
done
out=$(LC_ALL=C.UTF-8 "$root/usr/bin/turnview" < /dev/null)
case "$out" in
    *"コマンドラインに TURN.BIN のパスを指定せよ。"*"Enterで終了"*) echo "package: installed turnview runs" ;;
    *) echo "the installed turnview did not show its instruction screen" >&2; exit 1 ;;
esac

printf '\033' | LC_ALL=C.UTF-8 "$root/usr/bin/turnview" "$root/usr/share/turnview/TURN.BIN" |
    grep -q '1551年  春' || { echo "the installed demo did not show" >&2; exit 1; }

status=0
"$root/usr/bin/turnview" "$work/missing.bin" 2> "$work/report" > /dev/null || status=$?
[ "$status" -eq 217 ] || { echo "a missing file ended with $status, not 217" >&2; exit 1; }
address=$(sed -n 's/^An unhandled exception occurred at \$\([0-9A-F]*\):$/\1/p' "$work/report")
line=$(addr2line -e "$root/usr/bin/turnview" "0x$address")
case "$line" in
    */turnrecord/record_file_posix.cpp:[0-9]*) echo "package: report resolves to $line" ;;
    *) echo "the report's first address resolved to '$line'" >&2; cat "$work/report" >&2; exit 1 ;;
esac
