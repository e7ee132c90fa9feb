#!/usr/bin/env bash
# Builds turnview.exe with MinGW-w64 and tests it under Wine: the unit tests (the console key
# tests in a pseudo-terminal, where Wine gives a real console), then the real program.
# Needs the host build (build/turnview, build/demo/TURN.BIN) for comparison.
set -euo pipefail
cd "$(dirname "$0")/.."

export WINEDEBUG=-all
export LC_ALL=C.UTF-8
jobs=$(nproc)
demo=build/demo/TURN.BIN
exe=build-windows/turnview.exe
work=$(mktemp -d)
session="turnview-windows-$$"
cleanup() {
    tmux -L "$session" kill-server 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-windows -j "$jobs"
wineboot --init >/dev/null 2>&1 || true

python3 tools/run-in-pty.py ctest --test-dir build-windows --output-on-failure --no-tests=error

passed=0
failed=0
check() {
    local name=$1
    shift
    if "$@"; then
        echo "ok: $name"
        passed=$((passed + 1))
    else
        echo "FAILED: $name"
        failed=$((failed + 1))
    fi
}

# The instruction screen, into a file: Shift-JIS bytes as they stand, status 0.
instruction_screen() {
    local status=0
    wine "$exe" < /dev/null > "$work/instruction" 2>/dev/null || status=$?
    printf '\033[97m\033[2J\033[1;1H\x83\x52\x83\x7D\x83\x93\x83\x68\x83\x89\x83\x43\x83\x93\x82\xC9 TURN.BIN \x82\xCC\x83\x70\x83\x58\x82\xF0\x8E\x77\x92\xE8\x82\xB9\x82\xE6\x81\x42\r\n\r\n\033[32mEnter\x82\xC5\x8F\x49\x97\xB9\r\n' > "$work/expected"
    [ "$status" -eq 0 ] && cmp -s "$work/instruction" "$work/expected"
}

# The source line of a report's address: an offset from the image base, as the README says.
resolve() {
    local base
    base=$(x86_64-w64-mingw32-objdump -p "$1" | awk '/^ImageBase/ {print $2}')
    x86_64-w64-mingw32-addr2line -e "$1" "0x$(printf '%X' $((0x$base + 0x${2#\$})))"
}

# A missing file: the report on standard error and status 217; its frames run from the
# loader's open to main, and no further.
missing_file() {
    local status=0
    wine "$exe" "$work/missing.bin" > "$work/out" 2> "$work/err" || status=$?
    local frames
    frames=$(sed -n 's/^  \(\$[0-9A-F]*\)$/\1/p' "$work/err")
    [ "$status" -eq 217 ] &&
        grep -q '^An unhandled exception occurred at \$[0-9A-F]\{8\}:' "$work/err" &&
        grep -q '^EInOutError: File not found' "$work/err" &&
        cmp -s "$work/out" <(printf '\033[97m') &&
        ! grep -q 'FFFFFFFE' "$work/err" &&
        resolve "$exe" "$(head -n 1 <<< "$frames")" | grep -q 'turnrecord/windows/record_file.cpp:' &&
        resolve "$exe" "$(tail -n 1 <<< "$frames")" | grep -q 'viewer/main.cpp:'
}

# The options, as on Linux, with Windows' own /? for help.
options() {
    local status
    for help in --help -h '/?'; do
        status=0
        wine "$exe" "$help" > "$work/out" 2> "$work/err" || status=$?
        [ "$status" -eq 0 ] && grep -q '^Usage: turnview \[--me COLOUR\] \[--map\[=STYLE\]\] \[--at WHEN\]' "$work/out" &&
            [ ! -s "$work/err" ] || return 1
    done
    local version
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
    [ "$(wine "$exe" --version)" = "turnview $version" ] || return 1
    status=0
    wine "$exe" -x > "$work/out" 2> "$work/err" || status=$?
    [ "$status" -eq 2 ] && [ ! -s "$work/out" ] &&
        grep -qx "turnview: unknown option '-x' (see 'turnview --help')" "$work/err" || return 1
    cp "$demo" "$work/-odd.bin"
    status=0
    (cd "$work" && printf ' \033' | wine "$OLDPWD/$exe" -- -odd.bin > "$work/screens" 2> /dev/null) ||
        status=$?
    [ "$status" -eq 0 ] && grep -aq $'1551\x94N  \x89\xC4' "$work/screens" || return 1
    # An option after the path is an option still; a second path is ignored.
    status=0
    wine "$exe" "$demo" --help > "$work/out" 2> /dev/null || status=$?
    [ "$status" -eq 0 ] && grep -q '^Usage: turnview ' "$work/out" || return 1
    status=0
    printf '\033' | wine "$exe" "$demo" NONE.BIN > "$work/screens" 2> /dev/null || status=$?
    [ "$status" -eq 0 ] && grep -aq $'1551\x94N  \x8Ft' "$work/screens"
}

# A console window too small for the turn says so, in both languages.
# The notice in the language Windows displays (Wine's, English here), and in Japanese asked for.
small_console() {
    tmux -L "$session" -f /dev/null new-session -d -x 50 -y 15 -n small "wine $exe $demo"
    wait_for small 'needs 56x20, now 50x15' && pane_text small | grep -q 'Terminal too small' &&
        tmux -L "$session" new-window -d -n smallja "wine $exe --lang ja $demo" &&
        wait_for smallja '56x20 以上が必要です（今 50x15）'
}

# The history as CSV: Shift-JIS into a file, the same bytes as the native build's.
csv_export() {
    wine "$exe" --csv "$demo" > "$work/windows.csv" 2> /dev/null &&
        LC_ALL=ja_JP.SJIS build/turnview --csv "$demo" > "$work/native.csv" &&
        cmp -s "$work/windows.csv" "$work/native.csv"
}

# Keys as a console gives them, then the prompt after the viewer in the terminal's colours.
colours_given_back() {
    tmux -L "$session" -f /dev/null new-session -d -x 80 -y 25 -n shell \
        "env PS1='shell> ' bash --norc --noprofile -i"
    tmux -L "$session" send-keys -t shell "wine $exe $demo" Enter
    wait_for shell '1551年  春' || return 1
    tmux -L "$session" send-keys -t shell Escape
    wait_for shell 'shell>' || return 1
    tmux -L "$session" send-keys -t shell 'echo plain-text' Enter
    wait_for shell '^plain-text' || return 1
    local coloured
    coloured=$(tmux -L "$session" capture-pane -p -e -t shell | grep 'plain-text' | tail -n 1)
    ! grep -q $'\033\\[97m' <<< "$coloured"
}

# A quoted path with a space, and keys through a pipe: Space steps to summer, Esc ends.
piped_keys_and_quoted_path() {
    cp "$demo" "$work/my history.bin"
    local status=0
    printf ' \033' | wine "$exe" "$work/my history.bin" > "$work/screens" 2>/dev/null || status=$?
    [ "$status" -eq 0 ] && grep -aq $'1551\x94N  \x89\xC4' "$work/screens"
}

# Playing with standard input a pipe that stays open and quiet: the steps still come, each at
# its time, until Esc arrives and ends it with status 0. Esc goes once eight screens and the
# spring of 1552 are out, however long Wine takes to start on a loaded machine.
play_through_pipe() {
    local status=0 keys player
    mkfifo "$work/play-keys"
    timeout 180 wine "$exe" --play=0.2 "$demo" < "$work/play-keys" > "$work/play" 2>/dev/null &
    player=$!
    exec {keys}> "$work/play-keys"
    for _ in $(seq 1 900); do
        play_screens_out && break
        sleep 0.1
    done
    printf '\033' >&"$keys"
    exec {keys}>&-
    wait "$player" || status=$?
    [ "$status" -eq 0 ] && play_screens_out
}
play_screens_out() {
    [ "$(grep -ao $'\033\\[1;1H' "$work/play" 2>/dev/null | wc -l)" -ge 8 ] &&
        grep -aq $'1552\x94N  \x8Ft' "$work/play"
}

# The campaign and its summary as the native build has them, in both languages and in
# Japanese; without --lang in the language Windows displays (Wine's, English here).
summary_as_native() {
    local language
    for language in ja+en ja; do
        wine "$exe" --summary --lang "$language" "$demo" > "$work/windows.summary" 2> /dev/null &&
            LC_ALL=ja_JP.SJIS build/turnview --summary --lang "$language" "$demo" \
                > "$work/native.summary" &&
            cmp -s "$work/windows.summary" "$work/native.summary" || return 1
    done
}
summary_in_the_display_language() {
    wine "$exe" --summary "$demo" > "$work/windows.summary" 2> /dev/null &&
        LC_ALL=ja_JP.SJIS build/turnview --summary --lang en "$demo" > "$work/native.summary" &&
        cmp -s "$work/windows.summary" "$work/native.summary"
}

timeline_as_native() {
    wine "$exe" --timeline "$demo" > "$work/windows.timeline" 2> /dev/null &&
        LC_ALL=ja_JP.SJIS build/turnview --timeline "$demo" > "$work/native.timeline" &&
        [ -s "$work/native.timeline" ] && cmp -s "$work/windows.timeline" "$work/native.timeline"
}

# A reader that leaves early (`| head -1`) ends the output quietly, as on Linux: a history
# whose every province changes every season writes far more than a pipe holds.
reader_gone() {
    python3 - "$work/big.bin" <<'PYTHON' || return 1
import sys
ranks = bytes([1] * 288)
states = bytes(0b11001100 if (year + province) % 2 else 0b00110011
               for year in range(72) for province in range(67))
open(sys.argv[1], "wb").write(bytes(576) + bytes([100, 0] * 288) + ranks + states)
PYTHON
    local status=0
    wine "$exe" --timeline "$work/big.bin" 2> "$work/gone-err" | head -1 > /dev/null || status=$?
    [ "$status" -eq 0 ] && [ ! -s "$work/gone-err" ] ||
        { echo "status $status: $(cat "$work/gone-err")"; return 1; }
}

pane_text() { tmux -L "$session" capture-pane -p -t "$1"; }
wait_for() {
    local window=$1 text=$2
    for _ in $(seq 1 300); do
        pane_text "$window" | grep -q "$text" && return 0
        sleep 0.1
    done
    return 1
}

# The demo in a terminal: the same screen as the native build, and Space steps; the same for
# the map at a chosen turn.
same_screen_as_native() {
    tmux -L "$session" -f /dev/null new-session -d -x 80 -y 25 -n native "build/turnview $demo"
    tmux -L "$session" new-window -d -n windows "wine $exe $demo"
    wait_for native '1551年  春' && wait_for windows '次:SP' &&
        diff <(pane_text native) <(pane_text windows) &&
        tmux -L "$session" send-keys -t windows Space && wait_for windows '1551年  夏'
}
same_map_as_native() {
    tmux -L "$session" -f /dev/null new-session -d -x 80 -y 25 -n native-map \
        "build/turnview --map --at 1590-autumn $demo"
    tmux -L "$session" new-window -d -n windows-map "wine $exe --map --at 1590-autumn $demo"
    wait_for native-map '次:SP' && wait_for windows-map '次:SP' &&
        wait_for windows-map '1590年  秋' && diff <(pane_text native-map) <(pane_text windows-map)
}

# The campaign views' keys through the console: Right, End, then g with a year and Enter. The
# window is large enough that no row of the map wraps in Wine's console; End is sent as xterm
# sends it, the form Wine's console reads (it takes tmux's own ESC [ 4 ~ for Esc).
campaign_keys() {
    tmux -L "$session" -f /dev/null new-session -d -x 100 -y 40 -n keys "wine $exe --map $demo"
    wait_for keys '1/228' || return 1
    tmux -L "$session" send-keys -t keys Right
    wait_for keys '1551年  夏' && wait_for keys '2/228' || return 1
    tmux -L "$session" send-keys -t keys -l $'\033[F'
    wait_for keys '1607年  冬' || return 1
    tmux -L "$session" send-keys -t keys g 1 5 7 0 Enter
    wait_for keys '1570年  春' && wait_for keys '77/228'
}

# Where the console cannot read escape sequences (the legacy console), the same screens are
# drawn with the console's own calls; forced here, since Wine's console passes sequences on.
# Wine keeps a wide character in one cell and may wrap its rows elsewhere, so the rows'
# text is compared without the blank lines that makes; the colours are the unit test's.
same_text_through_console_api() {
    tmux -L "$session" -f /dev/null new-session -d -x 80 -y 25 -n native-api "build/turnview $demo"
    tmux -L "$session" new-window -d -n api \
        "env TURNVIEW_TEST_CONSOLE_API=1 wine $exe $demo"
    wait_for native-api '次:SP' && wait_for api '次:SP' || return 1
    tmux -L "$session" send-keys -t native-api Space
    tmux -L "$session" send-keys -t api Space
    wait_for native-api '1551年  夏' && wait_for api '1551年  夏' || return 1
    sleep 0.5
    diff <(pane_text native-api | sed 's/[[:space:]]*$//' | grep -v '^$') \
        <(pane_text api | sed 's/[[:space:]]*$//' | grep -v '^$')
}

# The zip for Windows holds the executable, the key-code tool, the demo, a README and the
# licence side by side in one folder, and nothing else (no troff pages), and
# the executable keeps what addr2line needs.
zip_package() {
    (cd build-windows && cpack -G ZIP -B "$work/zip" > /dev/null 2>&1) || return 1
    python3 - "$work/zip" <<'PYTHON' || return 1
import glob, sys, zipfile
archive = zipfile.ZipFile(glob.glob(sys.argv[1] + "/*.zip")[0])
files = sorted(name.split("/", 1)[1] for name in archive.namelist() if not name.endswith("/"))
wanted = ["LICENSE.txt", "README.txt", "TURN.BIN", "turnview-keycodes.exe", "turnview.exe"]
if files != wanted:
    sys.exit("the zip holds %s, not %s" % (files, wanted))
archive.extractall(sys.argv[1] + "/unpacked")
PYTHON
    local unpacked status=0
    unpacked=$(dirname "$(find "$work/zip/unpacked" -name turnview.exe)")
    wine "$unpacked/turnview.exe" "$unpacked/missing.bin" 2> "$work/zip-err" > /dev/null ||
        status=$?
    [ "$status" -eq 217 ] &&
        resolve "$unpacked/turnview.exe" "$(sed -n '3s/^  //p' "$work/zip-err")" |
        grep -q 'turnrecord/windows/record_file.cpp:' &&
        printf '\033' | wine "$unpacked/turnview.exe" "$unpacked/TURN.BIN" 2> /dev/null |
        grep -aq $'1551\x94N  \x8Ft'
}

check "instruction screen" instruction_screen
check "missing file" missing_file
check "options" options
check "csv export" csv_export
check "play through a pipe" play_through_pipe
check "summary" summary_as_native
check "summary in Windows' display language" summary_in_the_display_language
check "timeline" timeline_as_native
check "a reader that leaves early" reader_gone
check "colours given back" colours_given_back
check "small console" small_console
check "piped keys and a quoted path" piped_keys_and_quoted_path
check "demo screen matches the native build" same_screen_as_native
check "map screen matches the native build" same_map_as_native
check "campaign keys through the console" campaign_keys
check "the console API draws the same text" same_text_through_console_api
check "zip package" zip_package
echo "windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
