#!/usr/bin/env bash
# The program in a real X window (Xvfb with a full-HD screen, no window manager) driven by real
# key presses from xdotool: an expense typed with the keyboard alone (Tab to each field, arrows in
# the lists, Space on the box, Enter on the OK button) is stored; Escape leaves the program
# running; the window opens at 200 %, Ctrl++ and Ctrl+- zoom it and the zoom is kept, Ctrl+0 goes
# back; closing the window ends the program, and tbk finds the expense in the ledger. Started
# again with QT_SCALE_FACTOR, the window takes that scale and keeps no zoom.
#
# Usage: run_keyboard_expense.sh TALLYBOOK TBK SEND_CLOSE FIRST_START_SCRIPT
set -euo pipefail
readonly tallybook=$1 tbk=$2 send_close=$3 first_start=$4
readonly now=2004-03-05T10:00
readonly ledger="My Documents/Tallybook/TallyBase.tbk"
work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    for log in first-start.log program.log xvfb.log; do
        if [ -s "$log" ]; then echo "--- $log" >&2; tail -20 "$log" >&2; fi
    done
    exit 1
}

# Waits up to 5 s for a condition given as a command.
wait_for() {
    for _ in $(seq 50); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

# A ledger with one account, made by the program's own first start played headless.
"$tallybook" --replay "$first_start" --root . --now "$now" >first-start.log 2>&1 ||
    fail "the first start did not play"

# A display of its own: Xvfb writes the number it took.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>display 2>xvfb.log &
xvfb_pid=$!
wait_for test -s display || fail "Xvfb did not start"
export DISPLAY=":$(head -1 display)"
unset QT_SCALE_FACTOR
export QT_QPA_PLATFORM=xcb

"$tallybook" --root . --now "$now" >program.log 2>&1 &
program_pid=$!
window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tallybook$' | head -1) || true
[ -n "$window" ] || fail "the program's window did not show"
xdotool windowfocus --sync "$window"
sleep 0.5

geometry() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
keys() { xdotool key --delay 40 "$@"; }
running() { kill -0 "$program_pid" 2>/dev/null; }

[ "$(geometry)" = 480x562 ] || fail "the window opens at $(geometry), not at 200 % (480x562)"

# The amount field has the keyboard when the main screen opens.
keys 1 2 period 5 0
# Back over the memo, the date and the account to the type list; Down picks its first type.
keys shift+Tab shift+Tab shift+Tab shift+Tab Down
# Account, date, memo, amount, currency, mode, repetition, then the reconciled box is ticked.
keys Tab Tab Tab Tab Tab Tab Tab Tab space
# The Repeat button, then the OK button, pressed with Enter.
keys Tab Tab Return
sleep 0.5

keys Escape
sleep 0.5
running || fail "Escape ended the program"

keys ctrl+plus
wait_for test "$(geometry)" = 600x703 || fail "Ctrl++ left the window at $(geometry)"
grep -q '^Zoom=250$' registry || fail "the zoom of 250 % is not kept in the registry file"
keys ctrl+minus ctrl+minus
wait_for test "$(geometry)" = 420x492 || fail "Ctrl+- twice left the window at $(geometry)"
grep -q '^Zoom=175$' registry || fail "the zoom of 175 % is not kept in the registry file"
keys ctrl+0
wait_for test "$(geometry)" = 480x562 || fail "Ctrl+0 left the window at $(geometry)"
if grep -q '^Zoom=' registry; then fail "Ctrl+0 left a zoom in the registry file"; fi

# The window's close button ends the program; it writes the ledger back as it ends.
"$send_close" "$window"
wait_for bash -c "! kill -0 $program_pid 2>/dev/null" || fail "closing the window did not end it"
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# QT_SCALE_FACTOR, when set, is the scale: the window opens at 100 % of it, and a zoom chosen then
# is not kept.
QT_SCALE_FACTOR=1.5 "$tallybook" --root . --now "$now" >program.log 2>&1 &
program_pid=$!
window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tallybook$' | head -1) || true
[ -n "$window" ] || fail "the program's window did not show again"
xdotool windowfocus --sync "$window"
sleep 0.5
case "$(geometry)" in
360x42[12]) ;;
*) fail "with QT_SCALE_FACTOR=1.5 the window opens at $(geometry), not at 360x422" ;;
esac
keys ctrl+plus
sleep 0.3
if grep -q '^Zoom=' registry; then fail "a zoom is kept while QT_SCALE_FACTOR is set"; fi
"$send_close" "$window"
wait_for bash -c "! kill -0 $program_pid 2>/dev/null" || fail "closing the window did not end it"
program_pid=""

"$tbk" check "$ledger" --root . >/dev/null || fail "tbk check refuses the ledger"
balance=$("$tbk" balance "$ledger" --root . --now "$now")
echo "$balance"
grep -q "^Keyboard	-12.50 " <<<"$balance" || fail "the expense of 12.50 is not in the balance"
