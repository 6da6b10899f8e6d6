#!/bin/bash
# The program with descriptions that read but hold what the stored one does not, and under
# start-up conditions a person can make: closed standard descriptors, a debug log that is a FIFO
# nobody reads. It must give a window or a report, never a crash or a silent hang. Runs on a
# private display (tests/with-display.sh).
# Usage: hostile.sh HELLOPI WITHOUT_FORM UNSET_FIELD STAY_ON_TOP SINGLE_BORDER
set -u
here=$(dirname "$0")
source "$here/../../scripts/x11.sh"
source "$here/../checks.sh"
HELLOPI=$1 NOFORM=$2 UNSETFIELD=$3 STAYONTOP=$4 SINGLE=$5
work=$(mktemp -d)
chmod 755 "$work"
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
APP="$work/hellopi"

# start PROGRAM [REDIRECTIONS-AND-ARGS...]: runs a copy of PROGRAM named hellopi in $work; PID.
start() {
  cp "$1" "$APP"
  shift
  ( cd "$work" && eval "exec ${HELLOPI_RUNNER:-} \"\$APP\" $*" ) &
  PID=$!
}
# close_and_wait NAME WIN: closes WIN through the window manager; checks the status is 0.
close_and_wait() {
  [ -n "$2" ] && wmctrl -i -c "$2"
  wait_exit "$PID"
  expect_eq "$1: closes with status 0" "$EXIT_STATUS" 0
}

# --- a field the description never fills: the click is reported, the loop goes on ------------
start "$UNSETFIELD" '>"$work/stdout" 2>"$work/stderr"'
WIN=$(wait_window "$PID" Form1 20)
check "unset field: the window opens" $?
for round in 1 2; do
  # Back to the window once the box is gone, and in from outside the button, as a hand would.
  focus_window "$WIN"
  xdotool mousemove --window "$WIN" 200 200 mousemove --window "$WIN" 45 52 click 1
  BOX=$(dialog_of "$PID" 20)
  check "unset field: click $round is reported in a box" $?
  focus_window "$BOX" && xdotool key Return
  wait_gone "$BOX"
  check "... OK closes the box" $?
  kill -0 "$PID" 2>/dev/null
  check "... and the program goes on" $?
done
grep -q "Field Edit1 holds no component" "$work/stdout"
check "... the log names the field" $? "($(cat "$work/stdout"))"
close_and_wait "unset field" "$WIN"

# Refusing the report ends the program with the failure status: the Cancel button (its
# mnemonic), Escape, or the window manager's close.
for answer in alt+c Escape close; do
  start "$UNSETFIELD" '>/dev/null 2>&1'
  WIN=$(wait_window "$PID" Form1 20)
  focus_window "$WIN"
  xdotool mousemove --window "$WIN" 200 200 mousemove --window "$WIN" 45 52 click 1
  BOX=$(dialog_of "$PID" 20)
  answer_box "$BOX" "$answer"
  wait_exit "$PID"
  expect_eq "unset field: the report answered with $answer ends with status 217" "$EXIT_STATUS" 217
done

# --- closed standard descriptors: the X connection never takes their numbers ------------------
start "$NOFORM" '>&-'
BOX=$(dialog_of "$PID" 20)
check "standard output closed, a failing start: the report box opens" $?
focus_window "$BOX" && xdotool key Return
wait_exit "$PID"
expect_eq "... and OK ends with status 217" "$EXIT_STATUS" 217

printf 'style "broken" {\n  bg[NORMAL] = \n widget_class' >"$work/hellopi.gtkrc"
for closed in '2>&-' '<&- >&- 2>&-'; do
  start "$HELLOPI" "$closed"
  WIN=$(wait_window "$PID" Form1 20)
  check "malformed hellopi.gtkrc with $closed: the window opens" $?
  close_and_wait "... $closed" "$WIN"
done
rm "$work/hellopi.gtkrc"

# --- a debug log that is a FIFO nobody reads: start-up does not wait for a reader -------------
mkfifo "$work/fifo"
start "$HELLOPI" '--debug-log="$work/fifo" >"$work/stdout"'
WIN=$(wait_window "$PID" Form1 20)
check "a FIFO without a reader as the debug log: the window opens" $?
close_and_wait "... FIFO" "$WIN"

# --- another form style: the form is the main form, shown, and kept above --------------------
start "$STAYONTOP" '>/dev/null'
WIN=$(wait_window "$PID" Form1 20)
check "fsStayOnTop: the window opens" $?
state=$(xprop -id "$WIN" _NET_WM_STATE 2>/dev/null)
echo "$state" | grep -q _NET_WM_STATE_ABOVE
check "... and is kept above other windows" $? "($state)"
close_and_wait "fsStayOnTop" "$WIN"

# --- a border style the user cannot resize: the stored size, fixed ----------------------------
start "$SINGLE" '>/dev/null'
WIN=$(wait_window "$PID" Form1 20)
check "bsSingle: the window opens" $?
size=""
for _ in $(seq 1 250); do
  size=$(xwininfo -id "$WIN" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
  [ "$size" = 320x240 ] && break
  sleep 0.02
done
expect_eq "... at its stored size" "$size" 320x240
hints=$(xprop -id "$WIN" WM_NORMAL_HINTS 2>/dev/null)
echo "$hints" | grep -q "minimum size: 320 by 240" && echo "$hints" | grep -q "maximum size: 320 by 240"
check "... which the user cannot change" $? "($hints)"
close_and_wait "bsSingle" "$WIN"

finish_checks
