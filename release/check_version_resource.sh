#!/usr/bin/env bash
# Checks the version resource of Windows programs and DLLs as Windows shows it
# in their properties: file and product version VERSION (also as the numbers
# of the fixed part), product name ZeltraGen, the file's own name, a
# description, and the copyright line of LICENSE with its holder as the company.
# Usage: check_version_resource.sh WINDRES VERSION LICENSE FILE...
set -euo pipefail
windres=$1 version=$2
copyright=$(grep -m1 -E '^Copyright \(c\) [0-9]+ ' "$3")
company=$(sed -E 's/^Copyright \(c\) [0-9]+ //' <<<"$copyright")
shift 3
IFS=. read -r major minor patch <<<"$version"
status=0
for file in "$@"; do
  name=$(basename "$file")
  fail() { echo "FAIL: $name: $*"; status=1; }
  resource=$("$windres" -i "$file" -O rc 2>&1) || { fail "no version resource ($resource)"; continue; }
  value() { sed -n "s/^ *VALUE \"$1\", L\{0,1\}\"\(.*\)\"\$/\1/p" <<<"$resource"; }
  grep -qE "^ *FILEVERSION $major, $minor, $patch, 0\$" <<<"$resource" || fail "FILEVERSION is not $major,$minor,$patch,0"
  grep -qE "^ *PRODUCTVERSION $major, $minor, $patch, 0\$" <<<"$resource" || fail "PRODUCTVERSION is not $major,$minor,$patch,0"
  [[ "$(value FileVersion)" == "$version" ]] || fail "FileVersion is \"$(value FileVersion)\", not $version"
  [[ "$(value ProductVersion)" == "$version" ]] || fail "ProductVersion is \"$(value ProductVersion)\", not $version"
  [[ "$(value ProductName)" == "ZeltraGen" ]] || fail "ProductName is \"$(value ProductName)\""
  [[ "$(value OriginalFilename)" == "$name" ]] || fail "OriginalFilename is \"$(value OriginalFilename)\""
  [[ -n "$(value FileDescription)" ]] || fail "no FileDescription"
  [[ "$(value CompanyName)" == "$company" ]] || fail "CompanyName is \"$(value CompanyName)\", not \"$company\""
  [[ "$(value LegalCopyright)" == "$copyright" ]] || fail "LegalCopyright is \"$(value LegalCopyright)\", not \"$copyright\""
  [[ $status -eq 0 ]] && echo "ok: $name $version: $(value FileDescription)"
done
exit $status
