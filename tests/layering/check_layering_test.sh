#!/usr/bin/env bash
# Shows that check_layering.sh refuses includes that cross the layering and accepts those that
# keep it, each case on a tiny source tree of one file; then the allow-list's two behaviours.
#
# Usage: check_layering_test.sh CHECK_SCRIPT
set -euo pipefail

readonly check=${1:?usage: $0 CHECK_SCRIPT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# file under src/ | include line | expected result
readonly CASES='
platform/Clock.cpp          | #include "platform/Clock.h"        | kept
platform/Clock.cpp          | #include "ledger/Amounts.h"        | refused
platform/Clock.cpp          | #include <QString>                 | refused
platform/qt/QtSurface.cpp   | #include "resources/Bitmaps.h"     | refused
platform/qt/QtSurface.cpp   | #include <QPainter>                | kept
strings/StringTable.cpp     | #include "platform/Surface.h"       | kept
strings/StringTable.cpp     | #include "ledger/Amounts.h"        | refused
storage/CDataFile.cpp       | #include "strings/StringTable.h"   | refused
ledger/Balances.cpp         | #include "storage/CDataFile.h"     | kept
ledger/Balances.cpp         | #include "strings/StringTable.h"   | kept
ledger/Balances.cpp         | #include "resources/Bitmaps.h"     | refused
ledger/Balances.cpp         | #include "entry/CMainDlg.h"        | refused
ledger/Balances.cpp         | #include "app/tbk/TbkTool.h"       | refused
resources/Menu142.cpp       | #include "ledger/Amounts.h"        | refused
resources/Menu142.cpp       | #include "storage/CDataFile.h"     | refused
resources/Menu142.cpp       | #include "entry/CMainDlg.h"        | refused
entry/CMainDlg.cpp          | #include "resources/Bitmaps.h"     | kept
entry/CMainDlg.cpp          | #include "review/CHistoryDlg.h"    | refused
entry/CMainDlg.cpp          | #include "storage/CDataFile.h"     | refused
entry/CMainDlg.cpp          | #include <QWidget>                 | refused
entry/CMainDlg.cpp          | #include "options/CSecurityDlg.h"  | refused
entry/CMainDlg.cpp          | #include "frame/ScreenCommands.h"  | kept
options/CSecurityDlg.cpp    | #include "frame/EnsureUnlocked.h"  | kept
options/CSecurityDlg.cpp    | #include "entry/CMainDlg.h"        | refused
options/CSecurityDlg.cpp    | #include "review/CHistoryDlg.h"    | refused
review/CHistoryDlg.cpp      | #include "options/CSecurityDlg.h"  | refused
review/CHistoryDlg.cpp      |   #  include "export/ExportRun.h"  | refused
review/CEditListDlg.cpp     | #include "entry/CModifyOpDlg.h"    | kept
review/CHistoryDlg.cpp      | #include "ledger/Balances.h"       | kept
export/CExportDlg.cpp       | #include "import/Reader.h"         | refused
import/CImportDlg.cpp       | #include "irsync/Channel.h"        | refused
irsync/CSyncDlg.cpp         | #include "export/QifWriter.h"       | refused
app/tbk/TbkTool.cpp         | #include "storage/CDataFile.h"     | kept
app/tallybook_main.cpp      | #include "storage/CDataFile.h"     | refused
app/tallybook_main.cpp      | #include <QApplication>            | kept
'

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A tree of one file holding one include line.
make_tree() { # DIR FILE LINE
    rm -rf "$1"
    mkdir -p "$1/$(dirname "$2")"
    printf '// a file\n%s\n' "$3" >"$1/$2"
}

trim() {
    sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' <<<"$1"
}

while IFS='|' read -r file line expected; do
    file=$(trim "$file") expected=$(trim "$expected")
    [[ -z $file || $file == '#'* ]] && continue
    line=${line# } line=${line%"${line##*[![:space:]]}"}
    make_tree "$work/src" "$file" "$line"
    if output=$("$check" "$work/src" 2>&1); then result=kept; else result=refused; fi
    [[ $result == "$expected" ]] || fail "$file with '$line' was $result, not $expected: $output"
    if [[ $result == refused && $output != *"$file:2: includes "* ]]; then
        fail "$file with '$line': the report names no file and line: $output"
    fi
done <<<"$CASES"

# A listed exception passes; a listed exception that no longer happens fails.
make_tree "$work/src" ledger/Balances.cpp '#include "entry/CMainDlg.h"'
printf '# waiting for the lead\nledger/Balances.cpp entry/CMainDlg.h\n' >"$work/allowed.txt"
"$check" "$work/src" "$work/allowed.txt" >/dev/null || fail "a listed exception was refused"
make_tree "$work/src" ledger/Balances.cpp '#include "ledger/Balances.h"'
if output=$("$check" "$work/src" "$work/allowed.txt" 2>&1); then
    fail "an exception that no longer happens was accepted"
elif [[ $output != *"no longer happens"* ]]; then
    fail "the stale exception is not named: $output"
fi

if ((failures > 0)); then
    echo "$failures case(s) failed"
    exit 1
fi
echo "check_layering.sh refuses every crossing include in the table and keeps the rest"
