#!/bin/bash
# End-to-end tests of the real hellopi executable, driven from outside as a person would: X
# tools click, type, read the selection, look at the window and close it through the window
# manager. Run on a private display (tests/with-display.sh).
# Usage: hellopi.sh HELLOPI WITHOUT_FORM WITHOUT_ICON WITH_ONE_ICON_IMAGE ICON_FOLDER COLORED
set -u
here=$(dirname "$0")
source "$here/../../scripts/x11.sh"
HELLOPI=$1
NOFORM=$2
NOICON=$3
ONEICON=$4
ICONS=$5
COLORED=$6
GREETING="Hello Raspberry !!!"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../checks.sh"

# start [ARGS...]: starts the program (a copy named hellopi in $work) and waits for Form1;
# START_ENV holds extra environment settings for the program alone.
start() {
  ( cd "$work" && exec env ${START_ENV:-} ${HELLOPI_RUNNER:-} "$APP" "$@" >"$work/stdout" 2>"$work/stderr" ) &
  PID=$!
  WIN=$(wait_window "$PID" Form1 20) || WIN=""
  FOCUS=button
}
# finish: closes the window through the window manager and gives the exit status in STATUS.
finish() {
  [ -n "$WIN" ] && wmctrl -i -c "$WIN"
  wait_exit "$PID"
  STATUS=$EXIT_STATUS
}
# read_field EXPECTED: sets FIELD to the field's text, read the way a person can: Tab into
# the field (which selects its whole text) and paste the selection; polls for a moment for the
# expected value. FOCUS tracks which control has the keyboard focus.
read_field() {
  local expected=$1
  FIELD=""
  for _ in $(seq 1 50); do
    [ "$FOCUS" = field ] && xdotool key --window "$WIN" Tab  # out to the button first
    xdotool key --window "$WIN" Tab
    FOCUS=field
    sleep 0.05
    FIELD=$(xclip -o -selection primary 2>/dev/null)
    [ "$FIELD" = "$expected" ] && return
  done
}
click_button() { xdotool mousemove --window "$WIN" 45 52 click 1; FOCUS=button; }
pixel() {  # pixel X Y: the colour of a point of the window's client area
  import -window "$WIN" "$work/shot.png" 2>/dev/null
  convert "$work/shot.png" -crop 1x1+"$1"+"$2" -format '%[hex:p{0,0}]' info: 2>/dev/null
}
# wait_pixel X Y COLOUR: waits until the point shows COLOUR; sets PIXEL to what it last showed.
pixel_is() { PIXEL=$(pixel "$1" "$2"); [ "$PIXEL" = "$3" ]; }
wait_pixel() { poll 10 pixel_is "$@"; }
APP="$work/hellopi"
cp "$HELLOPI" "$APP"

# --- start, title, geometry, greeting, close -------------------------------------------------
start
check "window Form1 opens" "$([ -n "$WIN" ]; echo $?)"
expect_eq "title" "$(xprop -id "$WIN" _NET_WM_NAME | sed 's/.*= //')" '"Form1"'
geometry=$(xwininfo -id "$WIN")
expect_eq "client size" "$(echo "$geometry" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')" "320x240"
expect_eq "requested position" "$(echo "$geometry" | sed -n 's/.*-geometry [0-9x]*+\([0-9]*\)+\([0-9]*\).*/\1,\2/p')" "292,184"
read_field Edit1
expect_eq "field shows Edit1" "$FIELD" "Edit1"
click_button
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
finish
expect_eq "closing ends with status 0" "$STATUS" 0
expect_eq "nothing printed" "$(cat "$work/stdout" "$work/stderr")" ""
check "the window does not reappear" "$(xdotool search --all --pid "$PID" --name Form1 >/dev/null 2>&1 && echo 1 || echo 0)"

start
finish
expect_eq "closing right after start ends with status 0" "$STATUS" 0

