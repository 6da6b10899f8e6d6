# A private X server with a window manager, for running the program where there is no display.
# shellcheck shell=bash

# start_x11: starts Xvfb on a free display and openbox on it; exports DISPLAY.
start_x11() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
  XVFB_PID=$!
  read -r X11_DISPLAY <"$fifo"
  rm -f "$fifo"
  export DISPLAY=:$X11_DISPLAY
  openbox --sm-disable >/dev/null 2>&1 &
  OPENBOX_PID=$!
  for _ in $(seq 1 250); do
    wmctrl -m >/dev/null 2>&1 && return 0
    sleep 0.02
  done
  echo "the window manager did not start" >&2
  return 1
}

# stop_x11: stops the window manager, then the server.
stop_x11() {
  [ -n "${OPENBOX_PID:-}" ] && kill "$OPENBOX_PID" 2>/dev/null && wait "$OPENBOX_PID" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  OPENBOX_PID="" XVFB_PID=""
}

# wait_window PID NAME [SECONDS]: prints the id of the visible window NAME of process PID.
wait_window() {
  local pid=$1 name=$2 limit=${3:-20} w
  local tries=$((limit * 50))
  for _ in $(seq 1 "$tries"); do
    w=$(xdotool search --all --onlyvisible --pid "$pid" --name "^$name\$" 2>/dev/null | head -n 1)
    if [ -n "$w" ]; then echo "$w"; return 0; fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.02
  done
  return 1
}

# focus_window WIN [SECONDS]: gives WIN the keyboard focus and waits until it has it.
focus_window() {
  local win=$1 limit=${2:-10}
  [ -n "$win" ] || return 1
  for _ in $(seq 1 $((limit * 50))); do
    xdotool windowactivate "$win" 2>/dev/null || xdotool windowfocus "$win" 2>/dev/null
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$win" ] && return 0
    sleep 0.02
  done
  return 1
}

# dialog_of PID [SECONDS]: prints the id of the visible dialog window (a message box) of PID.
dialog_of() {
  local pid=$1 limit=${2:-20} w
  for _ in $(seq 1 $((limit * 50))); do
    for w in $(xdotool search --all --onlyvisible --pid "$pid" --name . 2>/dev/null); do
      if xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG; then echo "$w"; return 0; fi
    done
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.02
  done
  return 1
}

# wait_gone WIN [SECONDS]: waits until WIN is no longer shown.
wait_gone() {
  local win=$1 limit=${2:-10}
  [ -n "$win" ] || return 1
  for _ in $(seq 1 $((limit * 50))); do
    xwininfo -id "$win" 2>/dev/null | grep -q "IsViewable" || return 0
    sleep 0.02
  done
  return 1
}

# wait_exit PID [SECONDS]: waits for the child PID to end and sets EXIT_STATUS to its exit
# status; one still running after SECONDS is killed and its status is "hung". (Not inside $(...):
# a subshell cannot wait for its parent's children.)
wait_exit() {
  local pid=$1 limit=${2:-20}
  EXIT_STATUS=0
  for _ in $(seq 1 $((limit * 50))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.02
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    EXIT_STATUS=hung
    return
  fi
  wait "$pid" || EXIT_STATUS=$?
}
