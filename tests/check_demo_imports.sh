#!/usr/bin/env bash
# Checks that ZeltraDemo.exe is bound at load time, by name, to its three
# libraries, through exactly the functions the demonstration uses:
#  - ZeltraGen.dll: the session functions, every record writer the header
#    declares and its ten validators (59 functions);
#  - IMPFISCAL.DLL (the fiscal printer's driver) and assinador.dll (the signing
#    library): every function their headers declare.
# Usage: check_demo_imports.sh OBJDUMP ZeltraDemo.exe ZeltraGen.h ImpFiscal.h assinador.h
set -euo pipefail
objdump=$1 program=$2 header=$3 impfiscal_header=$4 assinador_header=$5

status=0
imports=$("$objdump" -p "$program")

# The names imported from that DLL, one a line, sorted.
imported_from() { sed -n "/DLL Name: $1/,/^\$/p" <<<"$imports" | awk 'NR > 2 && NF >= 3 {print $3}' | sort; }

# Compares the expected names (one a line) with the imports from the DLL.
check() {
  local dll=$1 expected=$2 count
  count=$(grep -c . <<<"$expected")
  if ! diff <(echo "$expected") <(imported_from "$dll") >/dev/null; then
    echo "FAIL: imports from $dll differ (< expected, > imported):"
    diff <(echo "$expected") <(imported_from "$dll") | grep '^[<>]'
    status=1
  else
    echo "$(basename "$program") imports the $count functions of $dll by name"
  fi
}

zeltragen=$( (printf '%s\n' Inicia_ZELTRA Finaliza_ZELTRA Info_Versao vCPF vCNPJ vInscEst vIND_CANCEL vMENS_ESTOQUE \
                vIND_TIPO_ACRESC_SUBT vInd_ordem_aplicacao vIndicador_IAT vIndicador_IPPT vIndicador_Estorno
              tr '\n' ' ' <"$header" | grep -oE 'ZELTRA_CALL\s+Registro[A-Z0-9]+\(' | grep -oE 'Registro[A-Z0-9]+') |
  sort -u)
[[ $(echo "$zeltragen" | wc -l) -eq 59 ]] ||
  { echo "FAIL: expected 59 names, the header gives $(echo "$zeltragen" | wc -l)"; status=1; }
check ZeltraGen.dll "$zeltragen"

# Every declaration of a stand-in's header: PREFIX_API type PREFIX_CALL name(...)
declared() { tr '\n' ' ' <"$1" | grep -oE '[A-Z]+_API [^;]*[A-Z]+_CALL [A-Za-z0-9_]+\(' |
  sed -E 's/.*_CALL ([A-Za-z0-9_]+)\($/\1/' | sort -u; }
impfiscal=$(declared "$impfiscal_header")
assinador=$(declared "$assinador_header")
[[ $(echo "$impfiscal" | wc -l) -eq 4 && $(echo "$assinador" | wc -l) -eq 2 ]] ||
  { echo "FAIL: could not read the stand-ins' headers: [$(echo $impfiscal)] [$(echo $assinador)]"; status=1; }
check IMPFISCAL.DLL "$impfiscal"
check assinador.dll "$assinador"

exit $status
