#!/bin/bash
# formview from outside: the window of a description written as text shows, its handlers are
# listed and left unbound, a click on the unbound button changes nothing, closing ends with
# status 0; a bad text or a class the library does not know is reported, with no window; a
# file it cannot read is status 2. Runs on a private display (tests/with-display.sh), each case
# with its own folder.
# Usage: formview.sh FORMVIEW TFORM1.txt
set -u
here=$(dirname "$0")
source "$here/../tool-files.sh"
source "$here/../cases.sh"
FORMVIEW=$1 TEXT=$2

case_the_stored_text_shows_unbound() {
  local win
  win=$(start_program "$FORMVIEW" "$TEXT")
  check "the stored description's window shows" $?
  expect_eq "... at its stored size" "$(window_size "$win")" "320x240"
  expect_eq "... its handler listed, not bound" "$(cat "$CASE_DIR/stdout")" \
    "not bound: Button1.OnClick = Button1Click"
  click_control "$win" Button1
  wait_drawn "$win" "$CASE_DIR/clicked.png"
  focus_window "$win"
  expect_eq "... the unbound button writes nothing" "$(read_field "$win" Edit1)" "Edit1"
  expect_eq "... closing ends with status 0" "$(close_program "$win")" 0
}

# A changed text is what shows: the form's caption is the window's title.
case_a_changed_caption_is_the_title() {
  local win
  sed 's/Caption = "Form1"/Caption = "Changed"/' "$TEXT" >"$CASE_DIR/changed.txt"
  win=$(RUN_WINDOW=Changed start_program "$FORMVIEW" "$CASE_DIR/changed.txt")
  check "a changed caption is the title" $?
  close_program "$win" >/dev/null
}

# view_fails NAME FILE STATUS MESSAGE: formview on FILE ends by itself with STATUS and MESSAGE.
view_fails() {
  local pid
  pid=$(launch "$FORMVIEW" "$2")
  expect_eq "$1 is status $3" "$(wait_exit "$pid")" "$3"
  expect_eq "... with its message" "$(cat "$CASE_DIR/stderr")" "$4"
}

case_faults_in_the_text() {
  printf 'TForm1 Form1 {\n  Left = ?\n}\n' >"$CASE_DIR/bad.txt"
  view_fails "a bad text" "$CASE_DIR/bad.txt" 1 "$CASE_DIR/bad.txt:2:10: unexpected character"
  # Every fault that reading would refuse, each at its place, before any window.
  printf 'TForm1 Form1 {\n  TGauge Gauge1 {}\n  TButton Button1 {\n    Foo = 1\n    Capton = "x"\n  }\n}\n' \
    >"$CASE_DIR/unknown.txt"
  view_fails "an unknown class and properties" "$CASE_DIR/unknown.txt" 1 \
    "$CASE_DIR/unknown.txt:2:3: Class \"TGauge\" not found
$CASE_DIR/unknown.txt:4:5: Unknown property: \"Foo\" in class TButton
$CASE_DIR/unknown.txt:5:5: Unknown property: \"Capton\" in class TButton (did you mean \"Caption\"?)"
}

# Files it cannot read: status 2 with the reason, before any window.
read_with() {  # read_with PATH [PREFIX...]
  local path=$1 pid
  shift
  pid=$(RUN_AS="$*" launch "$FORMVIEW" "$path")
  echo "$(wait_exit "$pid") $(cat "$CASE_DIR/stderr")"
}
case_behaves_like_a_tool() {
  # shellcheck disable=SC2086  # the runner is a word or none
  behaves_like_a_tool formview ${HELLOPI_RUNNER:-} "$FORMVIEW"
  # A fault in the text is found before the toolkit needs a display.
  local status=0
  printf 'TForm1 Form1 {\n  Left = ?\n}\n' >"$CASE_DIR/bad.txt"
  env -u DISPLAY timeout 60 ${HELLOPI_RUNNER:-} "$FORMVIEW" "$CASE_DIR/bad.txt" 2>"$CASE_DIR/err" ||
    status=$?
  expect_eq "a bad text without a display is status 1" "$status" 1
  expect_eq "... with its place" "$(cat "$CASE_DIR/err")" "$CASE_DIR/bad.txt:2:10: unexpected character"
}

case_unreadable_files() {
  unreadable_inputs formview "$CASE_DIR/in"
}

