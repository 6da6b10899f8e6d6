#!/bin/bash
# The real hellopi on the Wayland desktop (HELLOPI_DESKTOP=wayland tests/with-display.sh):
# through XWayland, or a GTK 3 build (HELLOPI_TOOLKIT=gtk3) as a Wayland client of its own. The
# window as the compositor shows it, with its icon (an X window's own; a native window's app id
# names the installed desktop file, whose icon resolves); a click of the compositor's pointer;
# keys of its virtual keyboard; screenshots through it; closing through it. X tools neither
# make nor see this desktop's input, so the field is read as a screen reader reads it, through
# AT-SPI.
# Usage: wayland.sh HELLOPI ICON_FOLDER [PREFIX]: PREFIX is where the program is installed, with
# its desktop file and icons (a native window's are looked for there).
set -u
here=$(dirname "$0")
source "$here/../cases.sh"
[ "${HELLOPI_DESKTOP:-}" = wayland ] || {
  echo "usage: HELLOPI_DESKTOP=wayland tests/with-display.sh $0 HELLOPI ICON_FOLDER" >&2
  exit 2
}
HELLOPI=$1
ICONS=$2
PREFIX=${3:-}
GREETING="Hello Raspberry !!!"
SHOTS=${HELLOPI_SCREENSHOTS:-}
# A native window's pictures are named apart: wayland-gtk3-after-click.png.
SHOT_KIND=wayland
[ -n "$NATIVE" ] && SHOT_KIND=wayland-gtk3

# start: the case's copy of hellopi, with the accessibility bridge; prints its window.
start() {
  cp "$HELLOPI" "$CASE_DIR/hellopi"
  RUN_ENV="GTK_MODULES=gail:atk-bridge" RUN_AS="env -u NO_AT_BRIDGE" start_program "$CASE_DIR/hellopi"
}
# screen_reader_line PREFIX LINE: the line starting with PREFIX of what a screen reader says
# once one of its lines is LINE, or after 10 s.
screen_reader_line() {
  cat "$here/../accessibility/atspi.py" "$here/../accessibility/atspi-read.py" |
    timeout 30 $DESKTOP_AS /usr/bin/python3 - hellopi until "$2" 2>&1 |
    grep "^$1"
}
# field_line TEXT FOCUSED: what it says of the field once it holds TEXT with the focus (True)
# or without it (False).
field_line() { screen_reader_line "text: " "text: $1, editable: True, focused: $2"; }
# focused_view WIN: "true" once the compositor shows the program's window with the focus.
focused_view() { view_of "$1" | awk '$7 == "true" { print "true" }'; }
# keep_screenshot FILE NAME: with HELLOPI_SCREENSHOTS set, FILE is kept there as NAME.
keep_screenshot() {
  [ -n "$SHOTS" ] || return 0
  mkdir -p "$SHOTS" && cp "$1" "$SHOTS/$2" && echo "screenshot: $SHOTS/$2"
}

# native_icon PID WIN: a native window's icon is its desktop file's: the window's app id names
# the installed desktop file, whose icon the theme has, from the artwork.
native_icon() {
  local app desktop icon
  app=$(app_id_of "$1" Form1)
  expect_eq "its app id, the program's name" "$app" hellopi
  desktop=$PREFIX/share/applications/$app.desktop
  [ -n "$PREFIX" ] && [ -f "$desktop" ]
  check "... names the installed desktop file" $? "$desktop"
  icon=$(sed -n 's/^Icon=//p' "$desktop" 2>/dev/null)
  cmp -s "$PREFIX/share/icons/hicolor/128x128/apps/$icon.png" "$ICONS/hellopi-128.png" &&
    [ -f "$PREFIX/share/icons/hicolor/scalable/apps/$icon.svg" ]
  check "... whose icon, $icon, the theme has from the artwork" $? "$icon"
  # labwc draws the icon it finds through the app id at the left of the window's title bar: the
  # artwork's raspberry reds (its own fallback icon is yellow and magenta).
  [ "$COMPOSITOR" = labwc ] || return 0
  local x y reds
  read -r _ _ x y _ <<<"$(view_of "$2")"
  desktop_screenshot "$CASE_DIR/title.png" &&
    reds=$(timeout 10 convert "$CASE_DIR/title.png" \
      -crop "32x$LABWC_TITLE+$((x - LABWC_BORDER))+$((y - LABWC_TITLE))" +repage \
      -fx 'r > 0.59 && g < 0.35 && b < 0.47 ? 1 : 0' -format '%[fx:round(mean * w * h)]' info: |
      grep -o '[0-9]*$' | tail -n 1)
  [ "${reds:-0}" -gt 40 ] 2>/dev/null
  check "... which labwc shows in the window's title bar" $? "$reds reds in the icon's place"
}

