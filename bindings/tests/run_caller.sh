#!/usr/bin/env bash
# Runs a caller of a language binding in a fresh folder, then compares what it
# wrote with the kept files of the whole-file scenario: the three files of the
# scenario byte for byte, and the example's register file with the scenario's
# first line (A2) and last line (U1), the records the example writes.
# Usage: run_caller.sh DATA WORK [--example-only] COMMAND [ARGUMENT...]
#   DATA  the folder of the kept files and calls.txt (tests/data/whole_file)
#   WORK  the caller's folder, made anew; the command runs there with the
#         arguments "calls.txt exemplo cenario" (only "exemplo" with --example-only)
# A command that answers 77 (skipped) passes that on.
set -euo pipefail
data=$1 work=$2
shift 2
example_only=0
if [[ "$1" == "--example-only" ]]; then
  example_only=1
  shift
fi

rm -rf "$work"
mkdir -p "$work/exemplo" "$work/cenario"
cp "$data/calls.txt" "$work/"
cd "$work"
status=0
if [[ $example_only -eq 1 ]]; then
  "$@" exemplo || status=$?
else
  "$@" calls.txt exemplo cenario || status=$?
fi
[[ $status -eq 77 ]] && exit 77
[[ $status -eq 0 ]] || { echo "FAIL: the caller ended with status $status"; exit 1; }

failed=0
compare() {  # compare EXPECTED ACTUAL
  if ! cmp -s "$1" "$2"; then
    echo "FAIL: $2 differs from the C++ tests' $1: $(cmp "$1" "$2" 2>&1 | head -n 1)"
    failed=1
  fi
}
{ head -n 1 "$data/ZELTRA.txt"; tail -n 1 "$data/ZELTRA.txt"; } >exemplo-esperado.txt
compare exemplo-esperado.txt exemplo/ZELTRA.txt
if [[ $example_only -eq 0 ]]; then
  for name in ZELTRA.txt erro.txt log.txt; do
    compare "$data/$name" "cenario/$name"
  done
fi
[[ $failed -eq 0 ]] && echo "ok: the caller's files are those of the C++ tests"
exit $failed
