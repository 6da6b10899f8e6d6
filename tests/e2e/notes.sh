#!/bin/bash
# The example editor, notes, driven from outside as a person would: a file opened through the
# file chooser, edited, saved from the menu by the pointer and read back from the disk, with
# its permissions and through a symbolic link; a save into a folder that takes no new file,
# refused and then agreed to; a write that fails, leaving the old file whole; the Settings
# dialog answered both ways; the question on closing with changes, answered each way; the About
# box with the program's icon. What it shows (menus, tabs, dialogs, the status bar) is read as
# a screen reader reads it, through AT-SPI; input goes through the X server or, on the Wayland
# desktop (HELLOPI_DESKTOP=wayland), through the compositor.
# Usage: notes.sh NOTES
set -u
here=$(dirname "$0")
source "$here/../cases.sh"
NOTES=$1
READ_APP=notes SHOTS_NAME=notes
source "$here/screen-reader.sh"

# start [FILE]: the case's notes, with the accessibility bridge, opening FILE; prints its
# window, which is titled after FILE.
start() {
  cp "$NOTES" "$CASE_DIR/notes"
  local title="Untitled - Notes"
  [ $# -gt 0 ] && title="${1##*/} - Notes"
  RUN_ENV="GTK_MODULES=gail:atk-bridge" RUN_AS="env -u NO_AT_BRIDGE" RUN_WINDOW=$title \
    start_program "$CASE_DIR/notes" "$@"
}
# The program runs as the desktop's user where the desktop has one: the case's files are its.
own() { [ -n "${DESKTOP_USER:-}" ] && [ "$(id -u)" = 0 ] && chown -R "$DESKTOP_USER:" "$@"; :; }
# holds FILE TEXT: whether FILE holds exactly TEXT (printf's escapes in it).
holds() { cmp -s "$1" <(printf "$2"); }
# menu_closed: no menu item is on the screen.
menu_closed() { ! now_shows "menu item: Open…"; }
# chooser_focused: waits until the file chooser's window has the focus.
chooser_is_active() {
  [ "${HELLOPI_DESKTOP:-}" = wayland ] && return 0
  [ "$(timeout 10 xdotool getactivewindow getwindowname 2>/dev/null)" = "Open a text" ]
}
chooser_focused() { poll 10 chooser_is_active; }
# open_file PATH: File > Open by its shortcut, the path typed into the file chooser's location
# (Ctrl+L), over the name of the file it has picked.
open_file() {
  key ctrl+o
  shows_like "^dialog: Open a text" || { echo "no file chooser opened"; return 1; }
  # The chooser takes the keys once it has the focus (GTK 3's would begin a search in the
  # window behind it, or in itself before its location entry is asked for).
  chooser_focused || { echo "the file chooser did not get the focus"; return 1; }
  key ctrl+l ctrl+a
  type_text "$1"
  screenshot file-chooser
  key Return
}
# menu_item MENU ITEM: picks ITEM of the menu bar's MENU, by the pointer where it can
# (screen-reader.sh).
menu_item() {
  open_menu "$1" && shows "menu item: $2" && pick_item "$2"
}

case_a_file_opened_edited_saved_and_read_back() {
  local win="" pid
  printf 'one\ntwo\n' >"$CASE_DIR/notes.txt"
  chmod 640 "$CASE_DIR/notes.txt"
  own "$CASE_DIR"
  win=$(start)
  check "the window opens" $? "$(cat "$CASE_DIR/stderr")"
  [ -n "$win" ] || return
  pid=$(pid_of "$win")
  shows "status bar: Untitled | 0 lines"
  check "the status bar tells an untitled text of no lines" $? "$(read_controls)"
  shows "menu: File" && now_shows "menu: Help"
  check "the menu bar holds File and Help" $?
  # The one click in a pop-up menu through the compositor: the last click of the case.
  click "menu: File"
  shows "menu item: Open…"
  check "File, clicked, opens its menu" $? "$(shown '^menu item')"
  screenshot menu
  key Escape
  poll 10 menu_closed
  check "... and Escape closes it" $?
  open_file "$CASE_DIR/notes.txt"
  shows "status bar: $CASE_DIR/notes.txt | 2 lines"
  check "a file opened through the file chooser is shown with its name and lines" $? \
    "$(shown '^status bar')"
  expect_eq "... and its text" "$(shown '^text: ')" "text: one | two | "
  key ctrl+End
  type_text "three"
  key Return
  shows "status bar: $CASE_DIR/notes.txt | 3 lines"
  check "a line typed counts" $? "$(shown '^status bar')"
  screenshot edited
  menu_item File Save
  poll 10 holds "$CASE_DIR/notes.txt" 'one\ntwo\nthree\n'
  check "File > Save, by the pointer, writes the text to the disk" $? \
    "$(od -c "$CASE_DIR/notes.txt" | head -5)"
  expect_eq "... keeping the file's permissions" "$(stat -c %a "$CASE_DIR/notes.txt")" 640
  expect_eq "... and leaving no other file beside it" "$(ls -A "$CASE_DIR" | grep -v '^std\|^notes$')" \
    notes.txt
  key ctrl+q
  expect_eq "Quit, with nothing unsaved, ends it with 0 at once" "$(wait_exit "$pid" 20)" 0
}

case_a_save_through_a_link_replaces_the_file_it_names() {
  local win="" pid
  mkdir "$CASE_DIR/texts"
  printf 'kept\n' >"$CASE_DIR/texts/real.txt"
  ln -s texts/real.txt "$CASE_DIR/link.txt"
  own "$CASE_DIR"
  win=$(start "$CASE_DIR/link.txt") ||
    { check "the window opens" 1 "$(cat "$CASE_DIR/stderr")"; return; }
  pid=$(pid_of "$win")
  shows "status bar: $CASE_DIR/link.txt | 1 line"
  check "a file opened through a link" $? "$(shown '^status bar')"
  key ctrl+End
  type_text "added"
  key ctrl+s
  poll 10 holds "$CASE_DIR/texts/real.txt" 'kept\nadded'
  check "Ctrl+S saves into the file the link names" $? "$(cat "$CASE_DIR/texts/real.txt")"
  [ -L "$CASE_DIR/link.txt" ] && [ "$(readlink "$CASE_DIR/link.txt")" = texts/real.txt ]
  check "... and the link stays a link to it" $?
  key ctrl+q
  wait_exit "$pid" 20 >/dev/null
}

case_a_folder_that_takes_no_new_file() {
  local win="" pid
  mkdir "$CASE_DIR/locked"
  printf 'old\n' >"$CASE_DIR/locked/plan.txt"
  own "$CASE_DIR"
  chmod 666 "$CASE_DIR/locked/plan.txt"
  chmod 555 "$CASE_DIR/locked"
  # The permissions bind every user but root, which a folder made immutable binds too.
  local immutable=""
  if [ "$(id -u)" = 0 ] && [ -z "${DESKTOP_USER:-}" ]; then
    chattr +i "$CASE_DIR/locked" 2>/dev/null && immutable=yes
  fi
  # Where neither binds the program's user (root, on a file system without the immutable flag,
  # as in a chroot's), the case has nothing to try: it says so.
  if ${DESKTOP_AS:-} touch "$CASE_DIR/locked/probe" 2>/dev/null; then
    rm -f "$CASE_DIR/locked/probe"
    echo "skipped: here the program's user can make files in any folder"
  else
    win=$(start "$CASE_DIR/locked/plan.txt") && pid=$(pid_of "$win")
  fi
  if [ -n "$win" ]; then
    key ctrl+End
    type_text "new"
    key ctrl+s
    shows_like "^dialog: .*The folder of $CASE_DIR/locked/plan.txt takes no new file"
    check "a save into the folder says that it takes no new file" $? "$(shown '^dialog')"
    screenshot folder-refused
    key Escape
    poll 10 no_dialog
    holds "$CASE_DIR/locked/plan.txt" 'old\n'
    check "... and, refused, leaves the file as it was" $?
    key ctrl+s
    shows_like "^dialog: .*takes no new file"
    key Return
    poll 10 holds "$CASE_DIR/locked/plan.txt" 'old\nnew'
    check "... and, agreed to, writes the file in place" $? "$(cat "$CASE_DIR/locked/plan.txt")"
    expect_eq "... with nothing left beside it" "$(ls -A "$CASE_DIR/locked")" plan.txt
    key ctrl+q
    expect_eq "saved, it quits at once" "$(wait_exit "$pid" 20)" 0
  elif [ -f "$CASE_DIR/stderr" ]; then
    check "the window opens" 1 "$(cat "$CASE_DIR/stderr")"
  fi
  [ -n "$immutable" ] && chattr -i "$CASE_DIR/locked"
  chmod 755 "$CASE_DIR/locked"
}

case_a_write_that_fails_keeps_the_old_file() {
  local win="" pid folder=$CASE_DIR reason="File too large" setup="ulimit -f 1"
  # Past a 1 KiB limit on the files it writes, each write fails (EFBIG). A Wayland client's
  # window buffers are files too, which that limit refuses: for a native window the file is
  # on a full file system of the desktop's own (ENOSPC).
  if [ -n "${NATIVE:-}" ]; then
    folder=$CASE_DIR/full reason="No space left on device" setup=true
    mkdir "$folder" && mount -t tmpfs -o size=64k,mode=0777 tmpfs "$folder" ||
      { check "a small file system of the desktop's own" 1; return; }
  fi
  head -c 3000 /dev/zero | tr '\0' 'x' >"$folder/big.txt"
  cp "$folder/big.txt" "$CASE_DIR/big.before"
  [ "$folder" = "$CASE_DIR" ] || head -c 100000 /dev/zero >"$folder/filler" 2>/dev/null
  own "$CASE_DIR" "$folder"
  win=$(RUN_SETUP=$setup start "$folder/big.txt") ||
    { check "the window opens" 1 "$(cat "$CASE_DIR/stderr")"; return; }
  pid=$(pid_of "$win")
  type_text "y"
  key ctrl+s
  shows_like "^dialog: .*Cannot save $folder/big.txt: $reason"
  check "a write that fails is reported" $? "$(shown '^dialog')"
  key Return
  poll 10 no_dialog
  cmp -s "$folder/big.txt" "$CASE_DIR/big.before"
  check "... and the old file is whole" $?
  expect_eq "... with nothing left beside it" \
    "$(ls -A "$folder" | grep -v '^std\|^notes$\|^big.before$\|^full$\|^filler$')" big.txt
  close_window "$win"
  shows_like "^dialog: Question: Save the changes to big.txt\?"
  key alt+n
  expect_eq "closing, its changes let go, ends it with 0" "$(wait_exit "$pid" 20)" 0
  [ "$folder" = "$CASE_DIR" ] || umount "$folder"
}

case_the_settings_dialog_answered_both_ways() {
  local win="" pid
  printf 'a\tb\nc\n' >"$CASE_DIR/tabs.txt"
  own "$CASE_DIR"
  win=$(start "$CASE_DIR/tabs.txt") ||
    { check "the window opens" 1 "$(cat "$CASE_DIR/stderr")"; return; }
  pid=$(pid_of "$win")
  menu_item File "Settings…"
  wait_placed "$pid" Settings
  shows "page tab: View, selected: True" && now_shows "page tab: Saving, selected: False"
  check "File > Settings shows the dialog on its first page" $? "$(read_controls)"
  shows "check box: Wrap long lines, checked: False"
  check "... showing the settings as they are" $?
  # Through the compositor, presses in a dialog that opens after a pop-up menu now and then go
  # astray (sway 1.7 and labwc 0.8, XWayland, wayvnc 0.9: the pointer seen far from where it was
  # sent, the first press lost, twice in a row too): there the dialog is answered by its keys,
  # the mnemonics and Ctrl+Page Down, which change the page and take the focus to its first
  # control. The pointer clicks in it under X11, and through the compositor elsewhere.
  if [ "${HELLOPI_DESKTOP:-}" = wayland ]; then
    key alt+w
    shows "check box: Wrap long lines, checked: True"
    check "Alt+W, its mnemonic, checks Wrap long lines" $?
    key ctrl+Page_Down
    shows "page tab: Saving, selected: True"
    check "Ctrl+Page Down shows the Saving page" $? "$(shown '^page tab')"
    shows "combo box: Unix (LF)" && now_shows "spin button: 0"
    check "... with its combo box and its spin edit" $? "$(read_controls)"
    key Down
  else
    click_to "check box: Wrap long lines, checked: False" "check box: Wrap long lines, checked: True"
    check "a click checks Wrap long lines" $?
    click "page tab: Saving, selected: False"
    shows "page tab: Saving, selected: True"
    check "a click on the Saving tab shows its page" $? "$(shown '^page tab')"
    shows "combo box: Unix (LF)" && now_shows "spin button: 0"
    check "... with its combo box and its spin edit" $? "$(read_controls)"
    click "combo box: Unix (LF)"
    shows "menu item: Windows (CR LF)" && pick_item "Windows (CR LF)"
  fi
  shows "combo box: Windows (CR LF)"
  check "the combo box picks Windows line ends" $? "$(shown '^combo')"
  # Tab goes on from the combo box to the spin edit, as their tab order says.
  key Tab ctrl+a
  type_text "4"
  key Tab
  shows "spin button: 4"
  check "Tab goes on to the spin edit, which takes 4 typed" $? "$(shown '^spin')"
  screenshot settings
  key Return
  poll 10 eval '! now_shows "page tab: View, selected: False"'
  check "Return presses OK, the default button, and the dialog goes" $?
  key ctrl+s
  poll 10 holds "$CASE_DIR/tabs.txt" 'a    b\r\nc\r\n'
  check "... and the saved file has its line ends and tabs as set" $? \
    "$(od -c "$CASE_DIR/tabs.txt" | head -3)"

  key alt+f t
  wait_placed "$pid" Settings
  shows "check box: Wrap long lines, checked: True"
  check "the dialog shows again with what OK kept" $?
  if [ "${HELLOPI_DESKTOP:-}" = wayland ]; then
    key alt+b
  else
    click "check box: Show the status bar, checked: True"
  fi
  shows "check box: Show the status bar, checked: False"
  check "... and Show the status bar, unchecked, is shown unchecked" $?
  key ctrl+Page_Down
  shows "page tab: Saving, selected: True"
  key Escape
  poll 10 eval '! now_shows "page tab: Saving, selected: True"'
  check "Escape presses Cancel, and the dialog goes" $?
  shows_like "^status bar: $CASE_DIR/tabs.txt"
  check "... keeping the status bar that it would have hidden" $? "$(read_controls)"
  key alt+f t
  shows "check box: Show the status bar, checked: True"
  check "... and the dialog shows what was kept" $?
  key Escape
  # Quit goes to the main window once the dialog has gone: sent while it still shows, the dialog
  # would take it (seen under labwc and sway through XWayland).
  poll 10 eval '! shown "^page tab: " >/dev/null'
  key ctrl+q
  expect_eq "the file saved, Quit ends it with 0" "$(wait_exit "$pid" 20)" 0
}

case_closing_with_changes_asks() {
  local win="" pid
  printf 'draft\n' >"$CASE_DIR/draft.txt"
  own "$CASE_DIR"
  win=$(start) ||
    { check "the window opens" 1 "$(cat "$CASE_DIR/stderr")"; return; }
  pid=$(pid_of "$win")
  type_text "unsaved"
  close_window "$win"
  shows_like "^dialog: Question: Save the changes to Untitled\?"
  check "closing with changes asks whether to save them" $? "$(read_controls)"
  screenshot asks
  key Escape
  poll 10 no_dialog
  ! has_ended "$pid" && shows "text: unsaved"
  check "Escape (Cancel) keeps the window and its text" $?
  close_window "$win"
  shows_like "^dialog: Question: Save the changes to Untitled\?"
  key alt+n
  expect_eq "No lets the changes go and ends it with 0" "$(wait_exit "$pid" 20)" 0

  win=$(start "$CASE_DIR/draft.txt") ||
    { check "the window opens again" 1 "$(cat "$CASE_DIR/stderr")"; return; }
  pid=$(pid_of "$win")
  key ctrl+End
  type_text "more"
  close_window "$win"
  shows_like "^dialog: Question: Save the changes to draft.txt\?"
  key Return
  expect_eq "Yes saves and ends it with 0" "$(wait_exit "$pid" 20)" 0
  holds "$CASE_DIR/draft.txt" 'draft\nmore'
  check "... the changes in the file" $? "$(cat "$CASE_DIR/draft.txt")"
}

case_the_about_box_shows_the_icon() {
  local win="" pid
  own "$CASE_DIR"
  win=$(start) ||
    { check "the window opens" 1 "$(cat "$CASE_DIR/stderr")"; return; }
  pid=$(pid_of "$win")
  menu_item Help "About Notes"
  wait_placed "$pid" "About Notes"
  shows "image: 64x64" && now_shows "label: Notes 1.0"
  check "Help > About shows the icon and the name" $? "$(read_controls)"
  screenshot about
  key Return
  poll 10 eval '! now_shows "image: 64x64"'
  check "Return closes it" $?
  key ctrl+q
  expect_eq "Quit ends it with 0" "$(wait_exit "$pid" 20)" 0
}

run_cases
