#!/bin/bash
# What a screen reader sees through AT-SPI (GTK 2's accessibility bridge): the frame's name, the
# push button's name, click action and initial focus, the field's role, editable state and text;
# the click action through AT-SPI writes the greeting, read back through AT-SPI. Runs on a private
# X display (tests/with-display.sh) inside a session bus of its own, or on the private Wayland
# desktop (HELLOPI_DESKTOP=wayland tests/with-display.sh), each case with its own program and
# folder.
# Usage: accessibility.sh HELLOPI
set -u
here=$(dirname "$0")
source "$here/../cases.sh"
HELLOPI=$1
# pyatspi is the system Python's; another python3 may come first on the PATH. It runs as the
# desktop's user where the desktop has one (DESKTOP_AS), reading the script from its standard
# input, which a checkout of mode 700 still gives it.
read_atspi() {
  cat "$here/atspi.py" "$here/atspi-read.py" |
    timeout 30 ${DESKTOP_AS:-} /usr/bin/python3 - hellopi "$@" 2>&1
}

# start_accessible: hellopi, copied into the case's folder, with the accessibility bridge;
# prints its window.
start_accessible() {
  cp "$HELLOPI" "$CASE_DIR/hellopi"
  RUN_ENV="GTK_MODULES=gail:atk-bridge" RUN_AS="env -u NO_AT_BRIDGE" start_program "$CASE_DIR/hellopi"
}

case_what_a_screen_reader_sees() {
  local win
  win=$(start_accessible)
  check "the window opens with the accessibility bridge" $?
  # A button's actions are its toolkit's: GTK 3 offers the click alone.
  local actions="click press release"
  [ "${HELLOPI_TOOLKIT:-gtk2}" = gtk3 ] && actions=click
  expect_eq "AT-SPI's view, once the window is active" \
    "$(read_atspi until "frame: Form1, active: True")" "frame: Form1, active: True
push button: Button1, actions: $actions, focused: True
text: Edit1, editable: True, focused: False"
  expect_eq "... and closing ends with status 0" "$(close_program "$win")" 0
}

case_the_click_action_writes_the_greeting() {
  local win
  win=$(start_accessible)
  expect_eq "the click action through AT-SPI: the field's text" "$(read_atspi click)" \
    "text: Hello Raspberry !!!"
  expect_eq "... and closing ends with status 0" "$(close_program "$win")" 0
}

run_cases
