#!/usr/bin/env bash
# Checks a signed register file the way another tool does: the 256 digits of
# its last line (EAD...) as the binary signature, every byte before that line
# as the signed data, openssl as the judge.
#   openssl_verify_ead.sh OPENSSL PUBLIC.pem FILE
set -euo pipefail
openssl=$1 public=$2 file=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
line=$(tail -c 261 "$file")
[[ "$line" =~ ^EAD[0-9a-f]{256}$'\r'$ ]] || { echo "the last line of $file is no EAD line" >&2; exit 1; }
head -c -261 "$file" >"$work/signed"
printf '%s' "${line:3:256}" | xxd -r -p >"$work/signature"
"$openssl" dgst -md5 -verify "$public" -signature "$work/signature" "$work/signed"
