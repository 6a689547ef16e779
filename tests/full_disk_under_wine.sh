#!/usr/bin/env bash
# Runs a Windows test program under Wine with a file-size limit, the way a
# full disk looks to it: SIGXFSZ ignored, a write past the limit is cut short.
#   full_disk_under_wine.sh WINE_RUN PREFIX LIMIT PROGRAM.exe
# The limit must bind the program alone. The Wine server, which writes the
# prefix's registry, is started first without it and kept until the end; the
# prefix is made by a run without the limit (its setup copies large files).
set -euo pipefail
wine_run=$1
prefix=$2
limit=$3
program=$4
wineserver=${WINESERVER:-/usr/bin/wineserver}

mkdir -p "$prefix/win64"
export WINEPREFIX=$prefix/win64
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true' EXIT

"$wine_run" "$prefix" "$program" --gtest_list_tests >/dev/null  # 77 (cannot run here) ends the test as skipped

trap '' XFSZ
ZELTRA_FILE_SIZE_LIMIT=$limit prlimit --fsize="$limit" -- "$wine_run" "$prefix" "$program"
