# A private X server with a window manager, for running the program where there is no display.
# shellcheck shell=bash

# start_x11: starts Xvfb on a free display and openbox on it; exports DISPLAY.
start_x11() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  # Without key auto-repeat: a key held down by a slow input tool is still one key press.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -r 3>"$fifo" 2>/dev/null &
  XVFB_PID=$!
  read -r X11_DISPLAY <"$fifo"
  rm -f "$fifo"
  export DISPLAY=:$X11_DISPLAY
  # Ready once it runs its start-up command: it has announced itself (wmctrl -m answers) a
  # moment before, when a window mapped at once may still go unmanaged and stay unmapped.
  local ready
  ready=$(mktemp -u)
  openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
  OPENBOX_PID=$!
  # Natively it is ready within a second; an emulated one on a busy machine may take many.
  if poll 30 test -e "$ready"; then
    rm -f "$ready"
    return 0
  fi
  echo "the window manager did not start" >&2
  return 1
}

# stop_x11: stops the window manager, then the server.
stop_x11() {
  [ -n "${OPENBOX_PID:-}" ] && kill "$OPENBOX_PID" 2>/dev/null && wait "$OPENBOX_PID" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  OPENBOX_PID="" XVFB_PID=""
}

# poll SECONDS COMMAND...: runs COMMAND every 20 ms until it succeeds; fails once SECONDS of
# wall-clock time have passed (however long COMMAND itself takes each round), or at once when
# COMMAND answers 2 (it knows that waiting longer cannot help). The one waiting loop of the
# scripts and tests: everything that waits for a state waits through it.
# (The clock is the shell's own, in microseconds, whatever the locale's decimal sign.)
poll() {
  local deadline=$((${EPOCHREALTIME/[.,]/} + $1 * 1000000)) status
  shift
  while :; do
    "$@"
    status=$?
    [ "$status" = 0 ] && return 0
    [ "$status" = 2 ] && return 1
    [ "${EPOCHREALTIME/[.,]/}" -lt "$deadline" ] || return 1
    sleep 0.02
  done
}

# wait_found PID SECONDS COMMAND...: runs COMMAND every 20 ms until it prints something, and
# prints that; fails after SECONDS, or at once when the process PID has ended.
found_while_alive() {  # found_while_alive PID COMMAND...: FOUND is what COMMAND printed
  local pid=$1
  shift
  FOUND=$("$@")
  [ -n "$FOUND" ] && return 0
  kill -0 "$pid" 2>/dev/null || return 2
  return 1
}
wait_found() {
  local pid=$1 limit=$2 FOUND=""
  shift 2
  poll "$limit" found_while_alive "$pid" "$@" && echo "$FOUND"
}

# visible_window PID NAME: the visible window NAME of process PID, if there is one.
visible_window() {
  timeout 10 xdotool search --all --onlyvisible --pid "$1" --name "$(exactly "$2")" 2>/dev/null |
    head -n 1
}
# exactly TEXT: the regular expression that matches TEXT alone (a title such as "*notes.txt").
exactly() { printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\\.*^$+?(){}|/]/\\&/g')"; }

# visible_dialog PID: the visible dialog window (a message box) of process PID, if there is one.
visible_dialog() {
  local w
  for w in $(timeout 10 xdotool search --all --onlyvisible --pid "$1" --name . 2>/dev/null); do
    if timeout 10 xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG; then echo "$w"; return; fi
  done
}

# wait_window PID NAME [SECONDS]: prints the id of the visible window NAME of process PID. When
# none shows while the process lives, tells on standard error what the process waits in and
# which windows it has, mapped or not.
wait_window() {
  wait_found "$1" "${3:-20}" visible_window "$1" "$2" && return 0
  if kill -0 "$1" 2>/dev/null; then
    {
      echo "no visible window $2 of process $1 after ${3:-20} s; it waits in" \
        "$(cat "/proc/$1/wchan" 2>/dev/null), state $(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)"
      local w
      for w in $(timeout 10 xdotool search --all --pid "$1" 2>/dev/null); do
        timeout 10 xwininfo -id "$w" 2>/dev/null | grep -E 'xwininfo:|Map State'
      done
    } >&2
  fi
  return 1
}

