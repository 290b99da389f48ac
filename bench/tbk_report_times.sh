#!/usr/bin/env bash
# Times tbk's reports as whole processes on the generated ledger (10 accounts, 65,535 operations,
# about 8 MB) side by side with `cat FILE > /dev/null`, in turns so that both see the same machine.
# Usage: bench/tbk_report_times.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR [ROUNDS]}
rounds=${2:-40}
work=$(mktemp -d "$PWD/tbk-report-XXXXXX")
trap 'rm -rf "$work"' EXIT
ledger=$work/large.tbk
"$build/bench/tb_make_large_ledger" "$ledger" 2026-12-16 12
tbk=("$build/src/app/tbk" --root "$work/root" --now 2026-12-16T12:00)
declare -A total=()
names=(cat balance totals recap)
run() {
    case $1 in
    cat) cat "$ledger" >/dev/null ;;
    balance) "${tbk[@]}" balance "$ledger" >/dev/null ;;
    totals) "${tbk[@]}" totals "$ledger" >/dev/null ;;
    recap) "${tbk[@]}" recap "$ledger" --from 2026-01-01 --to 2026-12-31 >/dev/null ;;
    esac
}
for name in "${names[@]}"; do run "$name"; total[$name]=0; done # warm the cache
for ((round = 0; round < rounds; round++)); do
    for name in "${names[@]}"; do
        # EPOCHREALTIME is read without starting a process, so only the run itself is timed.
        start=${EPOCHREALTIME/./}
        run "$name"
        total[$name]=$((total[$name] + ${EPOCHREALTIME/./} - start))
    done
done
for name in "${names[@]}"; do
    awk -v n="$name" -v t="${total[$name]}" -v c="${total[cat]}" -v r="$rounds" \
        'BEGIN { printf "%-8s %6.2f ms  %4.2f x cat\n", n, t / r / 1e3, t / c }'
done
