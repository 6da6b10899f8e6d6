#!/bin/bash
# End-to-end tests of the real hellopi executable, driven from outside as a person would: X
# tools click, type, read the selection, look at the window and close it through the window
# manager. Run on a private display (tests/with-display.sh). Each case starts its own copy of
# the program in a folder of its own, so that a failure names its case and the rest still run.
# Usage: hellopi.sh HELLOPI WITHOUT_FORM WITHOUT_ICON WITH_ONE_ICON_IMAGE ICON_FOLDER COLORED
set -u
here=$(dirname "$0")
source "$here/../cases.sh"
HELLOPI=$1
NOFORM=$2
NOICON=$3
ONEICON=$4
ICONS=$5
COLORED=$6
GREETING="Hello Raspberry !!!"
# The toolkit the program is built on (HELLOPI_TOOLKIT: gtk2, the default, or gtk3), and its
# style file beside the executable: a GTK resource file, or a style sheet.
TOOLKIT=${HELLOPI_TOOLKIT:-gtk2}
STYLE=hellopi.gtkrc
[ "$TOOLKIT" = gtk3 ] && STYLE=hellopi.css
# red_field_style: the style file that paints the field's text area red.
red_field_style() {
  if [ "$TOOLKIT" = gtk3 ]; then
    echo 'entry { background-color: #ff0000; background-image: none; }' >"$CASE_DIR/$STYLE"
  else
    printf 'style "field" { base[NORMAL] = "#ff0000" }\nwidget_class "*GtkEntry" style "field"\n' \
      >"$CASE_DIR/$STYLE"
  fi
}

# with PROGRAM: the case runs PROGRAM (a variant of the executable) instead of hellopi: its copy
# named hellopi in the case's folder.
with() { cp "$1" "$CASE_DIR/hellopi"; }
# start [ARGS...]: starts the case's program and waits for Form1. With DEEP set, the program
# and its style file are copied first into a folder deeper than the kernel reports paths
# (made one level at a time) and started from there by a relative name.
deep_folder() {
  local name level
  name=$(printf 'd%.0s' {1..200})
  for level in $(seq 25); do mkdir -p "$name" && cd "$name" || return 1; done
  cp "$CASE_DIR/hellopi" hellopi || return 1
  [ ! -f "$CASE_DIR/$STYLE" ] || cp "$CASE_DIR/$STYLE" .
}
program_path() {
  [ -f "$CASE_DIR/hellopi" ] || with "$HELLOPI"
  if [ -n "${BY_PATH:-}" ]; then
    echo hellopi
  elif [ -n "${DEEP:-}" ]; then
    echo ./hellopi
  else
    echo "$CASE_DIR/hellopi"
  fi
}
# start [ARGS...]: prints the window.
start() {
  local setup=""
  [ -n "${DEEP:-}" ] && setup=deep_folder
  RUN_SETUP=$setup start_program "$(program_path)" "$@"
}
pixel() {  # pixel WIN X Y: the colour of a point of the window's client area
  [ -n "$1" ] || return 2  # without a window, import would wait for one to be picked
  timeout 10 import -window "$1" "$CASE_DIR/shot.png" 2>/dev/null
  timeout 10 convert "$CASE_DIR/shot.png" -crop 1x1+"$2"+"$3" -format '%[hex:p{0,0}]' info: 2>/dev/null
}
# wait_pixel WIN X Y COLOUR: waits until the point shows COLOUR; prints what it last showed.
pixel_is() { seen=$(pixel "$1" "$2" "$3") || return 2; [ "$seen" = "$4" ]; }
wait_pixel() {
  local seen="" status=0
  poll 10 pixel_is "$@" || status=1
  echo "$seen"
  return $status
}
# wait_control_pixel WIN NAME DX DY COLOUR: wait_pixel at the point DX,DY of control NAME.
wait_control_pixel() {
  local point
  point=$(control_point "$2" "$3" "$4") || return 1
  # shellcheck disable=SC2086  # X and Y
  wait_pixel "$1" $point "$5"
}
# into_field_end WIN: into the field (all selected, so the field holds the PRIMARY selection)
# and to its end: a caret and no selection (the field gives the PRIMARY selection up). Each key
# waits for the effect of the one before: sent together, an emulated program now and then kept
# the whole text selected. An End that changes nothing is pressed again.
no_selection() { ! read_selection >/dev/null; }
into_field_end() {
  focus_window "$1" && press_keys "$1" Tab && poll 10 read_selection >/dev/null ||
    return 1
  local try
  for try in 1 2 3; do
    press_keys "$1" End
    poll 3 no_selection && return 0
    echo "note: the field still shows a selection after End (${try})"
  done
  return 1
}

