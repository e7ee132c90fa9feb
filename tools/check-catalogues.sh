#!/usr/bin/env bash
# Checks the message catalogues: gettext's own check of each PO file (msgfmt --check), then
# that both hold the same ids and placeholders and that the program's sources use every id.
# Without msgfmt, the first part is skipped, unless TURNVIEW_REQUIRE_TOOLS=1 asks for it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
if command -v msgfmt > /dev/null; then
    for po in "$root"/po/*.po; do
        msgfmt --check --output-file=/dev/null "$po" || status=1
    done
elif [[ ${TURNVIEW_REQUIRE_TOOLS:-0} == 1 ]]; then
    echo "msgfmt (gettext) is missing" >&2
    exit 1
else
    echo "SKIPPED: msgfmt (gettext) is missing; the catalogues' format is not checked"
fi
python3 "$root/tools/compile_catalogue.py" --check "$root/po/ja.po" "$root/po/en.po" \
    "$root/turnrecord" "$root/campaign" "$root/viewer" "$root/web" "$root/terminal" || status=1
exit $status
