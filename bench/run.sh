#!/usr/bin/env bash
# Measures turnview against its physical floor and prints the table of docs/performance.md.
#   bench/run.sh            full run (a few minutes)
#   bench/run.sh --smoke    every row with tiny counts: checks that the benchmark still runs
# Needs a built build/turnview and build/demo/TURN.BIN, and hyperfine, strace, valgrind,
# GNU time and python3; row 8 needs the Windows build (build-windows/turnview.exe) and Wine,
# rows 9 and 12 the web page (build-web/turnview.html, tools/build-web.sh) and Chromium, row
# 17 node.
set -euo pipefail
cd "$(dirname "$0")/.."

turnview=build/turnview
demo=build/demo/TURN.BIN
smoke=false
[ "${1:-}" = "--smoke" ] && smoke=true

if $smoke; then
    runs=5 keys=200 idle_seconds=1 latency_keys=50 burst=2000 startups=5 play_seconds=2
else
    runs=300 keys=10000 idle_seconds=10 latency_keys=1000 burst=100000 startups=300 play_seconds=5
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Key scripts: Space and Backspace in turns, so every key redraws; Esc at the end.
keys_file() {
    python3 -c "import sys; n=int(sys.argv[1]); sys.stdout.buffer.write(b' \x7f' * (n // 2) + b' ' * (n % 2) + b'\x1b')" "$1"
}
printf '\033' > "$work/esc"
keys_file "$keys" > "$work/keys"
keys_file "$burst" > "$work/burst"

