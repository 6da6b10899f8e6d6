#!/bin/bash
# The program under faults: the X server dies under it; its resource file is malformed, empty,
# a directory or unreadable; its debug log cannot be created. Runs on a private display
# (tests/with-display.sh). Usage: faults.sh HELLOPI WITHOUT_FORM
set -u
source "$(dirname "$0")/../../scripts/x11.sh"
HELLOPI=$1
NOFORM=$2
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../checks.sh"
APP="$work/hellopi"
cp "$HELLOPI" "$APP"
chmod 755 "$APP"

# run_and_close NAME [COMMAND-PREFIX...]: the program opens its window and closes with 0, and
# prints nothing but the toolkit's own warnings.
run_and_close() {
  local name=$1
  shift
  ( cd "$work" && exec "$@" ${HELLOPI_RUNNER:-} "$APP" ${PROGRAM_ARGS:-} >"$work/stdout" 2>"$work/stderr" ) &
  local pid=$!
  local win
  win=$(wait_window "$pid" Form1 30)
  check "$name: the window opens" $?
  [ -n "$win" ] && wmctrl -i -c "$win"
  wait_exit "$pid"
  check "$name: closes with status 0" "$([ "$EXIT_STATUS" = 0 ]; echo $?)" "(status $EXIT_STATUS)"
  ! grep -v -E 'Gtk-WARNING|\.gtkrc:[0-9]+: |^$' "$work/stdout" "$work/stderr" >/dev/null
  check "$name: nothing but the toolkit's warnings" $? "($(cat "$work/stdout" "$work/stderr"))"
}

printf 'style "broken" {\n  bg[NORMAL] = \n widget_class' >"$work/hellopi.gtkrc"
run_and_close "malformed hellopi.gtkrc"
: >"$work/hellopi.gtkrc"
run_and_close "empty hellopi.gtkrc"
rm "$work/hellopi.gtkrc"
mkdir "$work/hellopi.gtkrc"
run_and_close "hellopi.gtkrc a directory"
rmdir "$work/hellopi.gtkrc"
echo 'style "x" { bg[NORMAL] = "#ff0000" } widget "*" style "x"' >"$work/hellopi.gtkrc"
chmod 000 "$work/hellopi.gtkrc"
run_and_close "unreadable hellopi.gtkrc" setpriv --reuid=nobody --regid=nogroup --clear-groups
rm -f "$work/hellopi.gtkrc"

# A debug log that cannot be created: the program runs, its lines go to standard output.
PROGRAM_ARGS=--debug-log=/nonexistent/dir/log.txt run_and_close "unwritable --debug-log="
cp "$NOFORM" "$APP"
( cd "$work" && exec ${HELLOPI_RUNNER:-} "$APP" --debug-log=/nonexistent/dir/log.txt >"$work/stdout" 2>&1 ) &
pid=$!
box=$(dialog_of "$pid" 10) || box=""
check "unwritable --debug-log=: the program still runs and reports" "$([ -n "$box" ]; echo $?)"
focus_window "$box" && xdotool key Return
wait_exit "$pid"
grep -q "EResNotFound" "$work/stdout"
check "... its log lines go to standard output" $?
cp "$HELLOPI" "$APP"

# The X server dies under the running program: it ends by itself, soon, with a failure status.
outer=$DISPLAY
start_x11
( exec ${HELLOPI_RUNNER:-} "$APP" >"$work/stdout" 2>&1 ) &
pid=$!
wait_window "$pid" Form1 30 >/dev/null
kill -9 "$XVFB_PID"
start=$(date +%s%N)
ended=1
for _ in $(seq 1 200); do
  kill -0 "$pid" 2>/dev/null || { ended=0; break; }
  sleep 0.01
done
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
status=0
[ "$ended" = 0 ] && { wait "$pid" || status=$?; }
[ "$ended" != 0 ] && kill -9 "$pid"
check "X server killed: the program ends within 2 s (${elapsed} ms)" "$ended"
check "... with a failure status, not a signal (status $status)" "$([ "$status" -ge 1 ] && [ "$status" -lt 128 ]; echo $?)"
kill "$OPENBOX_PID" 2>/dev/null
wait "$OPENBOX_PID" "$XVFB_PID" 2>/dev/null
export DISPLAY=$outer

finish_checks
