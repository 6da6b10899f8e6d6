#!/bin/bash
# The program with descriptions that read but hold what the stored one does not, and under
# start-up conditions a person can make: closed standard descriptors, a debug log that is a FIFO
# nobody reads. It must give a window or a report, never a crash or a silent hang. Runs on a
# private display (tests/with-display.sh), each case with its own program and folder.
# Usage: hostile.sh HELLOPI WITHOUT_FORM UNSET_FIELD STAY_ON_TOP SINGLE_BORDER
set -u
here=$(dirname "$0")
source "$here/../cases.sh"
HELLOPI=$1 NOFORM=$2 UNSETFIELD=$3 STAYONTOP=$4 SINGLE=$5

# program VARIANT: a copy of VARIANT named hellopi in the case's folder, as the program it names
# its files after.
program() { cp "$1" "$CASE_DIR/hellopi" && echo "$CASE_DIR/hellopi"; }

# click_from_outside WIN: back to the window and onto the button from a place beside the
# controls, as a hand would; then prints the report box.
click_from_outside() {
  focus_window "$1"
  # shellcheck disable=SC2046  # X and Y
  timeout 10 xdotool mousemove --window "$1" $(beside_controls "$1")
  click_control "$1" Button1
  dialog_of "$(pid_of "$1")" 20
}

# --- a field the description never fills: the click is reported, the loop goes on ------------
case_unset_field_reported_and_the_loop_goes_on() {
  local win pid box round
  win=$(start_program "$(program "$UNSETFIELD")")
  check "unset field: the window opens" $?
  pid=$(pid_of "$win")
  for round in 1 2; do
    box=$(click_from_outside "$win")
    check "unset field: click $round is reported in a box" $?
    answer_box "$box" Return
    wait_gone "$box"
    check "... OK closes the box" $?
    ! has_ended "$pid"
    check "... and the program goes on" $?
  done
  grep -q "Field Edit1 holds no component" "$CASE_DIR/stdout"
  check "... the log names the field" $? "($(cat "$CASE_DIR/stdout"))"
  expect_eq "unset field: closes with status 0" "$(close_program "$win")" 0
}

# Refusing the report ends the program with status 0, no failure status: the Cancel button (its
# mnemonic), Escape, or the window manager's close.
case_unset_field_report_refused() {
  local win pid answer
  for answer in alt+c Escape close; do
    win=$(start_program "$(program "$UNSETFIELD")")
    pid=$(pid_of "$win")
    answer_box "$(click_from_outside "$win")" "$answer"
    expect_eq "unset field: the report answered with $answer ends with status 0" \
      "$(wait_exit "$pid")" 0
  done
}

# --- closed standard descriptors: the X connection never takes their numbers ------------------
case_standard_output_closed() {
  local pid box
  pid=$(RUN_CLOSED=1 launch "$(program "$NOFORM")")
  box=$(dialog_of "$pid" 20)
  check "standard output closed, a failing start: the report box opens" $?
  answer_box "$box" Return
  expect_eq "... and OK ends with status 217" "$(wait_exit "$pid")" 217
}

case_descriptors_closed_with_a_malformed_resource_file() {
  local win closed
  # The style file of the program's toolkit: a GTK resource file, or a style sheet.
  if [ "${HELLOPI_TOOLKIT:-gtk2}" = gtk3 ]; then
    printf 'entry {\n  background-color: \n }} button' >"$CASE_DIR/hellopi.css"
  else
    printf 'style "broken" {\n  bg[NORMAL] = \n widget_class' >"$CASE_DIR/hellopi.gtkrc"
  fi
  for closed in 2 "0 1 2"; do
    win=$(RUN_CLOSED=$closed start_program "$(program "$HELLOPI")")
    check "malformed hellopi.gtkrc, descriptors $closed closed: the window opens" $?
    expect_eq "... closes with status 0" "$(close_program "$win")" 0
  done
}

# --- a debug log that is a FIFO nobody reads: start-up does not wait for a reader -------------
case_debug_log_a_fifo_nobody_reads() {
  local win
  mkfifo "$CASE_DIR/fifo"
  win=$(start_program "$(program "$HELLOPI")" --debug-log="$CASE_DIR/fifo")
  check "a FIFO without a reader as the debug log: the window opens" $?
  expect_eq "... closes with status 0" "$(close_program "$win")" 0
}

# --- another form style: the form is the main form, shown, and kept above --------------------
case_stay_on_top() {
  local win state
  win=$(start_program "$(program "$STAYONTOP")")
  check "fsStayOnTop: the window opens" $?
  state=$(timeout 10 xprop -id "$win" _NET_WM_STATE 2>/dev/null)
  echo "$state" | grep -q _NET_WM_STATE_ABOVE
  check "... and is kept above other windows" $? "($state)"
  expect_eq "... closes with status 0" "$(close_program "$win")" 0
}

# --- a border style the user cannot resize: the stored size, fixed ----------------------------
# size_is WIN SIZE: whether the window's client size is SIZE, which it prints.
size_is() { local size; size=$(window_size "$1"); echo "$size"; [ "$size" = "$2" ]; }
case_single_border() {
  local win hints
  win=$(start_program "$(program "$SINGLE")")
  check "bsSingle: the window opens" $?
  expect_eq "... at its stored size" "$(poll 5 size_is "$win" 320x240 | tail -n 1)" 320x240
  hints=$(timeout 10 xprop -id "$win" WM_NORMAL_HINTS 2>/dev/null)
  echo "$hints" | grep -q "minimum size: 320 by 240" && echo "$hints" | grep -q "maximum size: 320 by 240"
  check "... which the user cannot change" $? "($hints)"
  expect_eq "... closes with status 0" "$(close_program "$win")" 0
}

run_cases
