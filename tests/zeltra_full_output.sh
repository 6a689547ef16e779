#!/usr/bin/env bash
# Every zeltra command whose standard output goes to /dev/full (a disk with no
# room) must end with exit 2 and say so on standard error.
# Usage: zeltra_full_output.sh ZELTRA REGISTER_FILE
set -uo pipefail
zeltra=$1 register=$2
[[ -w /dev/full ]] || { echo "no /dev/full"; exit 77; }
failed=0
while IFS= read -r command; do
  # shellcheck disable=SC2086 # the command's words are split on purpose
  err=$("$zeltra" $command 2>&1 >/dev/full </dev/null)
  status=$?
  if [[ $status != 2 || $err != *'falha ao escrever na saída padrão'* ]]; then
    echo "zeltra $command > /dev/full: exit $status, standard error: $err"
    failed=1
  fi
done <<COMMANDS
--help
--versao
campos
gerar --registros
verificar $register
explicar $register
COMMANDS
exit $failed
