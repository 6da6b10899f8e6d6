#!/bin/bash
# End-to-end tests of the real hellopi executable, driven from outside as a person would: X
# tools click, type, read the selection, look at the window and close it through the window
# manager. Run on a private display (tests/with-display.sh). Each case starts its own copy of
# the program in a folder of its own, so that a failure names its case and the rest still run.
# Usage: hellopi.sh HELLOPI WITHOUT_FORM WITHOUT_ICON WITH_ONE_ICON_IMAGE ICON_FOLDER COLORED
set -u
here=$(dirname "$0")
source "$here/../../scripts/x11.sh"
source "$here/../../scripts/hellopi-window.sh"
source "$here/../checks.sh"
HELLOPI=$1
NOFORM=$2
NOICON=$3
ONEICON=$4
ICONS=$5
COLORED=$6
GREETING="Hello Raspberry !!!"
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT

# launch [ARGS...]: starts the case's program ($APP, named hellopi, in $work) from $work;
# START_ENV holds extra environment settings for the program alone. With DEEP set, the program
# and its hellopi.gtkrc are copied first into a folder deeper than the kernel reports paths
# (made one level at a time) and started from there by a relative name.
deep_folder() {
  local name level
  name=$(printf 'd%.0s' {1..200})
  for level in $(seq 25); do mkdir -p "$name" && cd "$name" || return 1; done
}
launch() {
  (
    cd "$work" || exit 1
    app=$APP
    if [ -n "${DEEP:-}" ]; then
      deep_folder && cp "$APP" hellopi || exit 1
      [ -f "$work/hellopi.gtkrc" ] && cp "$work/hellopi.gtkrc" .
      app=./hellopi
    fi
    exec env ${START_ENV:-} ${HELLOPI_RUNNER:-} "$app" "$@" >"$work/stdout" 2>"$work/stderr"
  ) &
  PID=$!
}
# start [ARGS...]: launches the program and waits for Form1.
start() {
  launch "$@"
  WIN=$(wait_window "$PID" Form1 20) || WIN=""
  FOCUS=button
}
# finish: closes the window through the window manager and gives the exit status in STATUS.
finish() {
  [ -n "$WIN" ] && wmctrl -i -c "$WIN"
  wait_exit "$PID"
  STATUS=$EXIT_STATUS
  PID=""
}
# read_field EXPECTED: sets FIELD to the field's text, read the way a person can: Tab into
# the field (which selects its whole text) and paste the selection; polls for a moment for the
# expected value. FOCUS tracks which control has the keyboard focus; it ends in the field.
field_reads() {
  [ "$FOCUS" = field ] && xdotool key --window "$WIN" Tab  # out to the button first
  xdotool key --window "$WIN" Tab
  FOCUS=field
  SELECTION=""
  poll 1 read_selection
  FIELD=$SELECTION
  [ "$FIELD" = "$1" ]
}
read_field() { FIELD=""; poll 10 field_reads "$1"; }
click() { click_button "$WIN"; FOCUS=button; }
pixel() {  # pixel X Y: the colour of a point of the window's client area
  [ -n "$WIN" ] || return 1  # without a window, import would wait for one to be picked
  import -window "$WIN" "$work/shot.png" 2>/dev/null
  convert "$work/shot.png" -crop 1x1+"$1"+"$2" -format '%[hex:p{0,0}]' info: 2>/dev/null
}
# wait_pixel X Y COLOUR: waits until the point shows COLOUR; sets PIXEL to what it last showed.
pixel_is() { PIXEL=$(pixel "$1" "$2"); [ "$PIXEL" = "$3" ]; }
wait_pixel() { poll 10 pixel_is "$@"; }
# into_field_end WIN: into the field (all selected) and to its end: a caret and no selection.
into_field_end() { focus_window "$1" && xdotool key --window "$1" Tab End; }
# with PROGRAM: the case runs PROGRAM (a variant of the executable) instead of hellopi.
with() { cp "$1" "$APP"; }

