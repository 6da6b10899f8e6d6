# Starting, driving and reading a program of the class library's on a display, as a person
# would: the one way for the scripts and the end-to-end tests to start a program variant, wait
# for its window, click a control where the description places it, read the field and close
# the window. Needs scripts/x11.sh.
# shellcheck shell=bash

# launch PROGRAM [ARGS...]: starts PROGRAM (through $HELLOPI_RUNNER) in the background, from the
# folder RUN_DIR (default: the current one), with standard output and error in RUN_DIR/stdout
# and RUN_DIR/stderr. Settings for one start, given as assignments before the call:
#   RUN_ENV     words VAR=VALUE added to the program's environment
#   RUN_AS      a command that runs the program (setpriv ..., say)
#   RUN_CLOSED  the standard descriptors to start it with closed: any of 0 1 2
#   RUN_SETUP   a command of the caller's run in that folder just before the program starts
# Sets PID, and adds it to STARTED, so that whoever runs the cases can end what a case left.
STARTED=()
launch() {
  local dir=${RUN_DIR:-.}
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
  PID=$!
  STARTED+=("$PID")
}

# end_started: ends every program started here that still runs.
end_started() {
  local pid
  for pid in "${STARTED[@]}"; do
    kill -0 "$pid" 2>/dev/null || continue
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  STARTED=()
}

# start_program PROGRAM [ARGS...]: launches PROGRAM and waits up to RUN_WAIT seconds (default
# 30) for its window RUN_WINDOW (default Form1); sets PID, and WIN ("" when none showed).
start_program() {
  launch "$@"
  WIN=$(wait_window "$PID" "${RUN_WINDOW:-Form1}" "${RUN_WAIT:-30}") || WIN=""
  FOCUS=button
}

# close_window [TITLE]: asks the window manager to close WIN, as its close button would (TITLE,
# the window's title now, is for the desktops that find windows by their titles).
close_window() { [ -n "${WIN:-}" ] && timeout 10 wmctrl -i -c "$WIN"; }
# close_program [SECONDS]: closes WIN and waits for PID to end; sets STATUS.
close_program() {
  close_window
  wait_exit "$PID" "${1:-20}"
}

# --- where the description places the controls ----------------------------------------------

# control_point NAME [DX DY]: sets POINT to "X Y", the point DX,DY (default: the middle) of the
# control NAME as the description DESCRIPTION places it, read by formdump (FORMDUMP), and PLACE
# to its "LEFT TOP WIDTH HEIGHT"; both are set by whoever starts the program. Each control's
# place is read once.
declare -gA CONTROL_PLACES=()
control_point() {
  if [ -z "${CONTROL_PLACES[$1]:-}" ]; then
    CONTROL_PLACES[$1]=$(${HELLOPI_RUNNER:-} "$FORMDUMP" "$DESCRIPTION" 2>/dev/null |
      awk -v name="$1:" '/^[^ ]/ { inside = ($1 == name) }
                         inside && $2 == "=" { value[$1] = $3 }
                         END { if ("Left" in value)
                                 print value["Left"], value["Top"], value["Width"], value["Height"] }')
  fi
  local left top width height
  PLACE=${CONTROL_PLACES[$1]}
  read -r left top width height <<<"$PLACE"
  [ -n "$left" ] || { echo "no control $1 in ${DESCRIPTION:-(no DESCRIPTION)}" >&2; return 1; }
  POINT="$((left + ${2:-$((width / 2))})) $((top + ${3:-$((height / 2))}))"
}
# beside_controls WIN: sets POINT to a point of the client area of WIN near its far corner,
# away from the controls.
beside_controls() {
  local size
  size=$(window_size "$1")
  POINT="$((${size%x*} - 20)) $((${size#*x} - 40))"
}
# click_control WIN NAME [COUNT]: clicks the middle of control NAME COUNT times.
click_control() {
  control_point "$2" || return 1
  # shellcheck disable=SC2086  # X and Y
  timeout 10 xdotool mousemove --window "$1" $POINT click --repeat "${3:-1}" --delay 1 1
}

# --- reading the field ----------------------------------------------------------------------

# read_selection: sets SELECTION to the PRIMARY selection, which a field holds while its text is
# selected; fails while it is empty. xclip waits for the owner's answer without a deadline of its
# own (seen waiting for good under valgrind, the owner's text selected again meanwhile): it gets
# 5 seconds, and a read that takes longer fails like an empty one, for the caller's poll to try
# again.
read_selection() {
  SELECTION=$(timeout 5 xclip -o -selection primary 2>/dev/null) && [ -n "$SELECTION" ]
}

# read_field WIN EXPECTED [SECONDS]: sets FIELD to the text of the window's field, read the way a
# person can: Tab into the field (which selects its whole text) and paste the selection. Polls
# until it reads EXPECTED or SECONDS (default 10) pass. FOCUS says which of the window's two
# controls has the keyboard focus ("button" after start_program); it ends in the field, its
# text selected.
field_reads() {
  [ "${FOCUS:-button}" = field ] && timeout 10 xdotool key --window "$1" Tab  # out to the button first
  timeout 10 xdotool key --window "$1" Tab
  FOCUS=field
  SELECTION=""
  poll 1 read_selection
  FIELD=$SELECTION
  [ "$FIELD" = "$2" ]
}
read_field() { FIELD=""; poll "${3:-10}" field_reads "$1" "$2"; }
