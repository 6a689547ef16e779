#!/usr/bin/env bash
# Builds the wheel of one platform into OUTDIR: zeltragen-VERSION-py3-none-PLATFORM.whl, holding
# bindings/zeltragen.py as the package zeltragen with LIBRARY beside it (libzeltragen.so or ZeltraGen.dll),
# LICENSE and LEIAME.md. Debian's python3-build and setuptools, offline and without isolation.
# Usage: bindings/python/make_wheel.sh PLATFORM LIBRARY OUTDIR   (PLATFORM: linux_x86_64, win32 or win_amd64)
set -euo pipefail
[[ $# -eq 3 ]] || { echo "usage: make_wheel.sh PLATFORM LIBRARY OUTDIR" >&2; exit 2; }
platform=$1 library=$2 outdir=$3
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
case "$platform:$(basename "$library")" in
  linux_x86_64:libzeltragen.so | win32:ZeltraGen.dll | win_amd64:ZeltraGen.dll) ;;
  *) echo "make_wheel.sh: $library is no library for $platform" >&2; exit 2 ;;
esac

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/zeltragen" "$outdir"
cp "$here/pyproject.toml" "$here/setup.py" "$here/LEIAME.md" "$root/LICENSE" "$stage/"
cp "$root/bindings/zeltragen.py" "$stage/zeltragen/__init__.py"
cp "$library" "$stage/zeltragen/"
touch "$stage/zeltragen/py.typed"  # the module's type hints are meant for type checkers too
# The wheel's files carry the time of the last commit, so two builds of one commit are the same.
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH ZELTRA_WHEEL_PLATFORM=$platform
/usr/bin/python3 -m build --wheel --no-isolation --outdir "$stage/dist" "$stage" >"$stage/build.log" 2>&1 ||
  { cat "$stage/build.log" >&2; exit 1; }
wheel=$(cd "$stage/dist" && ls zeltragen-*-py3-none-"$platform".whl)
cp "$stage/dist/$wheel" "$outdir/"
echo "$outdir/$wheel"