# --- the cases ------------------------------------------------------------------------------

case_start_title_geometry_greeting_close() {
  start
  check "window Form1 opens" "$([ -n "$WIN" ]; echo $?)"
  expect_eq "title" "$(xprop -id "$WIN" _NET_WM_NAME | sed 's/.*= //')" '"Form1"'
  local geometry
  geometry=$(xwininfo -id "$WIN")
  expect_eq "client size" "$(echo "$geometry" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')" "320x240"
  expect_eq "requested position" "$(echo "$geometry" | sed -n 's/.*-geometry [0-9x]*+\([0-9]*\)+\([0-9]*\).*/\1,\2/p')" "292,184"
  read_field Edit1
  expect_eq "field shows Edit1" "$FIELD" "Edit1"
  click
  read_field "$GREETING"
  expect_eq "click writes the greeting" "$FIELD" "$GREETING"
  xdotool type --window "$WIN" --delay 20 'typed over'
  read_field "typed over"
  expect_eq "typing replaces the selected text" "$FIELD" "typed over"
  xdotool key --window "$WIN" Tab
  FOCUS=button
  xdotool key --window "$WIN" space
  read_field "$GREETING"
  expect_eq "Space on the button clicks it" "$FIELD" "$GREETING"
  xdotool type --window "$WIN" --delay 20 'xyz'
  xdotool key --window "$WIN" Return Escape
  read_field "xyz"
  expect_eq "Return and Escape in the field click nothing" "$FIELD" "xyz"
  local pid=$PID
  finish
  expect_eq "closing ends with status 0" "$STATUS" 0
  expect_eq "nothing printed" "$(cat "$work/stdout" "$work/stderr")" ""
  check "the window does not reappear" "$(xdotool search --all --pid "$pid" --name Form1 >/dev/null 2>&1 && echo 1 || echo 0)"
}

case_closing_right_after_start() {
  start
  finish
  expect_eq "closing right after start ends with status 0" "$STATUS" 0
}

icon_sizes() { xprop -id "$WIN" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' '; }

# expect_icons SIZES BIG SMALL NAME PIXELS_NAME: the window's icons are SIZES, with the pixels
# of the stored images BIG and SMALL.
expect_icons() {
  start
  expect_eq "$4" "$(icon_sizes)" "$1"
  xprop -id "$WIN" -notype 32c _NET_WM_ICON >"$work/icon.txt"
  "$here/icon-matches.pl" "$work/icon.txt" "$ICONS/$2" "$ICONS/$3"
  check "$5" $?
  finish
}

case_icon() {
  expect_icons "Icon (16 x 16) Icon (128 x 128) " MAINICON-7.img MAINICON-2.img \
    "the window's icons: 16 and 128 pixels" "... whose pixels are the artwork's"
}

case_icon_of_one_image() {
  with "$ONEICON"
  expect_icons "Icon (48 x 48) Icon (48 x 48) " MAINICON-5.img MAINICON-5.img \
    "a group of one image gives both icons" "... both its pixels"
}

case_no_icon() {
  with "$NOICON"
  start
  check "without the icon group the window opens" "$([ -n "$WIN" ]; echo $?)"
  local icons
  icons=$(icon_sizes)
  check "... without the program's icon" "$(echo "$icons" | grep -qE '16 x 16|128 x 128'; [ $? != 0 ]; echo $?)" "($icons)"
  finish
  expect_eq "... silently" "$(cat "$work/stdout" "$work/stderr")" ""
}

case_arguments() {
  start --frobnicate --help -h --help-all extra words
  check "unknown arguments and help options are ignored" "$([ -n "$WIN" ]; echo $?)"
  finish
  expect_eq "... with status 0" "$STATUS" 0
  expect_eq "... and no usage text" "$(cat "$work/stdout" "$work/stderr")" ""
}