# press_keys WIN KEY...: gives WIN the focus and presses the keys on the keyboard, as a person
# would (XTEST): GTK 3 takes no key that another client sends to a window.
press_keys() {
  focus_window "$1" || return 1
  shift
  timeout 10 xdotool key --delay 12 "$@"
}
# type_into WIN [--delay MS] TEXT: types TEXT into WIN the same way.
type_into() {
  focus_window "$1" || return 1
  shift
  timeout 30 xdotool type "$@"
}

# dialog_of PID [SECONDS]: prints the id of the visible dialog window of process PID.
dialog_of() { wait_found "$1" "${2:-20}" visible_dialog "$1"; }

# answer_box WIN ANSWER: gives the box WIN the focus and answers it with the keys ANSWER, or
# with "close": the window manager's close.
answer_box() {
  focus_window "$1"
  if [ "$2" = close ]; then timeout 10 wmctrl -i -c "$1"; else timeout 10 xdotool key "$2"; fi
}

# has_focus WIN [DIRECT]: asks the window manager to give WIN the focus, or with DIRECT sets it
# directly; succeeds once WIN has it.
has_focus() {
  if [ -z "${2:-}" ]; then
    timeout 10 xdotool windowactivate "$1" 2>/dev/null
  else
    timeout 10 xdotool windowraise "$1" windowfocus "$1" 2>/dev/null
  fi
  [ "$(timeout 10 xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# focus_window WIN [SECONDS]: gives WIN the keyboard focus and waits until it has it: through
# the window manager first, then, should its rules hold the window back for a second, directly.
# When WIN does not get it, tells on standard error where the focus is.
focus_window() {
  [ -n "$1" ] || return 1
  poll 1 has_focus "$1" && return 0
  poll "$((${2:-10} - 1))" has_focus "$1" direct && return 0
  {
    echo "window $1 did not get the focus in ${2:-10} s; the focus is on" \
      "$(timeout 10 xdotool getwindowfocus 2>&1), the window manager's active window is" \
      "$(timeout 10 xprop -root _NET_ACTIVE_WINDOW 2>&1 | sed 's/.*# //')"
    timeout 10 xwininfo -id "$1" 2>&1 | grep -E 'xwininfo|Map State'
  } >&2
  return 1
}

# wait_gone WIN [SECONDS]: waits until WIN is no longer shown.
not_shown() { ! timeout 10 xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
wait_gone() { [ -n "$1" ] && poll "${2:-10}" not_shown "$1"; }

# ended PID: whether the process PID is gone (it has ended and its parent has reaped it).
ended() { ! kill -0 "$1" 2>/dev/null; }

# window_size WIN: the client size of WIN, as WIDTHxHEIGHT.
window_size() {
  timeout 10 xwininfo -id "$1" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# take_picture WIN FILE: a picture of the window WIN as the screen shows it. Within 10 s: import
# has been seen to wait for ever on a window that went while it asked about it.
take_picture() { [ -n "$1" ] && timeout 10 import -window "$1" "$2" 2>/dev/null; }

# settled_picture WIN FILE [DIFFERENT_FROM]: saves a picture of WIN into FILE and succeeds when
# it is drawn: the same as the picture taken just before (FILE.last), more than two colours, and,
# given DIFFERENT_FROM, not the same as that picture.
settled_picture() {
  local win=$1 file=$2 other=${3:-}
  [ -f "$file" ] && mv "$file" "$file.last"
  take_picture "$win" "$file" || return 1
  [ -f "$file.last" ] && timeout 10 compare -metric AE "$file" "$file.last" null: 2>/dev/null || return 1
  [ "$(timeout 10 identify -format '%k' "$file" 2>/dev/null)" -gt 2 ] || return 1
  [ -z "$other" ] || ! timeout 10 compare -metric AE "$file" "$other" null: 2>/dev/null
}
# wait_drawn WIN FILE [DIFFERENT_FROM] [SECONDS]: waits until settled_picture succeeds.
wait_drawn() {
  rm -f "$2" "$2.last"
  poll "${4:-20}" settled_picture "$1" "$2" "${3:-}"
  local status=$?
  rm -f "$2.last"
  return $status
}