# --watch: each save builds the window afresh in its place (a new window, as a fresh start
# shows it); a save with a fault keeps the last good window and shows the fault in it; the next
# good save recovers. The pictures stay in the build tree's screenshots/ folder.
# rebuilt PID TITLE: waits for the window titled TITLE of PID and prints it.
rebuilt() { window_of "$1" "$2" 10; }
window_place() { timeout 10 xwininfo -id "$1" | awk '/Absolute upper-left/ { printf "%s ", $NF }'; }
case_watch_follows_the_file() {
  local win pid place shots=${HELLOPI_SCREENSHOTS:-$CASE_DIR}
  mkdir -p "$shots"
  cp "$TEXT" "$CASE_DIR/form.txt"
  win=$(start_program "$FORMVIEW" --watch "$CASE_DIR/form.txt")
  check "formview --watch opens the window" $? "$(cat "$CASE_DIR/stderr")"
  [ -n "$win" ] || return
  pid=$(pid_of "$win")
  wait_drawn "$win" "$shots/watch-start.png"
  place=$(window_place "$win")

  # A save as many editors make it: a new file renamed over the old one.
  sed -e 's/Caption = "Form1"/Caption = "Watched"/' -e 's/Caption = "Button1"/Caption = "Greet"/' \
    "$TEXT" >"$CASE_DIR/form.new"
  mv "$CASE_DIR/form.new" "$CASE_DIR/form.txt"
  win=$(rebuilt "$pid" Watched)
  check "a save that replaces the file builds the window again (its new title)" $?
  wait_drawn "$win" "$shots/watch-good-save.png" "$shots/watch-start.png"
  check "... and shows the button's new caption ($shots/watch-good-save.png)" $?
  expect_eq "... in the same place" "$(window_place "$win")" "$place"

  # A save with a fault, written in place.
  sed 's/Caption = "Button1"/Capton = "Greet"/' "$TEXT" >"$CASE_DIR/form.txt"
  poll 5 grep -q "form.txt:17:5: Unknown property: \"Capton\" in class TButton" "$CASE_DIR/stderr"
  check "a save with a fault reports it at its place" $? "$(cat "$CASE_DIR/stderr")"
  win=$(rebuilt "$pid" Watched)
  check "... and keeps the last good window" $?
  wait_drawn "$win" "$shots/watch-faulty-save.png" "$shots/watch-good-save.png"
  check "... shows it in the window ($shots/watch-faulty-save.png)" $?

  # The next good save recovers.
  cp "$TEXT" "$CASE_DIR/form.txt"
  win=$(rebuilt "$pid" Form1)
  check "the next good save builds the window again" $?

  # A save in two writes 300 ms apart: the window is built once it is whole, with no fault.
  local half=$(($(wc -c <"$TEXT") / 2)) faults_before
  faults_before=$(grep -c . "$CASE_DIR/stderr")
  sed 's/Caption = "Form1"/Caption = "Halves"/' "$TEXT" >"$CASE_DIR/whole.txt"
  { head -c "$half" "$CASE_DIR/whole.txt"; sleep 0.3; tail -c "+$((half + 1))" "$CASE_DIR/whole.txt"; } \
    >"$CASE_DIR/form.txt"
  win=$(rebuilt "$pid" Halves)
  check "a save in two writes builds the whole text" $?
  expect_eq "... with no fault for its first half" "$(grep -c . "$CASE_DIR/stderr")" "$faults_before"

  # The file gone, and its folder renamed away and made again: it is said, and followed.
  rm "$CASE_DIR/form.txt"
  poll 5 grep -q "form.txt is gone" "$CASE_DIR/stderr"
  check "a file that is gone is said to be" $? "$(cat "$CASE_DIR/stderr")"
  mkdir "$CASE_DIR/folder" && cp "$TEXT" "$CASE_DIR/folder/form.txt"
  close_program "$win" >/dev/null
  win=$(start_program "$FORMVIEW" --watch "$CASE_DIR/folder/form.txt") || return
  pid=$(pid_of "$win")
  mv "$CASE_DIR/folder" "$CASE_DIR/folder.old"
  mkdir "$CASE_DIR/folder"
  sed 's/Caption = "Form1"/Caption = "Moved"/' "$TEXT" >"$CASE_DIR/folder/form.txt"
  win=$(rebuilt "$pid" Moved)
  check "a folder renamed away and made again is followed" $? "$(cat "$CASE_DIR/stderr")"
  rm -r "$CASE_DIR/folder"
  mkdir "$CASE_DIR/folder"
  sed 's/Caption = "Form1"/Caption = "Again"/' "$TEXT" >"$CASE_DIR/folder/form.txt"
  win=$(rebuilt "$pid" Again)
  check "... and one removed and made again" $? "$(cat "$CASE_DIR/stderr")"
  expect_eq "closing the watched window ends with status 0" "$(close_program "$win")" 0
}

run_cases