case_displays() {
  START_ENV=DISPLAY=:64999 start --display="$DISPLAY"
  check "--display is honoured over DISPLAY" "$([ -n "$WIN" ]; echo $?)"
  finish
  local status=0
  env -u DISPLAY ${HELLOPI_RUNNER:-} "$APP" >"$work/stdout" 2>"$work/stderr" || status=$?
  check "without a display: failure status" "$([ "$status" != 0 ]; echo $?)" "(status $status)"
  grep -qi "cannot open display" "$work/stderr"
  check "without a display: the toolkit's message" $? "($(cat "$work/stderr"))"
}

case_resource_file() {
  start
  wait_pixel 200 16 FFFFFF
  local theme_colour=$PIXEL
  finish
  cat >"$work/hellopi.gtkrc" <<'RC'
style "field" { base[NORMAL] = "#ff0000" }
widget_class "*GtkEntry" style "field"
RC
  start
  wait_pixel 200 16 FF0000
  expect_eq "hellopi.gtkrc styles the field" "$PIXEL" "FF0000"
  finish
  expect_eq "without hellopi.gtkrc the field has the theme's colour" "$theme_colour" "FFFFFF"
}

# AutoSelect: entering the field selects it; coming back to the window or clicking does not.
case_autoselect() {
  start
  into_field_end "$WIN"
  FOCUS=field
  ( cd "$work" && exec ${HELLOPI_RUNNER:-} "$APP" >/dev/null 2>&1 ) &
  local other_pid=$! other_win
  other_win=$(wait_window "$other_pid" Form1 20)
  focus_window "$other_win"
  focus_window "$WIN" && xdotool type --window "$WIN" Z
  read_field "Edit1Z"
  expect_eq "coming back to the window keeps the caret: typing appends" "$FIELD" "Edit1Z"
  xdotool key --window "$WIN" Tab  # out to the button
  xdotool mousemove --window "$WIN" 200 16 click 1 type --window "$WIN" Q
  FOCUS=field
  read_field "Edit1ZQ"
  expect_eq "clicking into the field places the caret: typing appends" "$FIELD" "Edit1ZQ"
  [ -n "$other_win" ] && wmctrl -i -c "$other_win"
  wait_exit "$other_pid"
  finish
}

# The caret stops blinking 10 s after the last key, unless the user set another time.
# caret_blinks WIN: whether the field's picture changes within 3 s (the blink's cycle is 1.2 s).
field_picture() { import -window "$1" -crop 250x19+10+10 rgb:- 2>/dev/null | md5sum; }
field_changed() { [ "$(field_picture "$1")" != "$2" ]; }
caret_blinks() { poll 3 field_changed "$1" "$(field_picture "$1")"; }
caret_steady() { ! caret_blinks "$1"; }

case_caret() {
  start
  into_field_end "$WIN"
  caret_blinks "$WIN"
  check "the caret blinks after a key" $?
  poll 40 caret_steady "$WIN"
  check "... and stops within about 10 s without input" $?
  xdotool key --window "$WIN" Left
  caret_blinks "$WIN"
  check "... a key starts it again" $?
  finish
}

# The toolkit's own default, "blink for ever", set by the user: it stays.
case_caret_as_the_user_set_it() {
  echo 'gtk-cursor-blink-timeout = 2147483647' >"$work/hellopi.gtkrc"
  start
  into_field_end "$WIN"
  sleep 12  # past the time at which the default stops it
  caret_blinks "$WIN"
  check "... unless the user's settings say it blinks for ever" $?
  finish
}

# Colours the description stores: a yellow form, a blue button, a lime field.
case_stored_colours() {
  with "$COLORED"
  start
  wait_pixel 300 200 FFFF00
  expect_eq "the form's colour fills its client area" "$PIXEL" FFFF00
  wait_pixel 14 58 0000FF
  expect_eq "the button's colour is its face" "$PIXEL" 0000FF
  wait_pixel 200 16 00FF00
  expect_eq "the field's colour is its text area" "$PIXEL" 00FF00
  finish
}

