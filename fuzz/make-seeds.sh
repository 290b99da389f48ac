#!/usr/bin/env bash
# Writes the seed corpora of the reader fuzz targets into DIR/{csv,qif,ofx}: each sample bank
# statement behind the 12-byte profile header its reader reads it with (see BankFuzzCase.h).
set -euo pipefail
out=${1:?usage: make-seeds.sh DIR}
files=$(cd "$(dirname "$0")/../tests/data/bankfiles" && pwd)
mkdir -p "$out/csv" "$out/qif" "$out/ofx"
seed() { # corpus name header-octal-escapes file
    { printf "$3"; cat "$4"; } > "$out/$1/$2"
}
# Header: type variant, date order, separator, scope 0 with a high staging limit, 8 roles.
seed csv knab '\000\000\000\377\000\001\000\010\002\000\007\000' "$files/csv/Knab_transactieoverzicht_ok.csv"
seed csv ing-diba '\000\000\000\377\000\007\001\000\003\004\000\000' "$files/csv/ing-diba.csv"
seed csv tab '\001\000\002\377\001\007\000\004\003\000\000\000' "$files/csv/test_delimiter_tab.csv"
printf '\002\000\000\377\000\000\000\000\000\000\000\000Type;Mode;Currency;Repeat;Operation Date;Last repetition Date;Debit;Credit;Effective;Memo;Beamed;Reconciled\r\nGrocery;Cheque;Euro(EUR);NO;5/3/2004;N/A;12,50;;YES;123 shop;NO;NO\r\n' > "$out/csv/own"
printf '\000\002\000\377\000\001\002\000\006\007\000\000x;05-mar;1,5;;12;info\n;02-jan-04;;2;;\n' > "$out/csv/month-names"
for f in "$files"/qif/*.qif; do
    seed qif "$(basename "$f" .qif)" '\000\000\000\377\000\000\000\000\000\000\000\000' "$f"
done
for f in "$files"/ofx/*.ofx; do
    seed ofx "$(basename "$f" .ofx)" '\000\000\000\377\000\000\000\000\000\000\000\000' "$f"
done