# --- the application icon ---------------------------------------------------------------------
icon_sizes() { xprop -id "$WIN" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' '; }
start
expect_eq "the window's icons: 16 and 128 pixels" "$(icon_sizes)" "Icon (16 x 16) Icon (128 x 128) "
xprop -id "$WIN" -notype 32c _NET_WM_ICON >"$work/icon.txt"
"$here/icon-matches.pl" "$work/icon.txt" "$ICONS/MAINICON-7.img" "$ICONS/MAINICON-2.img"
check "... whose pixels are the artwork's" $?
finish
cp "$ONEICON" "$APP"
start
expect_eq "a group of one image gives both icons" "$(icon_sizes)" "Icon (48 x 48) Icon (48 x 48) "
xprop -id "$WIN" -notype 32c _NET_WM_ICON >"$work/icon.txt"
"$here/icon-matches.pl" "$work/icon.txt" "$ICONS/MAINICON-5.img" "$ICONS/MAINICON-5.img"
check "... both its pixels" $?
finish
cp "$NOICON" "$APP"
start
check "without the icon group the window opens" "$([ -n "$WIN" ]; echo $?)"
icons=$(icon_sizes)
check "... without the program's icon" "$(echo "$icons" | grep -qE '16 x 16|128 x 128'; [ $? != 0 ]; echo $?)" "($icons)"
finish
expect_eq "... silently" "$(cat "$work/stdout" "$work/stderr")" ""
cp "$HELLOPI" "$APP"

# --- arguments --------------------------------------------------------------------------------
start --frobnicate --help -h --help-all extra words
check "unknown arguments and help options are ignored" "$([ -n "$WIN" ]; echo $?)"
finish
expect_eq "... with status 0" "$STATUS" 0
expect_eq "... and no usage text" "$(cat "$work/stdout" "$work/stderr")" ""

real_display=$DISPLAY
START_ENV=DISPLAY=:64999 start --display="$real_display"
check "--display is honoured over DISPLAY" "$([ -n "$WIN" ]; echo $?)"
finish

status=0
env -u DISPLAY ${HELLOPI_RUNNER:-} "$APP" >"$work/stdout" 2>"$work/stderr" || status=$?
check "without a display: failure status" "$([ "$status" != 0 ]; echo $?)" "(status $status)"
grep -qi "cannot open display" "$work/stderr"
check "without a display: the toolkit's message" $? "($(cat "$work/stderr"))"

# --- the resource file beside the executable --------------------------------------------------
start
wait_pixel 200 16 FFFFFF
theme_colour=$PIXEL
finish
cat >"$work/hellopi.gtkrc" <<'RC'
style "field" { base[NORMAL] = "#ff0000" }
widget_class "*GtkEntry" style "field"
RC
start
wait_pixel 200 16 FF0000
expect_eq "hellopi.gtkrc styles the field" "$PIXEL" "FF0000"
finish
rm "$work/hellopi.gtkrc"
expect_eq "without hellopi.gtkrc the field has the theme's colour" "$theme_colour" "FFFFFF"

# into_field_end WIN: into the field (all selected) and to its end: a caret and no selection.
into_field_end() { focus_window "$1" && xdotool key --window "$1" Tab End; }

# --- AutoSelect: entering the field selects it; coming back to the window or clicking does not --
start
into_field_end "$WIN"
FOCUS=field
( cd "$work" && exec ${HELLOPI_RUNNER:-} "$APP" >/dev/null 2>&1 ) &
OTHER_PID=$!
OTHER_WIN=$(wait_window "$OTHER_PID" Form1 20)
focus_window "$OTHER_WIN"
focus_window "$WIN" && xdotool type --window "$WIN" Z
read_field "Edit1Z"
expect_eq "coming back to the window keeps the caret: typing appends" "$FIELD" "Edit1Z"
xdotool key --window "$WIN" Tab  # out to the button
xdotool mousemove --window "$WIN" 200 16 click 1 type --window "$WIN" Q
FOCUS=field
read_field "Edit1ZQ"
expect_eq "clicking into the field places the caret: typing appends" "$FIELD" "Edit1ZQ"
wmctrl -i -c "$OTHER_WIN"
wait_exit "$OTHER_PID"
finish

