#!/bin/bash
# The example board program, monitor, driven from outside as a person would: it shows the
# temperature of the file it reads once a second as a number and a gauge, follows the file as
# it changes, switches the unit with its radio buttons, keeps a log when its check box says so,
# shows the last ten readings, reads less often when its track bar says so, asks before it
# clears, and shows a file it cannot read as such. What it shows is read as a screen reader
# reads it, through AT-SPI; clicks go where AT-SPI says the controls are, through the X server
# or, on the Wayland desktop (HELLOPI_DESKTOP=wayland), through the compositor.
# Usage: monitor.sh MONITOR
set -u
here=$(dirname "$0")
source "$here/../cases.sh"
MONITOR=$1
READ_APP=monitor SHOTS_NAME=monitor
source "$here/screen-reader.sh"

# start TEMPERATURE-FILE: the case's monitor, reading that file, with the accessibility bridge;
# prints its window.
start() {
  cp "$MONITOR" "$CASE_DIR/monitor"
  RUN_ENV="GTK_MODULES=gail:atk-bridge MONITOR_TEMPERATURE_FILE=$1" RUN_AS="env -u NO_AT_BRIDGE" \
    RUN_WINDOW=Monitor start_program "$CASE_DIR/monitor"
}
# list_is_not LINE: whether the list of the last readings is shown otherwise than in LINE.
list_is_not() { [ "$(shown '^list: ')" != "$1" ]; }
# items_are COUNT: whether the list of the last readings holds COUNT items.
items_are() {
  local items
  items=$(read_controls | sed -n 's/^list: \(.*\), selected: .*/\1/p')
  [ "$(awk -F' [|] ' '{ print NF }' <<<"$items")" = "$1" ]
}

case_shows_and_follows_the_temperature() {
  local win
  echo 52000 >"$CASE_DIR/temp"
  win=$(start "$CASE_DIR/temp")
  check "the window opens" $? "$(cat "$CASE_DIR/stderr")"
  [ -n "$win" ] || return
  shows "label: 52.0 °C"
  check "the label shows the file's temperature" $? "$(read_controls)"
  shows "progress bar: 52%"
  check "... and so does the gauge" $?
  shows "radio button: Celsius, checked: True" && shows "radio button: Fahrenheit, checked: False"
  check "in degrees Celsius, the unit checked" $?
  shows "group: Unit"
  check "the unit's buttons are in their group" $?
  screenshot before
  echo 61500 >"$CASE_DIR/temp"
  shows "label: 61.5 °C"
  check "a new temperature in the file shows within a second" $? "$(shown '^label')"
  click "radio button: Fahrenheit, checked: False"
  shows "label: 142.7 °F"
  check "Fahrenheit, clicked, shows it in degrees Fahrenheit" $? "$(shown '^label')"
  shows "radio button: Celsius, checked: False"
  check "... and unchecks Celsius" $?
  expect_eq "the log is empty while it is not kept" "$(shown '^text: ')" "text: "
  click "check box: Keep a log, checked: False"
  shows "check box: Keep a log, checked: True"
  check "Keep a log, clicked, is checked" $?
  poll 10 shown '^text: [0-9:]+  142\.7 °F' >/dev/null
  check "... and the readings go to the log" $? "$(shown '^text: ')"
  poll 20 items_are 10
  check "the list holds the last ten readings" $? "$(shown '^list: ')"
  local ten
  ten=$(shown '^list: ')
  poll 5 list_is_not "$ten"
  check "... then another reading comes" $?
  items_are 10
  check "... and no more, as more come" $? "$(shown '^list: ')"
  screenshot after
  expect_eq "closing the window ends it with 0" "$(close_program "$win")" 0
}

case_the_track_bar_sets_the_interval() {
  local win pid
  echo 40000 >"$CASE_DIR/temp"
  win=$(start "$CASE_DIR/temp") || { check "the window opens" 1; return; }
  pid=$(pid_of "$win")
  shows "slider: 1" && shows "label: Every 1 s"
  check "it reads every second" $?
  click "slider: 1"
  key End
  shows "slider: 10"
  check "the track bar moves to its end with the End key" $? "$(shown '^slider')"
  shows "label: Every 10 s"
  check "... and the program reads every 10 s" $? "$(shown '^label: Every')"
  # Read every 10 s from now: the label stays as it is for a few seconds.
  echo 41000 >"$CASE_DIR/temp"
  ! poll 3 now_shows "label: 41.0 °C"
  check "... and not every second" $?
  # From now on no reading comes to the list, however long the steps take: the rows stay where
  # they are between reading them and the click.
  rm "$CASE_DIR/temp"
  local item
  item=$(shown '^item: ' | sed 's/^item: \(.*\), selected: .*/\1/')
  click "item: $item, selected: False"
  shows "item: $item, selected: True"
  check "a click on a reading in the list picks it" $? "$(shown '^list: ')"
  expect_eq "... and the list says which it is" "$(shown '^list: ' | sed 's/.*, selected: //')" "$item"
  click "push button: Clear"
  shows "dialog: Question: Clear the log and the last readings?"
  check "Clear asks first" $? "$(read_controls)"
  [ -n "$(wait_found "$pid" 10 visible_window "$pid" monitor)" ]
  check "... in a box titled with the program's name" $?
  screenshot asks
  key Escape
  poll 5 no_dialog
  check "Escape closes the box" $?
  ! now_shows "list: , selected: (none)"
  check "... and clears nothing" $? "$(shown '^list: ')"
  click "push button: Clear"
  shows "dialog: Question: Clear the log and the last readings?"
  check "Clear asks again" $?
  key Return
  shows "list: , selected: (none)"
  check "Return answers Yes: the last readings are cleared" $? "$(shown '^list: ')"
  expect_eq "closing the window ends it with 0" "$(close_program "$win")" 0
}

case_a_file_it_cannot_read() {
  local win
  win=$(start "$CASE_DIR/none") || { check "the window opens" 1; return; }
  shows "label: No reading: $CASE_DIR/none: No such file or directory"
  check "a missing file is shown as such" $? "$(shown '^label')"
  shows "progress bar: 0%"
  check "... with an empty gauge" $?
  echo "hot" >"$CASE_DIR/none"
  shows "label: No reading: $CASE_DIR/none: no temperature in it"
  check "a file without a number in it too" $? "$(shown '^label')"
  echo 30000 >"$CASE_DIR/none"
  shows "label: 30.0 °C"
  check "... and the reading comes back when the file has one" $? "$(shown '^label')"
  expect_eq "closing the window ends it with 0" "$(close_program "$win")" 0
}

run_cases
