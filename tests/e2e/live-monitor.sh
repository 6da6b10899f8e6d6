#!/bin/bash
# The example board program following its form text while it runs (CLASSLIB_LIVE_FORMS=1),
# driven and read from outside as a person with a screen reader would (through AT-SPI): a save
# keeps what its user did (the log kept, its lines, the last readings, the unit, the interval),
# a save that lands while the program asks a question waits for the answer, and a save with a
# fault shows it whole, beside the controls and not over them, until a good save.
# Usage: live-monitor.sh MONITOR_LIVE TEXT PRISTINE-TEXT
#   TEXT is the form text the program was built from, which the test saves (a copy in the build
#   tree); PRISTINE-TEXT is the example's own, which it starts from.
set -u
here=$(dirname "$0")
source "$here/../cases.sh"
MONITOR=$1 TEXT=$2 PRISTINE=$3
READ_APP=monitor SHOTS_NAME=live-monitor
source "$here/screen-reader.sh"
shots=${HELLOPI_SCREENSHOTS:-$CASES_TOP}
SHOTS=$shots

# save SED-SCRIPT: saves the pristine text changed by SED-SCRIPT, as editors do: a new file
# renamed over the old one.
save() {
  sed -e "$1" "$PRISTINE" >"$TEXT.new" && mv "$TEXT.new" "$TEXT"
}
# start: the case's monitor, reading the case's temperature file, following its text.
start() {
  cp "$PRISTINE" "$TEXT"
  echo 52000 >"$CASE_DIR/temp"
  # Under the name the screen reader knows it by.
  cp "$MONITOR" "$CASE_DIR/monitor"
  RUN_ENV="GTK_MODULES=gail:atk-bridge MONITOR_TEMPERATURE_FILE=$CASE_DIR/temp CLASSLIB_LIVE_FORMS=1" \
    RUN_AS="env -u NO_AT_BRIDGE" RUN_WINDOW=Monitor start_program "$CASE_DIR/monitor"
}
titled() { [ "$(timeout 10 xdotool getwindowname "$1" 2>/dev/null)" = "$2" ]; }
read_again() { grep -c "TMonitorForm read again from $TEXT" "$CASE_DIR/stderr"; }
# log_holds LINES: whether the log holds at least LINES lines.
log_holds() { [ "$(shown '^text: ' | awk -F' [|] ' '{ print NF }')" -ge "$1" ]; }

case_a_save_keeps_what_the_user_did() {
  local win
  win=$(start) || { check "the window opens" 1 "$(cat "$CASE_DIR/stderr")"; return; }
  click "check box: Keep a log, checked: False"
  shows "check box: Keep a log, checked: True"
  check "the user keeps a log" $?
  click "radio button: Fahrenheit, checked: False"
  shows "radio button: Fahrenheit, checked: True"
  check "... in degrees Fahrenheit" $?
  poll 20 log_holds 3
  check "... and the log has readings" $? "$(shown '^text: ')"
  local log list
  log=$(shown '^text: ' | sed 's/^text: //; s/ [|] .*//')
  list=$(shown '^list: ' | sed 's/^list: //; s/ [|] .*//')
  screenshot before
  save 's/Caption = "Monitor"/Caption = "Board"/; s/Caption = "Keep a \&log"/Caption = "Keep a \&record"/'
  poll 10 titled "$win" Board
  check "a saved caption is the title of the same window" $? "$(cat "$CASE_DIR/stderr")"
  shows "check box: Keep a record, checked: True"
  check "the box takes its new caption and stays checked" $? "$(read_controls)"
  shows "radio button: Fahrenheit, checked: True"
  check "the unit the user chose stays" $? "$(shown '^radio')"
  shown '^text: ' | grep -qF "text: $log"
  check "the log keeps its lines" $? "$(shown '^text: ')"
  shown '^list: ' | grep -qF "$list"
  check "the last readings stay" $? "$(shown '^list: ') against $list"
  poll 10 shown '^label: [0-9.]+ °F$' >/dev/null
  check "the program goes on reading in the unit chosen" $? "$(shown '^label: ')"
  screenshot after
  expect_eq "the program said it read its form again" "$(read_again)" 1
  expect_eq "closing the window ends it with 0" "$(close_program "$win")" 0
}

