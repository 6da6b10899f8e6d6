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
  point=$(read_controls where "$1") || { echo "nothing shows \"$1\"" >&2; return 1; }
  if [ "${HELLOPI_DESKTOP:-}" = wayland ]; then
    # shellcheck disable=SC2086  # X and Y
    click_screen $point
  else
    # shellcheck disable=SC2086
    timeout 10 xdotool mousemove $point click 1
  fi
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