case_the_window_as_the_compositor_shows_it() {
  local win pid x y width height
  local shown=0
  win=$(start) || shown=$?
  if [ -n "$NATIVE" ]; then
    check "the window maps as a Wayland window of its own" $shown
  else
    check "the window maps as an XWayland window" $shown
  fi
  pid=$(pid_of "$win")
  read -r _ _ x y width height _ <<<"$(view_of "$win")"
  expect_eq "... at its stored client size" "${width}x$height" 320x240
  # The compositor may list the window a moment before it gives it the focus.
  expect_eq "... with the focus" "$(wait_found "$pid" 10 focused_view "$win")" true
  if [ -n "$NATIVE" ]; then
    native_icon "$pid" "$win"
    xwayland_runs
    check "no X server runs on the desktop" $((!$?))
  else
    # labwc keeps an X window where the program puts it: its stored place.
    if [ "${HELLOPI_COMPOSITOR:-sway}" = labwc ]; then
      expect_eq "... at its stored place" "$x $y" "$(control_place Form1 | cut -d' ' -f1,2)"
    fi
    expect_eq "its icons" "$(timeout 10 $DESKTOP_AS xprop -id "$win" _NET_WM_ICON |
      grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')" "Icon (16 x 16) Icon (128 x 128) "
    timeout 10 $DESKTOP_AS xprop -id "$win" -notype 32c _NET_WM_ICON >"$CASE_DIR/icon.txt"
    "$here/icon-matches.pl" "$CASE_DIR/icon.txt" "$ICONS/MAINICON-7.img" "$ICONS/MAINICON-2.img"
    check "... whose pixels are the artwork's" $?
  fi
  expect_eq "closing through the compositor ends the program with status 0" \
    "$(close_program "$win")" 0
  expect_eq "... and the window is gone" "$(desktop_view "$pid" Form1)" ""
}

case_a_click_of_the_compositors_pointer() {
  local win x y width height
  win=$(start)
  wait_drawn "$win" "$CASE_DIR/before.png"
  check "the window is drawn" $?
  desktop_screenshot "$CASE_DIR/screen-before.png" && keep_screenshot "$CASE_DIR/screen-before.png" "$SHOT_KIND-before-click.png"
  click_control "$win" Button1
  check "a click through the virtual pointer" $?
  expect_eq "... writes the greeting" "$(field_line "$GREETING" False)" \
    "text: $GREETING, editable: True, focused: False"
  wait_drawn "$win" "$CASE_DIR/after.png" "$CASE_DIR/before.png"
  check "... which the window shows" $?
  desktop_screenshot "$CASE_DIR/screen.png"
  check "a screenshot of the whole screen through the compositor" $?
  expect_eq "... of the output's size" \
    "$(timeout 10 identify -format '%wx%h' "$CASE_DIR/screen.png")" 1024x768
  read -r _ _ x y width height _ <<<"$(view_of "$win")"
  timeout 10 convert "$CASE_DIR/screen.png" -crop "${width}x$height+$x+$y" +repage \
    "$CASE_DIR/window.png"
  timeout 10 compare -metric AE "$CASE_DIR/window.png" "$CASE_DIR/after.png" null: 2>/dev/null
  check "... shows the window at its place, greeting and all" $?
  keep_screenshot "$CASE_DIR/screen.png" "$SHOT_KIND-after-click.png"
  expect_eq "closing ends with status 0" "$(close_program "$win")" 0
}

case_keys_of_the_compositors_keyboard() {
  local win
  win=$(start)
  # Keys go to the window that has the keyboard focus: sway gives it at the map, XWayland a
  # moment later. The next keys wait for the last ones' effect.
  expect_eq "the window becomes active" "$(screen_reader_line "frame: " "frame: Form1, active: True")" \
    "frame: Form1, active: True"
  type_keys -k Tab
  expect_eq "Tab moves the focus into the field" "$(field_line Edit1 True)" \
    "text: Edit1, editable: True, focused: True"
  type_keys "Typed on Wayland"
  expect_eq "typing replaces its selected text" "$(field_line "Typed on Wayland" True)" \
    "text: Typed on Wayland, editable: True, focused: True"
  type_keys -k Tab
  expect_eq "Tab moves on to the button" "$(field_line "Typed on Wayland" False)" \
    "text: Typed on Wayland, editable: True, focused: False"
  type_keys -k space
  expect_eq "a space presses it: the greeting" "$(field_line "$GREETING" False)" \
    "text: $GREETING, editable: True, focused: False"
  expect_eq "closing ends with status 0" "$(close_program "$win")" 0
}

# At an output scale of 2 a native window is drawn at twice the size, at the same logical
# places: the compositor's picture of it has twice the pixels of the picture at scale 1, laid
# out alike, its text drawn anew, not enlarged (expect_drawn_at_twice); AT-SPI still
# tells its logical size, and a click at the button's logical place presses it. (An XWayland
# window is drawn at 1 and enlarged by the compositor.)
case_at_an_output_scale_of_2() {
  [ -n "$NATIVE" ] || return 0
  local win
  win=$(start) && wait_drawn "$win" "$CASE_DIR/scale-1.png"
  check "at scale 1, the window is drawn" $?
  close_program "$win" >/dev/null
  set_output_scale 2
  check "the output takes a scale of 2" $?
  win=$(start)
  check "at scale 2, the window shows" $?
  wait_drawn "$win" "$CASE_DIR/scale-2.png"
  check "... drawn" $?
  expect_eq "... in twice the pixels" "$(timeout 10 identify -format '%wx%h' "$CASE_DIR/scale-2.png")" \
    640x480
  expect_eq "... its size, to a screen reader, in logical pixels" \
    "$(window_size_of "$(pid_of "$win")" Form1)" "320 240"
  keep_screenshot "$CASE_DIR/scale-1.png" "$SHOT_KIND-scale-1.png"
  keep_screenshot "$CASE_DIR/scale-2.png" "$SHOT_KIND-scale-2.png"
  expect_drawn_at_twice "$CASE_DIR/scale-1.png" "$CASE_DIR/scale-2.png"
  click_control "$win" Button1
  expect_eq "a click at the button's logical place writes the greeting" \
    "$(field_line "$GREETING" False)" "text: $GREETING, editable: True, focused: False"
  expect_eq "closing ends with status 0" "$(close_program "$win")" 0
  set_output_scale 1
}

run_cases
