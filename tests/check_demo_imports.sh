#!/usr/bin/env bash
# Checks that ZeltraDemo.exe is bound to ZeltraGen.dll at load time by name,
# through exactly the library functions the demonstration uses: the session
# functions, every record writer the header declares and its ten validators.
# Usage: check_demo_imports.sh OBJDUMP ZeltraDemo.exe ZeltraGen.h
set -euo pipefail
objdump=$1 program=$2 header=$3

expected=$( (printf '%s\n' Inicia_ZELTRA Finaliza_ZELTRA Info_Versao vCPF vCNPJ vInscEst vIND_CANCEL vMENS_ESTOQUE \
               vIND_TIPO_ACRESC_SUBT vInd_ordem_aplicacao vIndicador_IAT vIndicador_IPPT vIndicador_Estorno
             tr '\n' ' ' <"$header" | grep -oE 'ZELTRA_CALL\s+Registro[A-Z0-9]+\(' | grep -oE 'Registro[A-Z0-9]+') |
  sort -u)
imported=$("$objdump" -p "$program" | sed -n '/DLL Name: ZeltraGen.dll/,/^$/p' | awk 'NR > 2 && NF >= 3 {print $3}' | sort)

status=0
[[ $(echo "$expected" | wc -l) -eq 59 ]] || { echo "FAIL: expected 59 names, the header gives $(echo "$expected" | wc -l)"; status=1; }
if ! diff <(echo "$expected") <(echo "$imported") >/dev/null; then
  echo "FAIL: imports from ZeltraGen.dll differ (< expected, > imported):"
  diff <(echo "$expected") <(echo "$imported") | grep '^[<>]'
  status=1
fi
[[ $status -eq 0 ]] && echo "ZeltraDemo.exe imports the 59 functions of ZeltraGen.dll by name"
exit $status
