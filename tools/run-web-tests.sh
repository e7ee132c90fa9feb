#!/usr/bin/env bash
# Builds the web page and tests it in headless Chromium and Firefox ESR, comparing its screens with those of
# the console program in build/ (built first, as tools/run-tests.sh does). The test run also
# takes the page's screenshot, build-web/turnview-page.png.
#   bash tools/run-web-tests.sh [--build | --test]    both by default; --build or --test only
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}

if [ "$what" != --test ]; then
    # A Japanese font, so the screenshot shows the page as a user sees it.
    bash tools/ensure-packages.sh chromium firefox-esr fonts-vlgothic
    bash tools/build-web.sh -DTURNVIEW_NATIVE_VIEWER="$PWD/build/turnview"
fi
if [ "$what" != --build ]; then
    ctest --test-dir build-web -j "$(nproc)" --output-on-failure --no-tests=error
    # What each suite counted of a busy machine's notices, which do not fail it: a page grown
    # slow shows here before it shows anywhere else.
    awk '/^[0-9]+\/[0-9]+ Testing: / { suite = $3 }
         /notices of a busy machine/ { sub(/^# /, ""); print "  " suite ": " $0 }' \
        build-web/Testing/Temporary/LastTest.log
fi