# with_wipe: saves the pristine text with one more button, Wipe, which clears as Clear does.
with_wipe() {
  awk '/^    TGroupBox Units \{$/ {
    print "    TButton Wipe {\n      Left = 364\n      Top = 36\n      Width = 96\n      Height = 20"
    print "      Caption = \"&Wipe\"\n      OnClick = ClearClick\n    }" } { print }' "$PRISTINE" >"$TEXT.new" &&
    mv "$TEXT.new" "$TEXT"
}

case_a_save_waits_for_the_question_a_handler_asks() {
  local win
  win=$(start) || { check "the window opens" 1 "$(cat "$CASE_DIR/stderr")"; return; }
  with_wipe
  shows "push button: Wipe"
  check "a save adds a button" $? "$(cat "$CASE_DIR/stderr")"
  click "push button: Wipe"
  shows "dialog: Question: Clear the log and the last readings?"
  check "its handler asks" $? "$(read_controls)"
  # The button whose handler asks goes with this save.
  save 's/Caption = "Monitor"/Caption = "Board"/'
  # Two seconds of nothing: the live forms read a save at once.
  ! poll 2 titled "$win" Board
  check "the save waits while the question is open" $? "$(cat "$CASE_DIR/stderr")"
  key Escape
  poll 5 no_dialog
  check "Escape answers it" $?
  poll 10 titled "$win" Board
  check "... and the save is read then" $? "$(cat "$CASE_DIR/stderr")"
  ! now_shows "push button: Wipe"
  check "... without the button that asked" $? "$(read_controls)"
  expect_eq "the program said it read its form twice" "$(read_again)" 2
  click "push button: Clear"
  shows "dialog: Question: Clear the log and the last readings?"
  check "the other button still asks" $?
  key Escape
  poll 5 no_dialog
  expect_eq "closing the window ends it with 0" "$(close_program "$win")" 0
}

case_a_faulty_save_shows_beside_the_controls() {
  local win size clear
  win=$(start) || { check "the window opens" 1 "$(cat "$CASE_DIR/stderr")"; return; }
  shows_like '^label: [0-9.]+ °C$'
  size=$(window_size "$win")
  clear=$(read_controls where "push button: Clear")
  save 's/Interval = 1000/Intervl = 1000/'
  local fault="TMonitorForm.txt:95:5: Unknown property: \"Intervl\" in class TTimer (did you mean \"Interval\"?)"
  poll 10 grep -qF "$TEXT:${fault#TMonitorForm.txt:}" "$CASE_DIR/stderr"
  check "a save with a fault is told at its line" $? "$(cat "$CASE_DIR/stderr")"
  shows "label: $fault"
  check "... and shown whole in the window" $? "$(shown '^label: ')"
  screenshot fault
  [ "$(window_size "$win")" != "$size" ]
  check "... which grows by it" $? "$(window_size "$win") against $size"
  expect_eq "... leaving the controls where they were" "$(read_controls where "push button: Clear")" "$clear"
  local i
  for i in 1 2 3; do
    save "s/Interval = 1000/Intervl$i = 1000/"
    shows_like "^label: TMonitorForm.txt:95:5: Unknown property: \"Intervl$i\""
  done
  check "the next faults take the same place" $? "$(shown '^label: ')"
  expect_eq "... one notice at a time" "$(read_controls | grep -c '^label: TMonitorForm.txt')" 1
  # A component renamed: the field it filled is empty, told at the renamed record.
  local line
  line=$(grep -n "TCheckBox KeepLog {" "$PRISTINE" | cut -d: -f1)
  save 's/TCheckBox KeepLog {/TCheckBox KeepRecord {/'
  poll 10 grep -qF "$TEXT:$line:5: No component of the text fills the field \"KeepLog\" of TMonitorForm: \"KeepRecord\" was named \"KeepLog\" before this save" "$CASE_DIR/stderr"
  check "a renamed component is told at its record" $? "$(tail -3 "$CASE_DIR/stderr")"
  save 's/Caption = "Monitor"/Caption = "Board"/'
  poll 10 titled "$win" Board
  check "a good save reads" $? "$(cat "$CASE_DIR/stderr")"
  ! shown '^label: TMonitorForm.txt' >/dev/null
  check "... and takes the notice away" $? "$(shown '^label: ')"
  poll 10 eval '[ "$(window_size "$win")" = "$size" ]'
  check "... and the room it took" $? "$(window_size "$win") against $size"
  expect_eq "closing the window ends it with 0" "$(close_program "$win")" 0
}

run_cases
