# Starting, driving and reading a program of the class library's on a display, as a person
# would: the one way for the scripts and the end-to-end tests to start a program variant, wait
# for its window, click a control where the description places it, read the field and close
# the window. Every helper prints what it finds and succeeds when it found it, so that callers
# take the results they need: win=$(start_program ...), status=$(close_program "$win"). Needs
# scripts/x11.sh.
# shellcheck shell=bash

# What this shell has started is kept in a folder of its own, RUNS, which whoever sources this
# file removes at the end (drop_run_records): the list "started", and for each program
# PID.status, its exit status once it has ended, and for each of its windows window.ID, its PID.
# A program is watched by a shell of its own, so that a helper run inside $(...) can still
# learn how a program it did not start ended.
RUNS=$(mktemp -d "${TMPDIR:-/tmp}/programs.XXXXXX")
drop_run_records() { rm -rf "$RUNS"; }

# launch PROGRAM [ARGS...]: starts PROGRAM (through $HELLOPI_RUNNER) in the background, from the
# folder RUN_DIR (default: the current one), with standard output and error in RUN_DIR/stdout
# and RUN_DIR/stderr, and prints its PID. Settings for one start, given as assignments before
# the call:
#   RUN_ENV     words VAR=VALUE added to the program's environment
#   RUN_AS      a command that runs the program (setpriv ..., say)
#   RUN_CLOSED  the standard descriptors to start it with closed: any of 0 1 2
#   RUN_SETUP   a command of the caller's run in that folder just before the program starts
launch() {
  local dir=${RUN_DIR:-.}
  (
    (
      cd "$dir" || exit 1
      exec >stdout 2>stderr
      ${RUN_SETUP:-true} || exit 1
      for fd in ${RUN_CLOSED:-}; do
        case $fd in
          0) exec 0<&- ;;
          1) exec 1>&- ;;
          2) exec 2>&- ;;
        esac
      done
      # shellcheck disable=SC2086  # the settings are lists of words
      exec env ${RUN_ENV:-} ${RUN_AS:-} ${HELLOPI_RUNNER:-} "$@"
    ) &
    local pid=$! status=0
    echo "$pid" >>"$RUNS/started"
    echo "$pid"
    # The watcher holds none of the caller's descriptors: a $(...) around the call ends now.
    exec >/dev/null 2>&1 </dev/null
    wait "$pid" || status=$?
    echo "$status" >"$RUNS/$pid.status.new" && mv "$RUNS/$pid.status.new" "$RUNS/$pid.status"
  ) &
}

# has_ended PID: whether the program PID started here has ended (its status is known).
has_ended() { [ -e "$RUNS/$1.status" ]; }

# wait_exit PID [SECONDS]: waits for the program PID to end and prints its exit status; one still
# running after SECONDS (default 20) is killed, and its status is "hung".
wait_exit() {
  if poll "${2:-20}" has_ended "$1"; then
    cat "$RUNS/$1.status"
    return 0
  fi
  kill -9 "$1" 2>/dev/null
  poll 10 has_ended "$1"
  echo hung
}

# end_started: ends every program started here that still runs.
end_started() {
  local pid
  [ -f "$RUNS/started" ] || return 0
  while read -r pid; do
    has_ended "$pid" && continue
    kill -9 "$pid" 2>/dev/null
    poll 10 has_ended "$pid"
  done <"$RUNS/started"
  rm -f "$RUNS/started"
}

# pid_of WIN: the PID of the program whose window WIN is.
pid_of() {
  [ -n "$1" ] || return 1
  cat "$RUNS/window.$1" 2>/dev/null || timeout 10 xdotool getwindowpid "$1" 2>/dev/null
}
# window_of PID NAME [SECONDS]: waits (default 20 s) for the visible window NAME of the program
# PID and prints its id, which pid_of then knows.
window_of() {
  local win
  win=$(wait_window "$@") || return 1
  echo "$1" >"$RUNS/window.$win"
  echo "$win"
}

# start_program PROGRAM [ARGS...]: launches PROGRAM, waits up to RUN_WAIT seconds (default 30)
# for its window RUN_WINDOW (default Form1) and prints the window's id. Fails when none shows,
# and says on standard error when the program ended before.
start_program() {
  local pid
  pid=$(launch "$@")
  window_of "$pid" "${RUN_WINDOW:-Form1}" "${RUN_WAIT:-30}" && return 0
  has_ended "$pid" &&
    echo "$1 ended with status $(cat "$RUNS/$pid.status") before its window ${RUN_WINDOW:-Form1} showed" >&2
  return 1
}

