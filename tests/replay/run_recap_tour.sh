#!/usr/bin/env bash
# Plays the transfers tour from a fresh start, then the totals and recap tour on the ledger it
# left, and compares what tbk totals says of that ledger with the expected totals.
#
# Usage: run_recap_tour.sh TALLYBOOK TBK FIRST_SCRIPT SECOND_SCRIPT NOW EXPECTED_TOTALS_FILE
set -euo pipefail
readonly tallybook=$1 tbk=$2 first=$3 second=$4 now=$5 expected=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
for script in "$first" "$second"; do
    if ! "$tallybook" --replay "$script" --root . --now "$now" >log.jsonl 2>err.txt; then
        tail -5 log.jsonl
        cat err.txt
        exit 1
    fi
done
readonly ledger="My Documents/Tallybook/TallyBase.tbk"
"$tbk" check "$ledger" --root .
"$tbk" totals "$ledger" --root . --now "$now" --currency USD >totals.txt
diff -u "$expected" totals.txt