ratio() { python3 -c "import sys; print(f'{float(sys.argv[1]) / float(sys.argv[2]):.2f}')" "$1" "$2"; }
median_peak_kb() {
    local samples=()
    for _ in $(seq 1 "$runs"); do samples+=("$(/usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1)"); done
    printf '%s\n' "${samples[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}

echo "| # | What | Measured | Floor | Ratio or figure | Target |"
echo "|---|---|---|---|---|---|"

# 1. Start to first complete screen and exit, against cat of the same file.
hyperfine --style none --warmup 10 -r "$runs" --export-json "$work/start.json" \
    "cat $demo > /dev/null" "$turnview $demo < $work/esc > /dev/null" > /dev/null 2>&1
read -r floor_ms viewer_ms < <(python3 -c "
import json, sys
r = json.load(open(sys.argv[1]))['results']
print(r[0]['median'] * 1000, r[1]['median'] * 1000)" "$work/start.json")
echo "| 1 | start, first screen, exit: median wall time | $(printf %.2f "$viewer_ms") ms | cat: $(printf %.2f "$floor_ms") ms | $(ratio "$viewer_ms" "$floor_ms")× | ≤ 1.3× |"
floor_kb=$(median_peak_kb cat "$demo")
viewer_kb=$(median_peak_kb sh -c "exec $turnview $demo < $work/esc")
echo "| 1 | start, first screen, exit: median peak memory | ${viewer_kb} KB | cat: ${floor_kb} KB | $(ratio "$viewer_kb" "$floor_kb")× | ≤ 1.5× |"

# 2. Output system calls while stepping: one write per screen, plus the colour and the clear.
strace -f -e trace=write -o "$work/strace" "$turnview" "$demo" < "$work/keys" > /dev/null
writes=$(grep -c '^[0-9]* *write(1,' "$work/strace" || true)
screens=$((keys + 1))
echo "| 2 | write calls for $keys keys | $writes | $screens screens + 2 | $((writes - 2)) per $screens screens | 1 per screen |"
[ "$writes" -eq $((screens + 2)) ] || { echo "write count $writes is not $((screens + 2))" >&2; exit 1; }

# 3. Instructions per redraw: a run of many keys less a run of none, per screen.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$turnview" "$demo" \
        < "$1" > /dev/null 2> "$work/valgrind.log"
    grep -E '^summary:|^totals:' "$work/callgrind.out" | head -1 | awk '{print $2}'
}
base=$(instructions "$work/esc")
stepping=$(instructions "$work/keys")
per_screen=$(( (stepping - base) / keys ))
echo "| 3 | instructions per redraw (callgrind) | $per_screen | | $stepping − $base over $keys keys | < 20,000 |"

# 4. Idle in a pseudo-terminal.
idle=$(python3 bench/pty_driver.py idle "$turnview" "$demo" "$idle_seconds")
idle_cpu=$(python3 -c "import json,sys; print(json.loads(sys.argv[1])['cpu_seconds'])" "$idle")
idle_wakeups=$(python3 -c "import json,sys; print(json.loads(sys.argv[1])['wakeups'])" "$idle")
echo "| 4 | idle for ${idle_seconds} s in a pseudo-terminal | ${idle_cpu} s CPU, ${idle_wakeups} wake-ups | 0 | | no measurable CPU |"

# 5. Key to complete screen in a pseudo-terminal.
latency=$(python3 bench/pty_driver.py latency "$turnview" "$demo" "$latency_keys")
median=$(python3 -c "import json,sys; print(json.loads(sys.argv[1])['median_ms'])" "$latency")
p90=$(python3 -c "import json,sys; print(json.loads(sys.argv[1])['p90_ms'])" "$latency")
echo "| 5 | key to complete screen, $latency_keys keys | median ${median} ms, p90 ${p90} ms | | | median < 1 ms |"

# 6. A burst through a pipe: every screen written.
start=$(date +%s.%N)
bytes=$("$turnview" "$demo" < "$work/burst" | tee "$work/burst.out" | wc -c)
end=$(date +%s.%N)
drawn=$(grep -ao $'\e\\[1;1H' "$work/burst.out" | wc -l)
rate=$(python3 -c "import sys; print(int(int(sys.argv[1]) / (float(sys.argv[3]) - float(sys.argv[2]))))" "$drawn" "$start" "$end")
echo "| 6 | burst of $burst keys through a pipe | $((drawn - 1)) screens, $bytes bytes | | ${rate} screens/s | every screen written |"
[ $((drawn - 1)) -eq $((burst + 1)) ] || { echo "drew $((drawn - 1)) screens, not $((burst + 1))" >&2; exit 1; }

# 7. Start-up in a terminal that answers the background question at once, against a pipe.
startup=$(python3 bench/pty_driver.py startup "$turnview" "$demo" "$startups")
field() { python3 -c "import json,sys; print(json.loads(sys.argv[1])[sys.argv[2]])" "$1" "$2"; }
echo "| 7 | start to first screen in a terminal that answers, $startups runs | median $(field "$startup" terminal_median_ms) ms | pipe: $(field "$startup" pipe_median_ms) ms | $(field "$startup" added_ms) ms added | < 5 ms added |"

# 8. The Windows build idle under Wine, in a pseudo-terminal.
exe=build-windows/turnview.exe
if [ -x "$exe" ] && command -v wine > /dev/null; then
    wine_idle=$(python3 bench/pty_driver.py wine-idle "$idle_seconds" wine "$exe" "$demo")
    echo "| 8 | Windows build idle for ${idle_seconds} s under Wine | $(field "$wine_idle" program_cpu_seconds) s CPU, wineserver $(field "$wine_idle" wineserver_cpu_seconds) s | 0 | | no measurable CPU |"
    wine_play=$(python3 bench/pty_driver.py wine-play "$play_seconds" wine "$exe" --play=1 "$demo")
    echo "| 8 | Windows build, --play=1 for ${play_seconds} s under Wine | $(field "$wine_play" screens) steps, $(field "$wine_play" program_cpu_seconds) s CPU, wineserver $(field "$wine_play" wineserver_cpu_seconds) s | | | no CPU between steps |"
else
    echo "| 8 | Windows build idle under Wine | not built | | | |"
fi

# 9. The web page: its size, and opening it from file:// to its first screen in headless
# Chromium, against a page of xterm.js alone (and, for reference, one drawing the same screen).
page=build-web/turnview.html
if [ -f "$page" ] && [ -x /usr/bin/chromium ]; then
    page_runs=$($smoke && echo 2 || echo 30)
    opened=$(node bench/page_start.mjs "$page" "$page_runs")
    echo "| 9 | web page size | $(( $(field "$opened" page_bytes) / 1024 )) KB | xterm.js: $(( $(field "$opened" xterm_bytes) / 1024 )) KB | | ≤ 1.3 MB |"
    echo "| 9 | web page opened to first screen, headless Chromium, $page_runs runs | median $(field "$opened" page_ms) ms | xterm.js alone: $(field "$opened" floor_ms) ms (drawing the page's first screen: $(field "$opened" floor_same_screen_ms) ms) | $(ratio "$(field "$opened" page_ms)" "$(field "$opened" floor_ms)")× | ≤ 1.6× |"
else
    echo "| 9 | web page | not built | | | |"
fi

# 17. The link that carries a campaign: its fragment's length, for the demo and for histories
# of random bytes (the longest any history gives).
linked=$(node bench/link_length.mjs "$demo")
echo "| 17 | the link's fragment: the demo by its button, the demo as a file, a random history | $(field "$linked" demo_turn_chars), $(field "$linked" demo_file_chars), $(field "$linked" random_chars) characters | the history: 6,264 bytes | | a link any browser opens |"
echo "| 18 | a link refused: a 1 GiB deflate bomb (too long), the largest bomb a link can hold (stopped at a history's size), in node | $(field "$linked" gigabyte_bomb_ms) ms, $(field "$linked" largest_bomb_ms) ms | | | < 200 ms, memory a few MB |"

# 10. Playing a step a second: one wake-up a step, nothing between.
played=$(python3 bench/pty_driver.py play "$turnview" "$demo" "$play_seconds")
echo "| 10 | --play=1 for ${play_seconds} s in a pseudo-terminal | $(field "$played" screens) steps, $(field "$played" wakeups) wake-ups, $(field "$played" cpu_seconds) s CPU | 1 wake-up a step | | no CPU between steps |"

# 11. The map: a screen in as many writes as the grid's, and its bytes against the grid's. Each
# first screen alone: keys through a pipe arrive together, and the map, a campaign view, draws a
# burst of them once.
strace -f -e trace=write -o "$work/strace-map" "$turnview" --map "$demo" < "$work/esc" > /dev/null
strace -f -e trace=write -o "$work/strace-grid" "$turnview" "$demo" < "$work/esc" > /dev/null
map_writes=$(grep -c '^[0-9]* *write(1,' "$work/strace-map" || true)
grid_writes=$(grep -c '^[0-9]* *write(1,' "$work/strace-grid" || true)
[ "$map_writes" -eq "$grid_writes" ] || { echo "map writes $map_writes are not the grid's $grid_writes" >&2; exit 1; }
grid_bytes=$("$turnview" "$demo" < "$work/esc" | wc -c)
map_bytes=$("$turnview" --map "$demo" < "$work/esc" | wc -c)
echo "| 11 | --map's first screen: writes, bytes | $map_writes writes, $map_bytes bytes | grid: $grid_writes writes, $grid_bytes bytes | $(ratio "$map_bytes" "$grid_bytes")× | the grid's writes, ≤ 1.5× |"

# 12. The page's campaign views on a history of all 288 turns: a slider move to every view
# drawn again, and the GIF of every turn.
if [ -f "$page" ] && [ -x /usr/bin/chromium ]; then
    moves=$($smoke && echo 20 || echo 200)
    views=$(node bench/page_views.mjs "$page" "$moves")
    long_tasks=$(field "$views" gif_long_tasks)
    if [ "$long_tasks" -eq 0 ]; then
        tasks="no task over 50 ms"
    elif [ "$long_tasks" -eq 1 ]; then
        tasks="1 task over 50 ms, of $(field "$views" gif_longest_task_ms) ms"
    else
        tasks="$long_tasks tasks over 50 ms, the longest $(field "$views" gif_longest_task_ms) ms"
    fi
    echo "| 12 | web page: a slider move to terminal, map, charts, timeline and live region drawn, $moves moves | median $(field "$views" move_drawn_median_ms) ms, slowest $(field "$views" move_slowest_ms) ms | the move's own script: $(field "$views" move_handled_median_ms) ms | | median < 16 ms |"
    echo "| 12 | web page: the GIF of 288 turns, 880 px wide on the real map with the charts, every province changing nearly every season | $(field "$views" gif_ms) ms, $tasks | | | < 4 s, no task over 100 ms |"
    echo "| 12 | web page: the GIF of 288 turns of a played campaign, one to three provinces changing a season | $(field "$views" played_gif_ms) ms | | | < 3 s |"
    echo "| 16 | web page: the timeline of 288 turns ($(field "$views" timeline_entries) seasons with changes) built and laid out | median $(field "$views" timeline_ms) ms | | | < 50 ms |"
    echo "| 13 | web page: a burst of 1,000 keys in one task | $(field "$views" burst_screens) screens, drawn in $(field "$views" burst_ms) ms | 1 screen a key before batching: 1,000 | | a few screens |"
else
    echo "| 12 | web page | not built | | | |"
fi

# 14. Keys of the campaign views that arrive together (a pipe, a paste, a key held): 1,000
# arrows in one read are drawn once at the turn they lead to, not once a key.
python3 -c "import sys; sys.stdout.buffer.write(b'\x1b[C' * 1000 + b'\x1b')" > "$work/arrows"
strace -f -e trace=write -o "$work/strace-arrows" "$turnview" --map "$demo" < "$work/arrows" > /dev/null
arrow_writes=$(grep -c '^[0-9]* *write(1,' "$work/strace-arrows" || true)
arrow_bytes=$("$turnview" --map "$demo" < "$work/arrows" | wc -c)
one_screen=$("$turnview" --map "$demo" < "$work/esc" | wc -c)
echo "| 14 | --map, a burst of 1,000 arrows in one read | $arrow_writes writes, $arrow_bytes bytes | one screen: $one_screen bytes | $(ratio "$arrow_bytes" "$one_screen") screens | a few screens |"

# 15. --timeline of a whole history of 288 turns whose provinces change every season,
# against cat of its output.
python3 - "$work/full.bin" <<'PYTHON'
import random, sys
random.seed(288)
data = bytearray(random.randrange(256) for _ in range(6264))
data[1152:1440] = bytes(1 + random.randrange(255) for _ in range(288))
open(sys.argv[1], "wb").write(data)
PYTHON
"$turnview" --timeline "$work/full.bin" > "$work/full.timeline"
hyperfine --style none --warmup 5 -r "$runs" --export-json "$work/timeline.json" \
    "cat $work/full.timeline > /dev/null" "$turnview --timeline $work/full.bin > /dev/null" > /dev/null 2>&1
read -r cat_ms timeline_ms < <(python3 -c "
import json, sys
r = json.load(open(sys.argv[1]))['results']
print(r[0]['median'] * 1000, r[1]['median'] * 1000)" "$work/timeline.json")
over=$(python3 -c "import sys; print(f'{float(sys.argv[1]) - float(sys.argv[2]):.2f}')" "$timeline_ms" "$cat_ms")
echo "| 15 | --timeline of 288 turns, $(wc -l < "$work/full.timeline") changes: median wall time | $(printf %.2f "$timeline_ms") ms | cat of its output: $(printf %.2f "$cat_ms") ms | +$over ms | < 5 ms over cat |"

# 19. The review (--summary's key moments, periods and regions) and the chronicle of the same
# 288 turns, each against --csv of the file, which reads it and writes it out without working
# anything out.
hyperfine --style none --warmup 5 -r "$runs" --export-json "$work/review.json" \
    "$turnview --csv $work/full.bin > /dev/null" "$turnview --summary $work/full.bin > /dev/null" \
    "$turnview --chronicle $work/full.bin > /dev/null" > /dev/null 2>&1
read -r csv_ms summary_ms chronicle_ms < <(python3 -c "
import json, sys
r = json.load(open(sys.argv[1]))['results']
print(*(result['median'] * 1000 for result in r))" "$work/review.json")
over() { python3 -c "import sys; print(f'{float(sys.argv[1]) - float(sys.argv[2]):.2f}')" "$1" "$2"; }
echo "| 19 | --summary and --chronicle of 288 turns: median wall time | $(printf %.2f "$summary_ms") ms and $(printf %.2f "$chronicle_ms") ms | --csv: $(printf %.2f "$csv_ms") ms | +$(over "$summary_ms" "$csv_ms") ms and +$(over "$chronicle_ms" "$csv_ms") ms | < 5 ms over --csv |"
