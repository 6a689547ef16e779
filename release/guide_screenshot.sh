#!/usr/bin/env bash
# Renders the guide's HTML page in headless Chromium, as a reader's browser shows it, and fails unless the
# rendered page holds its title and the record reference's tables, and its screenshot is a page with text
# on it (not blank).
# Usage: guide_screenshot.sh GUIA.html SCREENSHOT.png
set -euo pipefail
page=$(realpath "$1") shot=$2
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
# The flags this machine's Chromium needs headless as root and without a network.
flags=(--headless=old --no-sandbox --disable-gpu --disable-quic --no-first-run --disable-background-networking
       --disable-component-update --disable-sync --user-data-dir="$profile" --hide-scrollbars)
fail() { echo "FAIL: guide page: $*" >&2; exit 1; }

dom=$(timeout 120 chromium "${flags[@]}" --dump-dom "file://$page" 2>/dev/null) || fail "Chromium did not render it"
grep -q '<title>Guia do integrador ZeltraGen</title>' <<<"$dom" || fail "no title"
grep -q '<h1>Guia do integrador ZeltraGen</h1>' <<<"$dom" || fail "no heading with the title"
# Each record's heading is followed, before the next heading, by its table of fields with a header row.
missing=$(python3 -c '
import sys
dom = sys.stdin.read()
for record in ("RegistroA2", "RegistroR05", "RegistroU1"):
    at = dom.find("<h3>%s</h3>" % record)
    end = dom.find("<h3>", at + 1) if at >= 0 else -1
    section = dom[at:end if end >= 0 else len(dom)] if at >= 0 else ""
    table = section.find("<table>")
    if table < 0 or section.find("<th>", table) < 0:
        print(record)
' <<<"$dom")
[[ -z "$missing" ]] || fail "no reference table after $(echo $missing)"

timeout 120 chromium "${flags[@]}" --window-size=1280,2400 --screenshot="$shot" "file://$page" >/dev/null 2>&1 ||
  fail "no screenshot"
[[ -s "$shot" ]] || fail "empty screenshot"
colours=$(identify -format '%k' "$shot")
(( colours > 50 )) || fail "a blank screenshot ($colours colours)"
echo "guide page rendered: title and reference tables present, screenshot $shot ($colours colours)"
