#!/bin/bash
# The program under faults: the X server dies under it; its resource file is malformed, empty,
# a directory or unreadable; its debug log cannot be created. Runs on a private display
# (tests/with-display.sh), each case with its own program and folder.
# Usage: faults.sh HELLOPI WITHOUT_FORM
set -u
here=$(dirname "$0")
source "$here/../cases.sh"
HELLOPI=$1 NOFORM=$2
# The style file of the program's toolkit (HELLOPI_TOOLKIT: gtk2, the default, or gtk3): a GTK
# resource file or a style sheet, broken and whole.
STYLE=hellopi.gtkrc
BROKEN='style "broken" {\n  bg[NORMAL] = \n widget_class'
WHOLE='style "x" { bg[NORMAL] = "#ff0000" } widget "*" style "x"'
if [ "${HELLOPI_TOOLKIT:-gtk2}" = gtk3 ]; then
  STYLE=hellopi.css
  BROKEN='entry {\n  background-color: \n }} button'
  WHOLE='* { background-color: #ff0000; }'
fi

# program VARIANT: a copy of VARIANT named hellopi in the case's folder, readable by everyone.
# The copy is renamed into place: the one before may still be executing (a process that has
# just ended, on a loaded machine), and a file being executed cannot be written over.
program() {
  cp "$1" "$CASE_DIR/hellopi.new" && chmod 755 "$CASE_DIR/hellopi.new" &&
    mv -f "$CASE_DIR/hellopi.new" "$CASE_DIR/hellopi" && echo "$CASE_DIR/hellopi"
}

# opens_closes_quietly NAME [ARGS...]: the program opens its window and closes with 0, and
# prints nothing but the toolkit's own warnings.
opens_closes_quietly() {
  local name=$1 win
  shift
  win=$(start_program "$(program "$HELLOPI")" "$@")
  check "$name: the window opens" $?
  expect_eq "$name: closes with status 0" "$(close_program "$win")" 0
  ! grep -v -E 'Gtk-WARNING|\.gtkrc:[0-9]+: |\.css:[0-9]+:[0-9]+: |^$' "$CASE_DIR/stdout" \
    "$CASE_DIR/stderr" >/dev/null
  check "$name: nothing but the toolkit's warnings" $? \
    "($(cat "$CASE_DIR/stdout" "$CASE_DIR/stderr"))"
}

case_resource_file_malformed() {
  printf "$BROKEN" >"$CASE_DIR/$STYLE"
  opens_closes_quietly "malformed $STYLE"
}
case_resource_file_empty() {
  : >"$CASE_DIR/$STYLE"
  opens_closes_quietly "empty $STYLE"
}
case_resource_file_a_directory() {
  mkdir "$CASE_DIR/$STYLE"
  opens_closes_quietly "$STYLE a directory"
}
case_resource_file_unreadable() {
  echo "$WHOLE" >"$CASE_DIR/$STYLE"
  chmod 000 "$CASE_DIR/$STYLE"
  chmod 777 "$CASE_DIR"  # the other user writes its output here
  RUN_AS="setpriv --reuid=nobody --regid=nogroup --clear-groups" \
    opens_closes_quietly "unreadable $STYLE"
}

# A debug log that cannot be created: the program runs, its lines go to standard output.
case_debug_log_cannot_be_created() {
  opens_closes_quietly "unwritable --debug-log=" --debug-log=/nonexistent/dir/log.txt
  local pid box
  pid=$(launch "$(program "$NOFORM")" --debug-log=/nonexistent/dir/log.txt)
  box=$(dialog_of "$pid" 10)
  check "unwritable --debug-log=: the program still runs and reports" $?
  answer_box "$box" Return
  wait_exit "$pid" >/dev/null
  grep -q "EResNotFound" "$CASE_DIR/stdout"
  check "... its log lines go to standard output" $?
}

# The X server dies under the running program: it ends by itself, soon, with a failure status.
case_x_server_killed() {
  local win pid status start elapsed ended=0
  local outer=$DISPLAY outer_server=${XVFB_PID:-} outer_manager=${OPENBOX_PID:-}
  start_x11
  win=$(start_program "$(program "$HELLOPI")")
  pid=$(pid_of "$win")
  kill -9 "$XVFB_PID"
  start=$(date +%s%N)
  poll 2 has_ended "$pid" || ended=1
  elapsed=$((($(date +%s%N) - start) / 1000000))
  status=$(wait_exit "$pid" 1)
  check "X server killed: the program ends within 2 s (${elapsed} ms)" "$ended"
  check "... with a failure status, not a signal (status $status)" \
    "$([ "$status" != hung ] && [ "$status" -ge 1 ] && [ "$status" -lt 128 ]; echo $?)"
  kill "$OPENBOX_PID" 2>/dev/null
  wait "$OPENBOX_PID" "$XVFB_PID" 2>/dev/null
  export DISPLAY=$outer XVFB_PID=$outer_server OPENBOX_PID=$outer_manager
}

run_cases