# --- the caret: it stops blinking 10 s after the last key, unless the user set another time ----
# caret_blinks WIN: whether the field's picture changes within 3 s (the blink's cycle is 1.2 s).
field_picture() { import -window "$1" -crop 250x19+10+10 rgb:- 2>/dev/null | md5sum; }
field_changed() { [ "$(field_picture "$1")" != "$2" ]; }
caret_blinks() { poll 3 field_changed "$1" "$(field_picture "$1")"; }
caret_steady() { ! caret_blinks "$1"; }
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
# The toolkit's own default, "blink for ever", set by the user: it stays.
mkdir "$work/forever"
cp "$HELLOPI" "$work/forever/hellopi"
echo 'gtk-cursor-blink-timeout = 2147483647' >"$work/forever/hellopi.gtkrc"
( cd "$work/forever" && exec ${HELLOPI_RUNNER:-} ./hellopi >/dev/null 2>&1 ) &
PID=$!
WIN=$(wait_window "$PID" Form1 20)
into_field_end "$WIN"
sleep 12  # past the time at which the default stops it
caret_blinks "$WIN"
check "... unless the user's settings say it blinks for ever" $?
finish

# --- colours the description stores: a yellow form, a blue button, a lime field ---------------
cp "$COLORED" "$APP"
start
wait_pixel 300 200 FFFF00
expect_eq "the form's colour fills its client area" "$PIXEL" FFFF00
wait_pixel 14 58 0000FF
expect_eq "the button's colour is its face" "$PIXEL" 0000FF
wait_pixel 200 16 00FF00
expect_eq "the field's colour is its text area" "$PIXEL" 00FF00
finish
cp "$HELLOPI" "$APP"

# --- a missing form description: report, failure status, debug log ----------------------------
cp "$NOFORM" "$APP"
run_noform() {  # run_noform ANSWER [ARGS...]: answers the report box with the keys ANSWER, or
  local answer=$1  # with "close": the window manager's close
  shift
  ( cd "$work" && exec ${HELLOPI_RUNNER:-} "$APP" "$@" >"$work/stdout" 2>"$work/stderr" ) &
  PID=$!
  BOX=$(dialog_of "$PID" 10) || BOX=""
  BOX_TITLE=$(xprop -id "$BOX" _NET_WM_NAME 2>/dev/null | sed 's/.*= //')
  MAIN_SEEN=$(xdotool search --all --onlyvisible --pid "$PID" --name '^Form1$' 2>/dev/null | wc -l)
  answer_box "$BOX" "$answer"
  wait_exit "$PID"
  STATUS=$EXIT_STATUS
}
run_noform Return --debug-log="$work/debug.log"
check "missing description: a report box" "$([ -n "$BOX" ]; echo $?)"
expect_eq "... captioned with the program's name" "$BOX_TITLE" '"hellopi"'
expect_eq "... the main window never opens" "$MAIN_SEEN" 0
expect_eq "... OK ends with status 217" "$STATUS" 217
grep -q "EResNotFound: Form resource TForm1 not found" "$work/debug.log"
check "--debug-log= receives the log lines" $?
expect_eq "... and standard output does not" "$(grep -c EResNotFound "$work/stdout")" 0

echo "first line" >"$work/env.log"
hellopi_debuglog="$work/env.log" run_noform Return
expect_eq "hellopi_debuglog: an existing log is appended to" "$(head -n 1 "$work/env.log")" "first line"
grep -q "EResNotFound" "$work/env.log"
check "hellopi_debuglog receives the log lines" $?

run_noform Return
grep -q "EResNotFound: Form resource TForm1 not found" "$work/stdout"
check "without a log file the lines go to standard output" $?
run_noform Escape
expect_eq "Escape in the start-up report ends with status 217" "$STATUS" 217
run_noform close
expect_eq "closing the start-up report ends with status 217" "$STATUS" 217

finish_checks
