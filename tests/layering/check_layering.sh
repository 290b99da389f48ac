#!/usr/bin/env bash
# Fails when an #include under src/ crosses the layering: which folder may include which.
#
# Usage: check_layering.sh SRC_DIR [ALLOWED_FILE]
# Prints one line per violation and exits 1; exits 0 when every include keeps the rules.
set -euo pipefail

# Who may include what. Each row: the including folder (under src/), a rule and include prefixes.
# The most specific folder row applies to a file ("platform/qt/" before "platform/").
#   only   its "…" includes all start with one of the prefixes
#   never  none of its "…" includes starts with one of the prefixes
readonly FOLDER_RULES='
# including folder   rule    include prefixes
platform/            only    platform/                 # system services, the dialog model
platform/qt/         only    platform/                 # bitmaps come in through BitmapPainter
strings/             only    platform/ strings/        # the string table, just above platform
storage/             only    platform/ storage/        # the record file engine
ledger/              never   resources/ entry/ options/ review/ export/ import/ irsync/ app/ recap/
resources/           never   ledger/ entry/ options/ review/ export/ import/ irsync/
# The screens: no screen subsystem includes another one (shared parts move down).
entry/               never   options/ review/ export/ import/ irsync/ recap/
options/             never   entry/ review/ export/ import/ irsync/
review/              never   options/ export/ import/ irsync/   # opens the modify screen
export/              never   entry/ options/ review/ import/ irsync/
import/              never   entry/ options/ review/ export/ irsync/
irsync/              never   entry/ options/ review/ export/ import/
# The totals and the recap open the modify screen of entry/; nothing below opens them.
recap/               never   options/ review/ export/ import/ irsync/
'

# Includes reserved to some folders. Each row: an include prefix ("<Q" is every Qt header) and
# the only folders whose files may include it.
readonly RESERVED_INCLUDES='
# include prefix     only from
storage/             storage/ ledger/ app/tbk/     # the ledger talks to the engine; tbk dump reads records
<Q                   platform/qt/ app/             # Qt stays in its backend and the main()s
'

usage() {
    echo "usage: $0 SRC_DIR [ALLOWED_FILE]" >&2
    exit 2
}

[[ $# -ge 1 && $# -le 2 && -d $1 ]] || usage
readonly src_dir=${1%/}
readonly allowed_file=${2:-}
[[ -z $allowed_file || -f $allowed_file ]] || usage

# The rows of a table without comments and blank lines.
rows() {
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' <<<"$1"
}

folder_rule_folders=() folder_rule_kinds=() folder_rule_prefixes=()
while read -r folder kind prefixes; do
    folder_rule_folders+=("$folder") folder_rule_kinds+=("$kind") folder_rule_prefixes+=("$prefixes")
done < <(rows "$FOLDER_RULES")
reserved_prefixes=() reserved_owners=()
while read -r prefix owners; do
    reserved_prefixes+=("$prefix") reserved_owners+=("$owners")
done < <(rows "$RESERVED_INCLUDES")

starts_with_any() { # TEXT PREFIX…
    local text=$1 prefix
    shift
    for prefix in "$@"; do
        [[ $text == "$prefix"* ]] && return 0
    done
    return 1
}

# Appends to `why` the rules one include of one file breaks. Quoted includes come as the bare
# path, angle includes as <header>.
check_include() { # FILE INCLUDE
    local file=$1 include=$2 i best=-1 best_length=0
    why=()
    for i in "${!folder_rule_folders[@]}"; do
        local folder=${folder_rule_folders[i]}
        if [[ $file == "$folder"* && ${#folder} -gt $best_length ]]; then
            best=$i best_length=${#folder}
        fi
    done
    if ((best >= 0)) && [[ $include != '<'* ]]; then
        local kind=${folder_rule_kinds[best]} prefixes=${folder_rule_prefixes[best]}
        # shellcheck disable=SC2086 # the prefixes are words
        if [[ $kind == only ]] && ! starts_with_any "$include" $prefixes; then
            why+=("${folder_rule_folders[best]} includes only $prefixes")
        elif [[ $kind == never ]] && starts_with_any "$include" $prefixes; then
            why+=("${folder_rule_folders[best]} never includes ${include%%/*}/")
        fi
    fi
    for i in "${!reserved_prefixes[@]}"; do
        # shellcheck disable=SC2086
        if [[ $include == "${reserved_prefixes[i]}"* ]] &&
            ! starts_with_any "$file" ${reserved_owners[i]}; then
            why+=("only ${reserved_owners[i]} include ${reserved_prefixes[i]}…")
        fi
    done
}

# "file include" pairs the allow-list accepts for now.
declare -A allowed=()
if [[ -n $allowed_file ]]; then
    while read -r file include _; do
        allowed["$file $include"]=unused
    done < <(rows "$(cat "$allowed_file")")
fi

readonly include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*("([^"]*)"|(<[^>]*>))'
failures=0
while IFS=: read -r path line text; do
    [[ $text =~ $include_pattern ]] || continue
    file=${path#"$src_dir"/}
    include=${BASH_REMATCH[2]}${BASH_REMATCH[3]}
    check_include "$file" "$include"
    for reason in "${why[@]}"; do
        if [[ -n ${allowed["$file $include"]+set} ]]; then
            allowed["$file $include"]=used
            continue
        fi
        echo "$file:$line: includes $include, but $reason"
        failures=$((failures + 1))
    done
done < <(find "$src_dir" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) \
    -print0 | sort -z | xargs -0 -r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]')

# An exception that no longer happens must leave the allow-list.
for entry in "${!allowed[@]}"; do
    if [[ ${allowed[$entry]} == unused ]]; then
        echo "$allowed_file: '$entry' is allowed but no longer happens; remove it"
        failures=$((failures + 1))
    fi
done

if ((failures > 0)); then
    echo "$failures layering problem(s)"
    exit 1
fi
echo "layering kept: every include under $src_dir follows the rules"