# --- the cases ------------------------------------------------------------------------------

case_start_title_geometry_greeting_close() {
  local win pid geometry
  win=$(start)
  check "window Form1 opens" $?
  pid=$(pid_of "$win")
  expect_eq "title" "$(timeout 10 xprop -id "$win" _NET_WM_NAME | sed 's/.*= //')" '"Form1"'
  geometry=$(timeout 10 xwininfo -id "$win")
  expect_eq "client size" "$(window_size "$win")" "320x240"
  expect_eq "requested position" "$(echo "$geometry" | sed -n 's/.*-geometry [0-9x]*+\([0-9]*\)+\([0-9]*\).*/\1,\2/p')" "292,184"
  expect_eq "field shows Edit1" "$(read_field "$win" Edit1)" "Edit1"
  click_control "$win" Button1
  expect_eq "click writes the greeting" "$(read_field "$win" "$GREETING")" "$GREETING"
  type_into "$win" --delay 20 'typed over'
  expect_eq "typing replaces the selected text" "$(read_field "$win" "typed over" 10 field)" \
    "typed over"
  press_keys "$win" Tab
  press_keys "$win" space
  expect_eq "Space on the button clicks it" "$(read_field "$win" "$GREETING")" "$GREETING"
  type_into "$win" --delay 20 'xyz'
  press_keys "$win" Return Escape
  expect_eq "Return and Escape in the field click nothing" "$(read_field "$win" xyz 10 field)" xyz
  expect_eq "closing ends with status 0" "$(close_program "$win")" 0
  expect_eq "nothing printed" "$(cat "$CASE_DIR/stdout" "$CASE_DIR/stderr")" ""
  check "the window does not reappear" \
    "$(timeout 10 xdotool search --all --pid "$pid" --name Form1 >/dev/null 2>&1 && echo 1 || echo 0)"
}

case_closing_right_after_start() {
  local win
  win=$(start)
  expect_eq "closing right after start ends with status 0" "$(close_program "$win")" 0
}

icon_sizes() { timeout 10 xprop -id "$1" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' '; }

# expect_icons SIZES BIG SMALL NAME PIXELS_NAME: the window's icons are SIZES, with the pixels
# of the stored images BIG and SMALL.
expect_icons() {
  local win
  win=$(start)
  expect_eq "$4" "$(icon_sizes "$win")" "$1"
  timeout 10 xprop -id "$win" -notype 32c _NET_WM_ICON >"$CASE_DIR/icon.txt"
  "$here/icon-matches.pl" "$CASE_DIR/icon.txt" "$ICONS/$2" "$ICONS/$3"
  check "$5" $?
  close_program "$win" >/dev/null
}

