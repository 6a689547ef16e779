#!/usr/bin/env bash
# Checks a built DLL (ZeltraGen.dll, or a stand-in: IMPFISCAL.DLL, assinador.dll)
# against its public header and .def file:
#  - it exports exactly the functions the header declares, undecorated;
#  - each .def entry's stdcall size is 4 bytes per parameter of the header's prototype;
#  - it imports nothing but system DLLs (the C++ runtime and any other library
#    are linked in): kernel32, ntdll, user32, msvcrt, advapi32 and the EXTRA ones named;
#  - for 32-bit, the import library maps the decorated stdcall names to those exports.
# Declarations are read as PREFIX_API type PREFIX_CALL name(...).
# Usage: check_dll.sh OBJDUMP NM DLL IMPORT_LIBRARY HEADER DEF [EXTRA_IMPORT.dll...]
set -euo pipefail
objdump=$1 nm=$2 dll=$3 implib=$4 header=$5 def=$6
shift 6
allowed=" kernel32.dll ntdll.dll user32.dll msvcrt.dll advapi32.dll ${*,,} "
status=0
fail() { echo "FAIL: $(basename "$dll"): $*"; status=1; }

# name and parameter count of every declaration in the header
declared=$(tr '\n' ' ' <"$header" | grep -oE '[A-Z]+_API [^;]*[A-Z]+_CALL [A-Za-z0-9_]+\([^)]*\)' |
  sed -E 's/.*_CALL ([A-Za-z0-9_]+)\((.*)\)/\1 \2/' |
  awk '{ name = $1; $1 = ""; params = $0; gsub(/^ +| +$/, "", params);
         n = (params == "void" || params == "") ? 0 : gsub(/,/, ",", params) + 1; print name, n }' | sort)
exported=$("$objdump" -p "$dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
  grep -oE '^\s+\[ *[0-9]+\] [A-Za-z0-9_@]+' | awk '{print $NF}' | sort)

[[ -n "$declared" ]] || fail "could not read the header's declarations"
diff <(echo "$declared" | cut -d' ' -f1) <(echo "$exported") >/dev/null ||
  fail "exports differ from the header (< header, > DLL):$(diff <(echo "$declared" | cut -d' ' -f1) <(echo "$exported") | grep '^[<>]' | tr '\n' ' ')"

while read -r name count; do
  entry=$(grep -E "^\s+$name@[0-9]+\s*$" "$def" | tr -d ' \t\r') || true
  [[ -n "$entry" ]] || { fail "$name is not in the .def file"; continue; }
  [[ "${entry#*@}" == "$((count * 4))" ]] || fail "$entry: the header declares $count parameters"
done <<<"$declared"

imports=$("$objdump" -p "$dll" | grep 'DLL Name:' | awk '{print tolower($3)}' | sort -u)
for import in $imports; do
  [[ "$allowed" == *" $import "* ]] || fail "imports a non-system DLL: $import"
done

if "$objdump" -f "$dll" | grep -q 'file format pei-i386'; then
  symbols=$("$nm" "$implib" 2>/dev/null)
  while read -r name count; do
    grep -qE " __imp__${name}@$((count * 4))\$" <<<"$symbols" ||
      fail "import library lacks __imp__${name}@$((count * 4))"
  done <<<"$declared"
fi

[[ $status -eq 0 ]] && echo "ok: $(basename "$dll"): $(echo "$exported" | wc -l) exports, imports: $(echo $imports)"
exit $status