# close_window WIN: asks the window manager to close WIN, as its close button would.
close_window() { [ -n "$1" ] && timeout 10 wmctrl -i -c "$1"; }
# close_program WIN [SECONDS]: closes WIN and prints the exit status of its program, which it
# waits for (default 20 s).
close_program() {
  local pid
  pid=$(pid_of "$1") || return 1
  close_window "$1"
  wait_exit "$pid" "${2:-20}"
}

# --- where the description places the controls ----------------------------------------------

# control_place NAME: prints "LEFT TOP WIDTH HEIGHT" of the control NAME as the description
# DESCRIPTION places it, read by formdump (FORMDUMP); both are set by whoever starts the
# program. The places of a description are read once, into RUNS.
control_place() {
  local places
  places=$RUNS/places.$(printf '%s' "${DESCRIPTION:-}" | md5sum | cut -c1-16)
  if [ ! -f "$places" ]; then
    ${HELLOPI_RUNNER:-} "$FORMDUMP" "$DESCRIPTION" 2>/dev/null |
      awk '/^[^ ]/ { name = $1; sub(/:$/, "", name) }
           /^ / && $2 == "=" && $1 ~ /^(Left|Top|Width|Height)$/ { value[name, $1] = $3; seen[name] = 1 }
           END { for (n in seen) if ((n, "Left") in value)
                   print n, value[n, "Left"], value[n, "Top"], value[n, "Width"], value[n, "Height"] }' \
        >"$places.new" && mv "$places.new" "$places"
  fi
  local place
  place=$(awk -v name="$1" '$1 == name { print $2, $3, $4, $5; exit }' "$places" 2>/dev/null)
  [ -n "$place" ] || { echo "no control $1 in ${DESCRIPTION:-(no DESCRIPTION)}" >&2; return 1; }
  echo "$place"
}
# control_point NAME [DX DY]: prints "X Y", the point DX,DY (default: the middle) of the control
# NAME as the description places it.
control_point() {
  local left top width height
  read -r left top width height <<<"$(control_place "$1")" && [ -n "$left" ] || return 1
  echo "$((left + ${2:-$((width / 2))})) $((top + ${3:-$((height / 2))}))"
}
# beside_controls WIN: prints a point of the client area of WIN near its far corner, away from
# the controls.
beside_controls() {
  local size
  size=$(window_size "$1")
  echo "$((${size%x*} - 20)) $((${size#*x} - 40))"
}
# click_control WIN NAME [COUNT]: clicks the middle of control NAME COUNT times.
click_control() {
  local point
  point=$(control_point "$2") || return 1
  # shellcheck disable=SC2086  # X and Y
  timeout 10 xdotool mousemove --window "$1" $point click --repeat "${3:-1}" --delay 1 1
}

# --- reading the field ----------------------------------------------------------------------

# read_selection: prints the PRIMARY selection, which a field holds while its text is selected;
# fails while it is empty. xclip waits for the owner's answer without a deadline of its own
# (seen waiting for good under valgrind, the owner's text selected again meanwhile): it gets 5
# seconds, and a read that takes longer fails like an empty one, for the caller's poll to try
# again.
read_selection() {
  local selection
  selection=$(timeout 5 xclip -o -selection primary 2>/dev/null) && [ -n "$selection" ] &&
    echo "$selection"
}

# read_field WIN EXPECTED [SECONDS] [FOCUS]: prints the text of the window's field, read the way
# a person can: Tab into the field (which selects its whole text) and paste the selection. Polls
# until it reads EXPECTED or SECONDS (default 10) pass, and prints what it read last. FOCUS says
# which of the window's two controls has the keyboard focus: "button" (the default, as after
# start_program or a click of the button) or "field". It ends in the field, its text selected.
field_reads() {
  [ "$focus" = field ] && press_keys "$1" Tab  # out to the button first
  press_keys "$1" Tab
  focus=field
  read_text=$(poll 1 read_selection) || read_text=""
  [ "$read_text" = "$2" ]
}
read_field() {
  local focus=${4:-button} read_text="" status=0
  poll "${3:-10}" field_reads "$1" "$2" || status=1
  echo "$read_text"
  return $status
}
