#!/usr/bin/env bash
# Plays the two review tour scripts a year apart in an empty folder, then checks with tbk that
# the reconciled flag was written and that the month-end balances are those the screen showed.
#
# Usage: run_review_tour.sh TALLYBOOK TBK SCRIPT_YEAR_AGO SCRIPT_REVIEW
set -euo pipefail
readonly tallybook=$1 tbk=$2 first=$3 second=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
play() { # SCRIPT NOW
    if ! "$tallybook" --replay "$1" --root . --now "$2" >log.jsonl 2>err.txt; then
        tail -5 log.jsonl
        cat err.txt
        exit 1
    fi
}
play "$first" 2003-03-05T10:00
play "$second" 2004-03-05T10:00
readonly ledger="My Documents/Tallybook/TallyBase.tbk"
"$tbk" check "$ledger" --root .
# The 40.00 expense of 3 March 2004 carries the reconciled flag (0x80), the others do not.
"$tbk" dump "$ledger" --root . --json >dump.json
reconciled=$(python3 -c '
import json
rows = json.load(open("dump.json"))["tables"]["J"]
print(" ".join(str(r["amount"]) for r in rows if r["flags"] & 0x80))')
[[ $reconciled == "40.0" ]] || { echo "reconciled: '$reconciled'"; exit 1; }
"$tbk" history "$ledger" --account A --currency USD --root . --now 2004-03-05T10:00 >history.txt
diff -u - <(head -4 history.txt) <<'TEXT'
February 2004	64.50 USD	openable
January 2004	90.00 USD	openable
December 2003	90.00 USD	openable
November 2003	90.00 USD
TEXT
