# A private Wayland desktop, as the board's is: sway (a wlroots compositor) on its headless
# backend with the pixman renderer, X programs shown through XWayland, floating windows. sway
# refuses to run as root: as root the desktop belongs to an ordinary user made for it
# (DESKTOP_USER), otherwise to whoever runs it. Everything a person does there goes through the
# compositor's own protocols: the pointer through its virtual-pointer protocol (wayvnc, which a
# few lines of VNC reach over a UNIX socket), the keys through its virtual-keyboard protocol
# (wtype), screenshots through its screen-copy protocol (grim), closing through its own command.
# Needs scripts/x11.sh (poll); with scripts/program.sh, the program's start_program,
# close_program and click_control become the same steps done through the compositor.
# shellcheck shell=bash

WAYLAND_HOME=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
DESKTOP_USER=hellopi-wayland

# start_wayland: starts the desktop, with a session bus of its own, and its VNC server; exports
# DESKTOP_AS (the words that run a command as the desktop's user, in the desktop's environment),
# DESKTOP_DIR (its runtime folder, of mode 700) and the desktop's WAYLAND_DISPLAY, DISPLAY
# (XWayland's), SWAYSOCK and DBUS_SESSION_BUS_ADDRESS.
start_wayland() {
  local as_user=""
  if [ "$(id -u)" -eq 0 ]; then
    id "$DESKTOP_USER" >/dev/null 2>&1 ||
      useradd --create-home --shell /usr/sbin/nologin "$DESKTOP_USER" || return 1
    as_user="setpriv --reuid=$(id -u "$DESKTOP_USER") --regid=$(id -g "$DESKTOP_USER") --init-groups"
    as_user+=" env HOME=$(getent passwd "$DESKTOP_USER" | cut -d: -f6) USER=$DESKTOP_USER"
    as_user+=" LOGNAME=$DESKTOP_USER"
  else
    as_user="env"
  fi
  DESKTOP_DIR=$(mktemp -d /tmp/hellopi-wayland.XXXXXX) || return 1
  chmod 700 "$DESKTOP_DIR"
  [ "$(id -u)" -eq 0 ] && chown "$DESKTOP_USER:" "$DESKTOP_DIR"
  export DESKTOP_DIR XDG_RUNTIME_DIR=$DESKTOP_DIR
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$DESKTOP_DIR/bus
  DESKTOP_AS="$as_user XDG_RUNTIME_DIR=$DESKTOP_DIR DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS"
  export DESKTOP_AS

  # The session bus, for the accessibility bus that the programs' bridge asks it for.
  DESKTOP_BUS_PID=$($DESKTOP_AS dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" \
    --fork --print-pid=1) || { echo "the session bus did not start" >&2; return 1; }

  cat >"$DESKTOP_DIR/sway.config" <<'EOF'
output HEADLESS-1 resolution 1024x768 position 0 0
xwayland force
seat seat0 fallback true
for_window [shell="xwayland"] floating enable
EOF
  chmod 644 "$DESKTOP_DIR/sway.config"
  $DESKTOP_AS WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway --config "$DESKTOP_DIR/sway.config" >"$DESKTOP_DIR/sway.log" 2>&1 &
  SWAY_PID=$!
  started sway sway_listens || return 1
  SWAYSOCK=$(echo "$DESKTOP_DIR"/sway-ipc.*.sock)
  WAYLAND_DISPLAY=$(cd "$DESKTOP_DIR" && find . -maxdepth 1 -type s -name 'wayland-*' | sed 's|^\./||')
  export SWAYSOCK WAYLAND_DISPLAY
  DESKTOP_AS+=" WAYLAND_DISPLAY=$WAYLAND_DISPLAY SWAYSOCK=$SWAYSOCK"

  # XWayland's display is what sway gives the programs it starts, once XWayland answers.
  $DESKTOP_AS swaymsg "exec printenv DISPLAY >$DESKTOP_DIR/display" >/dev/null
  started sway xwayland_answers || return 1
  export DISPLAY
  DESKTOP_AS+=" DISPLAY=$DISPLAY"

  $DESKTOP_AS wayvnc --unix-socket "$DESKTOP_DIR/vnc" >"$DESKTOP_DIR/wayvnc.log" 2>&1 &
  WAYVNC_PID=$!
  started wayvnc test -S "$DESKTOP_DIR/vnc"
}
# started NAME COMMAND...: waits up to 20 s for COMMAND to succeed; when it does not, shows the
# end of NAME's log.
started() {
  local name=$1
  shift
  poll 20 "$@" && return 0
  echo "$* did not come true: the end of $name's log:" >&2
  tail -n 20 "$DESKTOP_DIR/$name.log" >&2
  return 1
}
sway_listens() {
  kill -0 "$SWAY_PID" 2>/dev/null || return 2
  compgen -G "$DESKTOP_DIR/sway-ipc.*.sock" >/dev/null && compgen -G "$DESKTOP_DIR/wayland-*" >/dev/null
}
xwayland_answers() {
  kill -0 "$SWAY_PID" 2>/dev/null || return 2
  DISPLAY=$(cat "$DESKTOP_DIR/display" 2>/dev/null)
  [ -n "$DISPLAY" ] && $DESKTOP_AS DISPLAY="$DISPLAY" xdpyinfo >/dev/null 2>&1
}

# stop_wayland: ends the desktop and everything in it, and removes its runtime folder.
stop_wayland() {
  local pid
  for pid in ${WAYVNC_PID:-} ${SWAY_PID:-}; do
    kill "$pid" 2>/dev/null && poll 10 ended "$pid"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  [ -n "${DESKTOP_BUS_PID:-}" ] && kill "$DESKTOP_BUS_PID" 2>/dev/null
  # What the desktop's user still runs (XWayland, the accessibility bus, a program) ends too.
  if [ "$(id -u)" -eq 0 ] && id "$DESKTOP_USER" >/dev/null 2>&1; then
    pkill -KILL -u "$DESKTOP_USER" 2>/dev/null
    poll 10 user_runs_nothing
  fi
  [ -n "${DESKTOP_DIR:-}" ] && rm -rf "$DESKTOP_DIR"
  WAYVNC_PID="" SWAY_PID="" DESKTOP_BUS_PID="" DESKTOP_DIR=""
}
user_runs_nothing() { ! pgrep -u "$DESKTOP_USER" >/dev/null; }

# --- windows, as the compositor shows them ---------------------------------------------------

# desktop_view PID NAME: of the XWayland window NAME of process PID, prints "ID WINDOW X Y WIDTH
# HEIGHT FOCUSED": sway's id of the view, the X window, the client area's place on the screen
# and size, and whether it has the focus. Prints nothing while there is none.
desktop_view() {
  $DESKTOP_AS swaymsg -r -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
pid, name = int(sys.argv[1]), sys.argv[2]
def views(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from views(child)
for v in views(json.load(sys.stdin)):
    if v.get("shell") == "xwayland" and v.get("pid") == pid and v.get("name") == name \
            and v.get("visible"):
        r, w = v["rect"], v["window_rect"]
        print(v["id"], v["window"], r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"],
              str(v["focused"]).lower())
        break' "$1" "$2"
}

# wait_view PID NAME [SECONDS]: waits for the window NAME of process PID to show; sets VIEW to
# what desktop_view prints of it.
wait_view() { VIEW=$(wait_found "$1" "${3:-20}" desktop_view "$1" "$2"); [ -n "$VIEW" ]; }

# start_program PROGRAM [ARGS...]: launches PROGRAM as the desktop's user, in the desktop, and
# waits up to RUN_WAIT seconds (default 30) for its window RUN_WINDOW (default Form1); sets PID,
# VIEW, and WIN (the X window; "" when none showed).
start_program() {
  RUN_AS="$DESKTOP_AS ${RUN_AS:-}" launch "$@"
  WIN=""
  wait_view "$PID" "${RUN_WINDOW:-Form1}" "${RUN_WAIT:-30}" || return 0
  WIN=$(echo "$VIEW" | cut -d' ' -f2)
}

# close_program [SECONDS]: closes the window through the compositor (as its close button would)
# and waits for PID to end; sets STATUS.
close_program() {
  [ -n "${VIEW:-}" ] && $DESKTOP_AS swaymsg "[con_id=${VIEW%% *}] kill" >/dev/null
  wait_exit "$PID" "${1:-20}"
}

# click_control WIN NAME: clicks the middle of control NAME with the compositor's pointer.
click_control() {
  control_point "$2" || return 1
  local x y
  read -r _ _ x y _ <<<"$VIEW"
  # shellcheck disable=SC2086  # X and Y
  click_screen $((x + ${POINT% *})) $((y + ${POINT#* }))
}

# click_screen X Y: a left click at X,Y of the screen through the compositor's virtual pointer.
click_screen() {
  $DESKTOP_AS /usr/bin/python3 - "$DESKTOP_DIR/vnc" "$1,$2" <"$WAYLAND_HOME/rfb-pointer.py"
}

# type_keys WTYPE-ARGUMENTS...: keys through the compositor's virtual keyboard, to the window
# that has the focus. Each wtype is a new keyboard with a map of its own, and the first key of
# a new keyboard now and then goes astray on its way through XWayland: a Shift, which nothing
# takes for input, goes first.
type_keys() { $DESKTOP_AS wtype -k Shift_L "$@"; }

# desktop_screenshot FILE: the whole screen, through the compositor.
desktop_screenshot() { $DESKTOP_AS grim "$DESKTOP_DIR/screen.png" && cp "$DESKTOP_DIR/screen.png" "$1"; }

# take_picture WIN FILE: a picture of the client area of the program's window (VIEW), as the
# compositor shows it.
take_picture() {
  local x y width height
  read -r _ _ x y width height _ <<<"$VIEW"
  $DESKTOP_AS grim -g "$x,$y ${width}x$height" "$DESKTOP_DIR/picture.png" 2>/dev/null &&
    cp "$DESKTOP_DIR/picture.png" "$2"
}