# At GDK_SCALE=2 a GTK 3 build draws every control and text at twice the size, at the same
# logical places: its window is twice as large in the screen's pixels, its picture is the
# picture at scale 1 laid out at twice the pixels, its text drawn anew, not enlarged; a click at
# the button's doubled place presses it; its icon list offers the doubled small image too (GDK
# keeps the icon property within one X request, which the 256-pixel image would outgrow). GTK 2
# does not scale.
case_at_scale_2() {
  local win size point x y
  win=$(start) && wait_drawn "$win" "$CASE_DIR/scale-1.png"
  check "at scale 1, the window is drawn" $?
  close_program "$win" >/dev/null
  win=$(RUN_ENV="GDK_SCALE=2" start)
  check "at GDK_SCALE=2, the window shows" $?
  size=$(window_size "$win")
  if [ "$TOOLKIT" = gtk2 ]; then
    expect_eq "... and GTK 2 keeps its size" "$size" 320x240
    expect_eq "... and its icons" "$(icon_sizes "$win")" "Icon (16 x 16) Icon (128 x 128) "
    close_program "$win" >/dev/null
    return
  fi
  expect_eq "... twice as large in the screen's pixels" "$size" 640x480
  expect_eq "... its icons, with the doubled small one" "$(icon_sizes "$win")" \
    "Icon (16 x 16) Icon (32 x 32) Icon (128 x 128) "
  wait_drawn "$win" "$CASE_DIR/scale-2.png"
  check "... drawn" $?
  local shots=${HELLOPI_SCREENSHOTS:-}
  [ -n "$shots" ] && mkdir -p "$shots" && cp "$CASE_DIR/scale-1.png" "$shots/x11-gtk3-scale-1.png" &&
    cp "$CASE_DIR/scale-2.png" "$shots/x11-gtk3-scale-2.png" &&
    echo "screenshots: $shots/x11-gtk3-scale-1.png $shots/x11-gtk3-scale-2.png"
  expect_drawn_at_twice "$CASE_DIR/scale-1.png" "$CASE_DIR/scale-2.png"
  point=$(control_point Button1) && read -r x y <<<"$point"
  timeout 10 xdotool mousemove --window "$win" $((2 * x)) $((2 * y)) click 1
  expect_eq "a click at the button's doubled place writes the greeting" \
    "$(read_field "$win" "$GREETING")" "$GREETING"
  close_program "$win" >/dev/null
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
  local win icons
  with "$NOICON"
  win=$(start)
  check "without the icon group the window opens" $?
  icons=$(icon_sizes "$win")
  check "... without the program's icon" "$(echo "$icons" | grep -qE '16 x 16|128 x 128'; [ $? != 0 ]; echo $?)" "($icons)"
  close_program "$win" >/dev/null
  expect_eq "... silently" "$(cat "$CASE_DIR/stdout" "$CASE_DIR/stderr")" ""
}

case_arguments() {
  local win
  win=$(start --frobnicate --help -h --help-all extra words)
  check "unknown arguments and help options are ignored" $?
  expect_eq "... with status 0" "$(close_program "$win")" 0
  expect_eq "... and no usage text" "$(cat "$CASE_DIR/stdout" "$CASE_DIR/stderr")" ""
}

case_displays() {
  local win status=0
  win=$(RUN_ENV=DISPLAY=:64999 start --display="$DISPLAY")
  check "--display is honoured over DISPLAY" $?
  close_program "$win" >/dev/null
  env -u DISPLAY timeout 60 ${HELLOPI_RUNNER:-} "$(program_path)" >"$CASE_DIR/stdout" \
    2>"$CASE_DIR/stderr" || status=$?
  check "without a display: failure status" "$([ "$status" != 0 ]; echo $?)" "(status $status)"
  grep -qi "cannot open display" "$CASE_DIR/stderr"
  check "without a display: the toolkit's message" $? "($(cat "$CASE_DIR/stderr"))"
}

case_resource_file() {
  local win theme_colour
  win=$(start)
  theme_colour=$(wait_control_pixel "$win" Edit1 192 8 FFFFFF)
  close_program "$win" >/dev/null
  red_field_style
  win=$(start)
  expect_eq "$STYLE styles the field" "$(wait_control_pixel "$win" Edit1 192 8 FF0000)" FF0000
  close_program "$win" >/dev/null
  expect_eq "without $STYLE the field has the theme's colour" "$theme_colour" "FFFFFF"
}

