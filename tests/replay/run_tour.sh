#!/usr/bin/env bash
# Plays a replay script from a fresh start in an empty folder, then compares what tbk says of the
# ledger it left with the expected balances.
#
# Usage: run_tour.sh TALLYBOOK TBK SCRIPT NOW AT EXPECTED_BALANCES_FILE
set -euo pipefail
readonly tallybook=$1 tbk=$2 script=$3 now=$4 at=$5 expected=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
if ! "$tallybook" --replay "$script" --root . --now "$now" >log.jsonl 2>err.txt; then
    tail -5 log.jsonl
    cat err.txt
    exit 1
fi
readonly ledger="My Documents/Tallybook/TallyBase.tbk"
"$tbk" check "$ledger" --root .
"$tbk" balance "$ledger" --root . --at "$at" >balances.txt
diff -u "$expected" balances.txt
