#!/bin/bash
# formview from outside: the window of a description written as text shows, its handlers are
# listed and left unbound, a click on the unbound button changes nothing, closing ends with
# status 0; a bad text or a class the library does not know is reported, with no window.
# Run on a private display (tests/with-display.sh).
# Usage: formview.sh FORMVIEW TFORM1.txt
set -u
here=$(dirname "$0")
source "$here/../../scripts/x11.sh"
source "$here/../checks.sh"
source "$here/../tool-files.sh"
FORMVIEW=$1 TEXT=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# view FILE: starts formview on FILE; PID, and WIN once a window NAME (default Form1) shows.
view() {
  ( exec ${HELLOPI_RUNNER:-} "$FORMVIEW" "$1" >"$work/out" 2>"$work/err" ) &
  PID=$!
  WIN=$(wait_window "$PID" "${2:-Form1}" 30) || WIN=""
}
close_view() {
  [ -n "$WIN" ] && wmctrl -i -c "$WIN"
  wait_exit "$PID"
}

view "$TEXT"
check "the stored description's window shows" "$([ -n "$WIN" ]; echo $?)"
expect_eq "... at its stored size" \
  "$(xwininfo -id "$WIN" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')" "320x240"
expect_eq "... its handler listed, not bound" "$(cat "$work/out")" \
  "not bound: Button1.OnClick = Button1Click"
xdotool mousemove --window "$WIN" 45 52 click 1
wait_drawn "$WIN" "$work/clicked.png"
# Into the field, which selects its text: the selection shows it.
primary_set() { FIELD=$(xclip -o -selection primary 2>/dev/null); [ -n "$FIELD" ]; }
FIELD=""
focus_window "$WIN" && xdotool key --window "$WIN" Tab && poll 10 primary_set
expect_eq "... the unbound button writes nothing" "$FIELD" "Edit1"
close_view
expect_eq "... closing ends with status 0" "$EXIT_STATUS" 0

# A changed text is what shows: the form's caption is the window's title.
sed 's/Caption = "Form1"/Caption = "Changed"/' "$TEXT" >"$work/changed.txt"
view "$work/changed.txt" Changed
check "a changed caption is the title" "$([ -n "$WIN" ]; echo $?)"
close_view

printf 'TForm1 Form1 {\n  Left = ?\n}\n' >"$work/bad.txt"
view "$work/bad.txt"
wait_exit "$PID"
expect_eq "a bad text is status 1" "$EXIT_STATUS" 1
expect_eq "... with its place" "$(cat "$work/err")" "$work/bad.txt:2:10: unexpected character"

printf 'TForm1 Form1 {\n  TMemo Memo1 {}\n}\n' >"$work/unknown.txt"
view "$work/unknown.txt"
wait_exit "$PID"
expect_eq "an unknown class is status 1" "$EXIT_STATUS" 1
expect_eq "... with the reader's error" "$(cat "$work/err")" \
  "$work/unknown.txt: EClassNotFound: Class \"TMemo\" not found"
# Files it cannot read: status 2 with the reason, before any window.
read_with() {  # read_with PATH [PREFIX...]
  local path=$1
  shift
  STATUS=0
  "$@" ${HELLOPI_RUNNER:-} "$FORMVIEW" "$path" >"$work/out" 2>"$work/err" || STATUS=$?
  ERR=$(cat "$work/err")
}
unreadable_inputs formview "$work/in"
finish_checks
