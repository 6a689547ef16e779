#!/usr/bin/env bash
# Builds the Lazarus package and its example project with lazbuild, as a Lazarus user does: from a copy of
# the package folder (as the release's zip holds it) and with a Lazarus configuration of its own, never the
# one in the user's home. The package's unit and the example must compile without a warning. Then runs the
# example against libzeltragen.so: its register file, written from UTF-8 strings with accents, must hold
# their Windows-1252 bytes.
# Usage: lazarus_example.sh PACKAGE_FOLDER LIBRARY_FOLDER WORK
set -euo pipefail
package=$1 library=$(cd "$2" && pwd) work=$3
rm -rf "$work"
mkdir -p "$work"
cp -rL "$package" "$work/pacote"
example=$work/pacote/exemplo/exemplo_zeltragen

log=$work/lazbuild.log
if ! ZELTRAGEN_LIB=$library lazbuild --primary-config-path="$work/config" "$example.lpi" >"$log" 2>&1; then
  tail -n 30 "$log"
  echo "FAIL: lazbuild could not build the example"
  exit 1
fi
if grep -E 'Warning|Error' "$log"; then
  echo "FAIL: lazbuild reported the lines above"
  exit 1
fi

LD_LIBRARY_PATH=$library "$example" "$work/saida"
# A2: the date as AAAAMMDD, "Cartão de Crédito" padded to 25 (ã is E3, é is E9), the type, the amount.
# U1: the CNPJ, the state registration in 14 digits, the municipal one padded to 14, the company name padded
# to 50.
expected=$work/esperado.txt
{
  printf 'A220110828Cart\xe3o de Cr\xe9dito        1000000010000\r\n'
  printf 'U11234567800019503130001234579%-14sRaz\xe3o Social Ltda%33s\r\n' 123546 ''
} >"$expected"
if ! cmp "$expected" "$work/saida/ZELTRA.txt"; then
  echo "FAIL: the example's ZELTRA.txt is not the expected Windows-1252 text:"
  od -c "$work/saida/ZELTRA.txt" | head -n 20
  exit 1
fi
echo "ok: the Lazarus example wrote its UTF-8 texts as Windows-1252"