# AutoSelect: entering the field selects it; coming back to the window or clicking does not.
case_autoselect() {
  local win other point
  win=$(start)
  into_field_end "$win"
  other=$(start)  # a second window, which takes the focus
  focus_window "$other"
  focus_window "$win" && type_into "$win" Z
  expect_eq "coming back to the window keeps the caret: typing appends" \
    "$(read_field "$win" Edit1Z 10 field)" Edit1Z
  press_keys "$win" Tab  # out to the button
  point=$(control_point Edit1)
  # shellcheck disable=SC2086  # X and Y
  timeout 10 xdotool mousemove --window "$win" $point click 1 type Q
  expect_eq "clicking into the field places the caret: typing appends" \
    "$(read_field "$win" Edit1ZQ 10 field)" Edit1ZQ
  close_program "$other" >/dev/null
  close_program "$win" >/dev/null
}

# The caret stops blinking 10 s after the last key, unless the user set another time.
# caret_blinks WIN: whether the field's picture changes within 3 s (the blink's cycle is 1.2 s).
# The field's picture: its text area inside the frame.
field_picture() {
  local left top width height
  read -r left top width height <<<"$(control_place Edit1)" && [ -n "$height" ] || return 1
  timeout 10 import -window "$1" -crop "$((width - 6))x$((height - 4))+$((left + 2))+$((top + 2))" \
    rgb:- 2>/dev/null | md5sum
}
field_changed() { [ "$(field_picture "$1")" != "$2" ]; }
# A blink shows within 3 s natively. An emulated program on a loaded machine may take much
# longer to draw its next phase (seen: more than 8 s under qemu-aarch64 on 2 cores, beside the
# GUI tests); the toolkit's 10 s without input count from the key as the program takes it, so a
# late blink is still a blink.
caret_blinks() {
  poll "$([ -n "${HELLOPI_RUNNER:-}" ] && echo 20 || echo 3)" field_changed "$1" \
    "$(field_picture "$1")"
}
caret_steady() { ! caret_blinks "$1"; }

case_caret() {
  local win
  win=$(start)
  into_field_end "$win"
  caret_blinks "$win"
  check "the caret blinks after a key" $?
  poll 40 caret_steady "$win"
  check "... and stops within about 10 s without input" $?
  press_keys "$win" Left
  caret_blinks "$win"
  check "... a key starts it again" $?
  close_program "$win" >/dev/null
}

# The toolkit's own default, "blink for ever", set by the user: it stays.
case_caret_as_the_user_set_it() {
  # Under qemu-aarch64, run after the case before it, the focus now and then (a few runs in ten)
  # goes back to the button during the wait, with no key sent; alone the case passed 5 runs of
  # 5. Until that is understood it runs natively (and in the board's own root,
  # scripts/test-fresh), not under an emulator.
  if [ -n "${HELLOPI_RUNNER:-}" ]; then
    echo "note: not run under the emulator ${HELLOPI_RUNNER}"
    return 0
  fi
  local win
  if [ "$TOOLKIT" = gtk3 ]; then  # GTK 3's settings file
    mkdir -p "$CASE_DIR/config/gtk-3.0"
    printf '[Settings]\ngtk-cursor-blink-timeout = 2147483647\n' \
      >"$CASE_DIR/config/gtk-3.0/settings.ini"
  else
    echo 'gtk-cursor-blink-timeout = 2147483647' >"$CASE_DIR/hellopi.gtkrc"
  fi
  win=$(RUN_ENV="XDG_CONFIG_HOME=$CASE_DIR/config" start)
  into_field_end "$win"
  sleep 12  # past the time at which the default stops it
  caret_blinks "$win"
  check "... unless the user's settings say it blinks for ever" $?
  close_program "$win" >/dev/null
}

# Colours the description stores: a yellow form, a blue button, a lime field.
case_stored_colours() {
  local win
  with "$COLORED"
  win=$(start)
  # shellcheck disable=SC2046  # X and Y
  expect_eq "the form's colour fills its client area" \
    "$(wait_pixel "$win" $(beside_controls "$win") FFFF00)" FFFF00
  expect_eq "the button's colour is its face" "$(wait_control_pixel "$win" Button1 6 18 0000FF)" 0000FF
  expect_eq "the field's colour is its text area" "$(wait_control_pixel "$win" Edit1 192 8 00FF00)" \
    00FF00
  close_program "$win" >/dev/null
}

