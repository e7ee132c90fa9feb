#!/usr/bin/env bash
# Regenerates docs/screenshot.png from the real program: the demo history in tmux, stepped to
# spring 1570, captured with its colours and drawn with a monospace CJK font.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/ensure-packages.sh tmux python3-pil fonts-ipafont-gothic
[ -x build/turnview ] || { cmake -S . -B build -DBUILD_TESTING=OFF && cmake --build build -j; }

export LC_ALL=C.UTF-8
session="turnview-screenshot-$$"
capture=$(mktemp)
trap 'tmux -L "$session" kill-server 2>/dev/null || true; rm -f "$capture"' EXIT

tmux -L "$session" -f /dev/null new-session -d -x 80 -y 25 "build/turnview build/demo/TURN.BIN"
for _ in $(seq 1 76); do tmux -L "$session" send-keys Space; done
for _ in $(seq 1 100); do
    tmux -L "$session" capture-pane -p | grep -q '1570年  春' && break
    sleep 0.1
done
tmux -L "$session" capture-pane -e -p > "$capture"
/usr/bin/python3 tools/render_screen.py "$capture" \
    /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf docs/screenshot.png
echo "wrote docs/screenshot.png"
