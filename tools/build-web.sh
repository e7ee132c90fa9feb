#!/usr/bin/env bash
# Builds the viewer as one web page, build-web/turnview.html: xterm.js from npm at the version
# web/package-lock.json pins, the viewer compiled to WebAssembly by Debian's Emscripten.
# Arguments go to CMake's configure step.
#   bash tools/build-web.sh [-DNAME=VALUE ...]
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/ensure-packages.sh emscripten fonts-noto-cjk python3-fonttools python3-brotli
command -v npm > /dev/null || bash tools/ensure-packages.sh nodejs npm
# Emscripten's tools find their JavaScript packages where Debian keeps them, a place a node
# that is not Debian's own does not search.
export NODE_PATH=/usr/share/nodejs

npm ci --prefix web --no-audit --no-fund --loglevel=error
emcmake cmake -S . -B build-web "$@"
cmake --build build-web -j "$(nproc)"
