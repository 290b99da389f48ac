#!/usr/bin/env bash
# Times `tbk export` as a whole process on the generated ledger (10 accounts, 65,535 operations)
# with a history of 12 months: each format, into an empty folder and over the previous files.
# Usage: bench/tbk_export_times.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR [ROUNDS]}
rounds=${2:-5}
work=$(mktemp -d "$PWD/tbk-export-XXXXXX")
trap 'rm -rf "$work"' EXIT
"$build/bench/tb_make_large_ledger" "$work/pristine.tbk" 2026-12-16 12
TIMEFORMAT=%R
for format in csv qif ofx; do
    for start in empty replacing; do
        times=()
        rm -rf "$work/out"
        for ((round = 0; round < rounds; round++)); do
            cp "$work/pristine.tbk" "$work/large.tbk"
            [[ $start == empty ]] && rm -rf "$work/out"
            seconds=$({ time "$build/src/app/tbk" export "$work/large.tbk" --format "$format" \
                --to "$work/out" --root "$work/root" --now 2026-12-16T12:00 >/dev/null; } 2>&1)
            times+=("$seconds")
        done
        echo "$format, $start: ${times[*]} s (files: $(ls "$work/out" | wc -l))"
    done
done
