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
