#!/bin/bash
# A running program that follows its form texts (CLASSLIB_LIVE_FORMS=1), driven from outside: a
# saved change of the text shows in the same window, the program's handlers still run and its
# state stays; a save with a fault keeps the window as it was, with the fault in it and at its
# line on standard error; the next good save recovers. Without the variable nothing follows the
# text. Runs on a private display (tests/with-display.sh).
# Usage: live-forms.sh TALLY_LIVE TEXT PRISTINE-TEXT
#   TEXT is the form text the program was built from, which the test saves (a copy in the build
#   tree); PRISTINE-TEXT is the example's own, which it starts from.
set -u
here=$(dirname "$0")
source "$here/../cases.sh"
source "$here/tally.sh"
PROGRAM=$1 TALLY_TEXT=$2 PRISTINE=$3
shots=${HELLOPI_SCREENSHOTS:-$CASES_TOP}
mkdir -p "$shots"

# save SED-SCRIPT: saves the pristine text changed by SED-SCRIPT, as editors do: a new file
# renamed over the old one.
save() {
  sed -e "$1" "$PRISTINE" >"$TALLY_TEXT.new" && mv "$TALLY_TEXT.new" "$TALLY_TEXT"
}
titled() { [ "$(timeout 10 xdotool getwindowname "$1" 2>/dev/null)" = "$2" ]; }

case_a_save_changes_the_running_window() {
  local win
  cp "$PRISTINE" "$TALLY_TEXT"
  win=$(RUN_ENV="CLASSLIB_LIVE_FORMS=1" RUN_WINDOW=Tally start_program "$PROGRAM")
  check "the program opens its window" $? "$(cat "$CASE_DIR/stderr")"
  [ -n "$win" ] || return
  wait_drawn "$win" "$shots/live-start.png"
  press "$win" AddTen
  expect_eq "the program counts before any save" "$(read_count "$win" 10)" 10

  save 's/Caption = "Tally"/Caption = "Counted"/; s/Caption = "+1"$/Caption = "one more"/'
  poll 10 titled "$win" Counted
  check "a saved caption is the title of the same window" $? "$(cat "$CASE_DIR/stderr")"
  wait_drawn "$win" "$shots/live-saved.png" "$shots/live-start.png"
  check "... and the window shows the text's new button caption ($shots/live-saved.png)" $?
  grep -q "TTallyForm read again from $TALLY_TEXT" "$CASE_DIR/stderr"
  check "... and the program says it read the form again" $? "$(cat "$CASE_DIR/stderr")"
  expect_eq "... and the field still shows the count, which the text left alone" \
    "$(read_count "$win" 10)" 10
  press "$win" AddOne
  expect_eq "the program's handler still runs on the new button, its count kept" "$(read_count "$win" 11)" 11

  save 's/Step = 10/Stp = 10/'
  poll 10 grep -q "^$TALLY_TEXT:36:5: Unknown property: \"Stp\" in class TStepButton (did you mean \"Step\"?)$" \
    "$CASE_DIR/stderr"
  check "a save with a fault is told at its line, with the program's own class" $? \
    "$(cat "$CASE_DIR/stderr")"
  wait_drawn "$win" "$shots/live-faulty.png" "$shots/live-saved.png"
  check "... and shown in the window ($shots/live-faulty.png)" $?
  titled "$win" Counted
  check "... which keeps the form of the last good save" $?
  press "$win" AddTen
  expect_eq "... and goes on working" "$(read_count "$win" 21)" 21

  save 's/Caption = "Tally"/Caption = "Again"/'
  poll 10 titled "$win" Again
  check "the next good save recovers" $? "$(cat "$CASE_DIR/stderr")"
  press "$win" Reset
  expect_eq "... with its handlers" "$(read_count "$win" 0)" 0
  expect_eq "closing the window ends the program with 0" "$(close_program "$win")" 0
}

case_without_the_variable_nothing_follows() {
  local win
  cp "$PRISTINE" "$TALLY_TEXT"
  win=$(RUN_WINDOW=Tally start_program "$PROGRAM")
  check "the program opens its window" $?
  [ -n "$win" ] || return
  save 's/Caption = "Tally"/Caption = "Unseen"/'
  # The live program reads a save within a second: three seconds leave it no excuse.
  ! poll 3 titled "$win" Unseen
  check "a save changes nothing" $?
  expect_eq "closing ends it with 0" "$(close_program "$win")" 0
  cp "$PRISTINE" "$TALLY_TEXT"
}

run_cases