# run_noform ANSWER [ARGS...]: starts the program without its description, answers the report
# box with the keys ANSWER, or with "close": the window manager's close, and prints the exit
# status, how many main windows showed and the box's title ("" when none showed).
run_noform() {
  local answer=$1 setup="" pid box title mains status
  shift
  [ -n "${DEEP:-}" ] && setup=deep_folder
  pid=$(RUN_SETUP=$setup launch "$(program_path)" "$@")
  box=$(dialog_of "$pid" 10) || box=""
  title=$(timeout 10 xprop -id "$box" _NET_WM_NAME 2>/dev/null | sed 's/.*= //')
  mains=$(timeout 10 xdotool search --all --onlyvisible --pid "$pid" --name '^Form1$' 2>/dev/null | wc -l)
  answer_box "$box" "$answer"
  status=$(wait_exit "$pid")
  echo "$status $mains ${title:-\"\"}"
}

case_missing_description() {
  local status mains title
  with "$NOFORM"
  read -r status mains title <<<"$(run_noform Return --debug-log="$CASE_DIR/debug.log")"
  expect_eq "missing description: a report box captioned with the program's name" "$title" '"hellopi"'
  expect_eq "... the main window never opens" "$mains" 0
  expect_eq "... OK ends with status 217" "$status" 217
  grep -q "EResNotFound: Form resource TForm1 not found" "$CASE_DIR/debug.log"
  check "--debug-log= receives the log lines" $?
  expect_eq "... and standard output does not" "$(grep -c EResNotFound "$CASE_DIR/stdout")" 0
}

case_debug_log_variable() {
  with "$NOFORM"
  echo "first line" >"$CASE_DIR/env.log"
  hellopi_debuglog="$CASE_DIR/env.log" run_noform Return >/dev/null
  expect_eq "hellopi_debuglog: an existing log is appended to" "$(head -n 1 "$CASE_DIR/env.log")" "first line"
  grep -q "EResNotFound" "$CASE_DIR/env.log"
  check "hellopi_debuglog receives the log lines" $?
  run_noform Return >/dev/null
  grep -q "EResNotFound: Form resource TForm1 not found" "$CASE_DIR/stdout"
  check "without a log file the lines go to standard output" $?
}

# From a folder deeper than the kernel reports the executable's path, the program still knows
# its name: the debug-log variable, the report's title and the style file beside it.
case_from_a_deep_folder() {
  local title win
  with "$NOFORM"
  read -r _ _ title <<<"$(DEEP=1 RUN_ENV="hellopi_debuglog=$CASE_DIR/deep.log" run_noform Return)"
  expect_eq "from a deep folder: the report is captioned with the program's name" "$title" '"hellopi"'
  grep -q "EResNotFound" "$CASE_DIR/deep.log"
  check "... hellopi_debuglog receives the log lines" $?
  with "$HELLOPI"
  red_field_style
  win=$(DEEP=1 start)
  expect_eq "... $STYLE beside it styles the field" \
    "$(wait_control_pixel "$win" Edit1 192 8 FF0000)" FF0000
  expect_eq "... and closing ends with status 0" "$(close_program "$win")" 0
  # Started by its bare name, found through a relative PATH entry.
  win=$(DEEP=1 BY_PATH=1 RUN_ENV="PATH=.:$PATH" start)
  expect_eq "... started by name through PATH, $STYLE beside it styles the field" \
    "$(wait_control_pixel "$win" Edit1 192 8 FF0000)" FF0000
  close_program "$win" >/dev/null
}

case_start_up_report_answers() {
  with "$NOFORM"
  expect_eq "Escape in the start-up report ends with status 0" "$(run_noform Escape | cut -d' ' -f1)" 0
  expect_eq "Cancel in the start-up report ends with status 0" "$(run_noform alt+c | cut -d' ' -f1)" 0
  expect_eq "closing the start-up report ends with status 0" "$(run_noform close | cut -d' ' -f1)" 0
}

run_cases
