# Reading and driving a running program of the class library as a person with a screen reader
# would: what it shows is read through AT-SPI (tests/accessibility/controls-read.py), clicks go
# where AT-SPI says the controls are and keys to the window that has the focus, through the X
# server or, on the Wayland desktop (HELLOPI_DESKTOP=wayland), through the compositor.
# Set before sourcing: READ_APP, the program's name on the accessibility bus, and SHOTS_NAME,
# the first word of its screenshots' names. Needs tests/cases.sh.
# shellcheck shell=bash

SHOTS=${HELLOPI_SCREENSHOTS:-}
DESKTOP_NAME=x11
[ "${HELLOPI_DESKTOP:-}" = wayland ] && DESKTOP_NAME=${HELLOPI_COMPOSITOR:-sway}
# The pictures of a GTK 3 build are named apart: notes-x11-gtk3-menu.png.
[ "${HELLOPI_TOOLKIT:-gtk2}" = gtk3 ] && DESKTOP_NAME=$DESKTOP_NAME-gtk3

# read_controls [until LINE | where LINE]: what AT-SPI shows of the program, a line a control.
# pyatspi is the system Python's; it runs as the desktop's user where the desktop has one,
# reading the scripts from its standard input, which a checkout of mode 700 still gives it.
# Within 30 s: a bus that stops answering must not hold the test.
read_controls() {
  cat "$CASES_HOME/accessibility/atspi.py" "$CASES_HOME/accessibility/controls-read.py" |
    timeout 30 ${DESKTOP_AS:-} /usr/bin/python3 - "$READ_APP" "$@" 2>&1
}
# shows LINE: whether AT-SPI shows the line LINE, within 10 s; now_shows LINE: whether it does
# now.
shows() { read_controls until "$1" | grep -qxF "$1"; }
now_shows() { read_controls | grep -qxF "$1"; }
# shown PATTERN: the first line AT-SPI shows that matches the extended PATTERN.
shown() { read_controls | grep -m1 -E "$1"; }
# shows_like PATTERN: whether a line that matches PATTERN shows, within 10 s.
shows_like() { poll 10 shown "$1" >/dev/null; }
no_dialog() { ! shown '^dialog: ' >/dev/null; }
# click LINE: clicks the middle of the control that AT-SPI's line LINE is about.
click() {
  local point
  if [ -n "${NATIVE:-}" ]; then
    point=$(read_controls within "$1") && point=$(screen_point "$point") ||
      { echo "nothing shows \"$1\"" >&2; return 1; }
    # shellcheck disable=SC2086  # X and Y
    click_screen $point
    return
  fi
  point=$(read_controls where "$1") || { echo "nothing shows \"$1\"" >&2; return 1; }
  if [ "${HELLOPI_DESKTOP:-}" = wayland ]; then
    # shellcheck disable=SC2086  # X and Y
    click_screen $point
  else
    # shellcheck disable=SC2086
    timeout 10 xdotool mousemove $point click 1
  fi
}
# click_to LINE SHOWN: clicks the control of LINE, then waits for the line SHOWN. Through the
# compositor, the first press after the virtual keyboard's now and then never reaches XWayland
# (seen with sway 1.7, wayvnc 0.9 and wtype): there a click that changed nothing in 10 s is
# made once more, and said on standard error.
click_to() {
  click "$1" || return 1
  if [ "${HELLOPI_DESKTOP:-}" = wayland ]; then
    read_controls until "$2" | grep -qxF "$2" && return 0
    echo "the click on \"$1\" did not arrive: it is made again" >&2
    click "$1" || return 1
  fi
  shows "$2"
}
# open_menu NAME: opens the menu NAME of the menu bar. On X11 the pointer clicks its title.
# Through the compositor, once an XWayland pop-up menu has held the pointer, a press lands far
# from the motion before it (seen with sway 1.7 and wayvnc 0.9: clicks in the window then miss):
# there F10 opens the bar's first menu and Right goes on to NAME.
open_menu() {
  [ "${HELLOPI_DESKTOP:-}" = wayland ] || { click "menu: $1"; return; }
  local step
  key F10
  for step in $(seq 10); do
    poll 2 selected_now "menu: $1" && return 0
    key Right
  done
  echo "the menu \"$1\" did not open" >&2
  return 1
}
# pick_item NAME: picks the item NAME of the open menu (or a combo box's open list). On X11 the
# pointer goes to it, and the button is pressed once the menu shows it highlighted (a release
# where nothing is highlighted would close the menu and pick nothing). Through the compositor,
# for the reason above, the arrow keys go down to it, and Return picks it.
selected_now() { read_controls selected "$1" >/dev/null; }
pick_item() {
  if [ "${HELLOPI_DESKTOP:-}" = wayland ]; then
    local step
    for step in $(seq 30); do
      selected_now "menu item: $1" && { key Return; return; }
      key Down
    done
    echo "no menu item \"$1\" came highlighted" >&2
    return 1
  fi
  local point
  point=$(read_controls where "menu item: $1") || { echo "no menu item \"$1\"" >&2; return 1; }
  # shellcheck disable=SC2086  # X and Y
  timeout 10 xdotool mousemove $point || return 1
  poll 10 selected_now "menu item: $1" || { echo "\"$1\" is not highlighted" >&2; return 1; }
  # shellcheck disable=SC2086
  timeout 10 xdotool click 1
}
# wait_placed PID TITLE: waits until the window TITLE of the program PID stays where it is. sway
# places a dialog after XWayland has mapped it; a click at the place AT-SPI told before the move
# would miss. (The window manager of X11 and labwc place windows before they show.)
placed() {
  local window x y
  read -r _ window x y _ <<<"$(desktop_view "$1" "$2")"
  [ -n "$window" ] || return 1
  # A native window is where the compositor says, once it says the same twice.
  [ -n "${NATIVE:-}" ] && { [ "$(desktop_view "$1" "$2" | cut -d' ' -f3,4)" = "$x $y" ]; return; }
  [ "$(timeout 10 $DESKTOP_AS xwininfo -id "$window" 2>/dev/null |
    awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')" = "$x $y" ]
}
wait_placed() {
  [ "${HELLOPI_DESKTOP:-}" = wayland ] || return 0
  poll 10 placed "$1" "$2" || { echo "the window \"$2\" did not settle" >&2; return 1; }
}
# key NAME...: the keys NAME (xdotool's names: ctrl+s, Return) to the window that has the focus.
key() {
  local name
  for name in "$@"; do
    if [ "${HELLOPI_DESKTOP:-}" = wayland ]; then
      local mods=() release=() k=$name i
      while [[ $k == *+* ]]; do
        case ${k%%+*} in
          ctrl) mods+=(-M ctrl) ;;
          shift) mods+=(-M shift) ;;
          alt) mods+=(-M alt) ;;
        esac
        k=${k#*+}
      done
      for ((i = 1; i < ${#mods[@]}; i += 2)); do release+=(-m "${mods[i]}"); done
      type_keys "${mods[@]}" -k "$k" "${release[@]}"
    else
      timeout 10 xdotool key "$name"
    fi
  done
}
# type_text TEXT: TEXT typed to the window that has the focus.
type_text() {
  if [ "${HELLOPI_DESKTOP:-}" = wayland ]; then
    type_keys "$1"
  else
    timeout 30 xdotool type --delay 20 "$1"
  fi
}
# screenshot NAME: the screen as it is, kept under HELLOPI_SCREENSHOTS as
# SHOTS_NAME-DESKTOP-NAME.png.
screenshot() {
  [ -n "$SHOTS" ] || return 0
  mkdir -p "$SHOTS"
  local file=$SHOTS/$SHOTS_NAME-$DESKTOP_NAME-$1.png
  if [ "${HELLOPI_DESKTOP:-}" = wayland ]; then
    desktop_screenshot "$file"
  else
    timeout 10 import -window root "$file" 2>/dev/null
  fi && echo "screenshot: $file"
}