# run_noform ANSWER [ARGS...]: starts the program without its description and answers the
# report box with the keys ANSWER, or with "close": the window manager's close.
run_noform() {
  local answer=$1
  shift
  launch "$@"
  BOX=$(dialog_of "$PID" 10) || BOX=""
  BOX_TITLE=$(xprop -id "$BOX" _NET_WM_NAME 2>/dev/null | sed 's/.*= //')
  MAIN_SEEN=$(xdotool search --all --onlyvisible --pid "$PID" --name '^Form1$' 2>/dev/null | wc -l)
  answer_box "$BOX" "$answer"
  wait_exit "$PID"
  STATUS=$EXIT_STATUS
  PID=""
}

case_missing_description() {
  with "$NOFORM"
  run_noform Return --debug-log="$work/debug.log"
  check "missing description: a report box" "$([ -n "$BOX" ]; echo $?)"
  expect_eq "... captioned with the program's name" "$BOX_TITLE" '"hellopi"'
  expect_eq "... the main window never opens" "$MAIN_SEEN" 0
  expect_eq "... OK ends with status 217" "$STATUS" 217
  grep -q "EResNotFound: Form resource TForm1 not found" "$work/debug.log"
  check "--debug-log= receives the log lines" $?
  expect_eq "... and standard output does not" "$(grep -c EResNotFound "$work/stdout")" 0
}

case_debug_log_variable() {
  with "$NOFORM"
  echo "first line" >"$work/env.log"
  hellopi_debuglog="$work/env.log" run_noform Return
  expect_eq "hellopi_debuglog: an existing log is appended to" "$(head -n 1 "$work/env.log")" "first line"
  grep -q "EResNotFound" "$work/env.log"
  check "hellopi_debuglog receives the log lines" $?
  run_noform Return
  grep -q "EResNotFound: Form resource TForm1 not found" "$work/stdout"
  check "without a log file the lines go to standard output" $?
}

# From a folder deeper than the kernel reports the executable's path, the program still knows
# its name: the debug-log variable, the report's title and hellopi.gtkrc beside it.
case_from_a_deep_folder() {
  with "$NOFORM"
  DEEP=1 START_ENV="hellopi_debuglog=$work/deep.log" run_noform Return
  expect_eq "from a deep folder: the report is captioned with the program's name" "$BOX_TITLE" '"hellopi"'
  grep -q "EResNotFound" "$work/deep.log"
  check "... hellopi_debuglog receives the log lines" $?
  with "$HELLOPI"
  printf 'style "field" { base[NORMAL] = "#ff0000" }\nwidget_class "*GtkEntry" style "field"\n' \
    >"$work/hellopi.gtkrc"
  DEEP=1 start
  wait_pixel 200 16 FF0000
  expect_eq "... hellopi.gtkrc beside it styles the field" "$PIXEL" "FF0000"
  finish
  expect_eq "... and closing ends with status 0" "$STATUS" 0
}

case_start_up_report_answers() {
  with "$NOFORM"
  run_noform Escape
  expect_eq "Escape in the start-up report ends with status 217" "$STATUS" 217
  run_noform close
  expect_eq "closing the start-up report ends with status 217" "$STATUS" 217
}

# run_case NAME: runs the case NAME in a folder of its own with its own copy of the program,
# and ends whatever program the case left running.
run_case() {
  work="$top/$1"
  mkdir "$work"
  APP="$work/hellopi"
  cp "$HELLOPI" "$APP"
  PID="" WIN="" START_ENV=""
  echo "--- ${1#case_}"
  "$1"
  if [ -n "$PID" ]; then
    kill -9 "$PID" 2>/dev/null
    wait "$PID" 2>/dev/null
  fi
}

# E2E_CASES="deep caret" runs only the cases whose names contain one of those words.
for name in $(declare -F | awk '$3 ~ /^case_/ {print $3}'); do
  selected=${E2E_CASES:-}
  for word in ${E2E_CASES:-}; do [[ $name == *"$word"* ]] && selected=""; done
  [ -z "$selected" ] && run_case "$name"
done
finish_checks
