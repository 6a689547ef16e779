#!/usr/bin/env bash
# Tests the Python packages of a release in DIST (scripts/release writes them): the three wheels' tags and
# contents (check_wheels.py); then the Linux wheel installed with pip, offline, into a fresh virtual environment
# of Debian's Python, where the whole-file caller must write the same bytes as the C++ tests and the object
# layer's tests must pass, with the module and the library taken from the installed package alone.
# Usage: bindings/python/test_package.sh DIST VERSION
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: test_package.sh DIST VERSION" >&2; exit 2; }
dist=$(cd "$1" && pwd) version=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

/usr/bin/python3 "$here/check_wheels.py" "$dist" "$version"
# Debian packages no Python for Windows, so none runs under Wine here.
echo "no Windows Python under Wine: the win32 and win_amd64 wheels are checked by their contents only"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 -m venv "$work/venv"
python=$work/venv/bin/python
"$python" -m pip install --quiet --no-index --disable-pip-version-check \
  "$dist/zeltragen-$version-py3-none-linux_x86_64.whl"

# Nothing but the installed package: no module or library from the source tree or the builds.
unset PYTHONPATH LD_LIBRARY_PATH
cd "$work"
"$python" - "$work/venv" "$version" <<'PYTHON'
import ctypes, importlib.metadata, os, sys, zeltragen
venv, version = sys.argv[1], sys.argv[2]
zg = zeltragen.ZeltraGen()
loaded = os.path.realpath(zg.biblioteca._name)
answer = ctypes.create_string_buffer(64)
zg.Versao_ZELTRA(answer, 64)
checks = {
    "module from the environment": os.path.realpath(zeltragen.__file__).startswith(os.path.realpath(venv)),
    "library from the package": loaded == os.path.join(os.path.dirname(os.path.realpath(zeltragen.__file__)),
                                                        "libzeltragen.so"),
    "installed version": importlib.metadata.version("zeltragen") == version,
    "module's version": zeltragen.ZELTRAGEN_VERSION == version,
    "library's version (Versao_ZELTRA)": answer.value.decode() == version,
}
for name, good in checks.items():
    print(("ok: " if good else "FAIL: ") + name)
sys.exit(0 if all(checks.values()) else 1)
PYTHON
bash "$root/bindings/tests/run_caller.sh" "$root/tests/data/whole_file" "$work/caller" \
  "$python" "$root/bindings/tests/whole_file.py"
cp "$here/test_zeltragen.py" "$work/"
"$python" -m unittest -v test_zeltragen 2>&1
