# A private Wayland desktop, as the board's is: a wlroots compositor on its headless backend with
# the pixman renderer, X programs shown through XWayland, windows stacked as the program places
# them. HELLOPI_COMPOSITOR chooses it: sway (the default; floating windows) or labwc (the board's
# own desktop, from Debian 13 on). The compositors refuse to run as root: as root the desktop
# belongs to an ordinary user made for it (DESKTOP_USER), otherwise to whoever runs it.
# Everything a person does there goes through the compositor's own protocols: the pointer
# through its virtual-pointer protocol (wayvnc, which a few lines of VNC reach over a UNIX
# socket), the keys through its virtual-keyboard protocol (the same VNC server's keyboard),
# screenshots through its screen-copy protocol (grim), closing through its own command (sway) or
# the foreign-toplevel protocol (wlrctl, for labwc). X tools only read: where XWayland has the
# window and its pointer.
# A GTK 3 program (HELLOPI_TOOLKIT=gtk3) is a Wayland client of its own: its desktop has no
# XWayland and no DISPLAY, and its windows are the compositor's views, found by title and
# process; what is inside them is told by AT-SPI, in the window's own coordinates.
# Needs scripts/x11.sh (poll); with scripts/program.sh, the program's start_program,
# close_program and click_control become the same steps done through the compositor.
# shellcheck shell=bash

WAYLAND_HOME=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
DESKTOP_USER=hellopi-wayland
COMPOSITOR=${HELLOPI_COMPOSITOR:-sway}
NATIVE=""
[ "${HELLOPI_TOOLKIT:-gtk2}" = gtk3 ] && NATIVE=1

# start_wayland: starts the desktop, with a session bus of its own, its VNC server and the
# pointer's one connection to it; exports DESKTOP_AS (the words that run a command as the
# desktop's user, in the desktop's environment), DESKTOP_DIR (its runtime folder, of mode 700)
# and the desktop's WAYLAND_DISPLAY, DISPLAY (XWayland's) and DBUS_SESSION_BUS_ADDRESS.
start_wayland() {
  case $COMPOSITOR in
    sway | labwc) ;;
    *) echo "HELLOPI_COMPOSITOR is sway or labwc, not '$COMPOSITOR'" >&2; return 1 ;;
  esac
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

  "start_$COMPOSITOR" || return 1
  if [ -n "$NATIVE" ]; then
    # GTK 3 must not fall back to an X server, and finds none.
    unset DISPLAY
    export WAYLAND_DISPLAY GDK_BACKEND=wayland
    DESKTOP_AS="env -u DISPLAY $DESKTOP_AS WAYLAND_DISPLAY=$WAYLAND_DISPLAY GDK_BACKEND=wayland"
  else
    export WAYLAND_DISPLAY DISPLAY
    DESKTOP_AS+=" WAYLAND_DISPLAY=$WAYLAND_DISPLAY DISPLAY=$DISPLAY"
  fi

  $DESKTOP_AS wayvnc --unix-socket "$DESKTOP_DIR/vnc" >"$DESKTOP_DIR/wayvnc.log" 2>&1 &
  WAYVNC_PID=$!
  started wayvnc test -S "$DESKTOP_DIR/vnc" || return 1
  # The pointer: one connection to the VNC server for the whole desktop. Its script is copied
  # where the desktop's user can read it, whatever the checkout's mode.
  install -m 644 "$WAYLAND_HOME/rfb-input.py" "$DESKTOP_DIR/rfb-input.py"
  $DESKTOP_AS /usr/bin/python3 "$DESKTOP_DIR/rfb-input.py" serve "$DESKTOP_DIR/vnc" \
    "$DESKTOP_DIR/pointer" >"$DESKTOP_DIR/pointer.log" 2>&1 &
  POINTER_PID=$!
  started pointer test -S "$DESKTOP_DIR/pointer"
}

# start_sway: sway, with floating windows; sets SWAY_PID, SWAYSOCK, WAYLAND_DISPLAY, DISPLAY
# (none for a native desktop).
start_sway() {
  local xwayland="xwayland force"
  [ -n "$NATIVE" ] && xwayland="xwayland disable"
  cat >"$DESKTOP_DIR/sway.config" <<EOF
output HEADLESS-1 resolution 1024x768 position 0 0
$xwayland
seat seat0 fallback true
for_window [shell="xwayland"] floating enable
for_window [shell="xdg_shell"] floating enable
EOF
  chmod 644 "$DESKTOP_DIR/sway.config"
  $DESKTOP_AS WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway --config "$DESKTOP_DIR/sway.config" >"$DESKTOP_DIR/sway.log" 2>&1 &
  COMPOSITOR_PID=$!
  started sway compositor_listens sway-ipc.*.sock || return 1
  SWAYSOCK=$(echo "$DESKTOP_DIR"/sway-ipc.*.sock)
  export SWAYSOCK
  find_wayland_display
  DESKTOP_AS+=" SWAYSOCK=$SWAYSOCK"
  DISPLAY=""
  [ -n "$NATIVE" ] && return 0
  # XWayland's display is what sway gives the programs it starts, once XWayland answers.
  timeout 10 $DESKTOP_AS WAYLAND_DISPLAY="$WAYLAND_DISPLAY" swaymsg "exec printenv DISPLAY >$DESKTOP_DIR/display" >/dev/null
  started sway xwayland_answers
}

# start_labwc: labwc, with XWayland started with it (on a desktop that is not native) and a
# 1024x768 output; sets labwc's PID, WAYLAND_DISPLAY and DISPLAY. labwc has no command socket:
# its start-up command writes down the display XWayland took. It centres each new native window
# on the output, in a frame of the theme set here: a border of LABWC_BORDER pixels, and a title
# bar as high as its buttons, LABWC_TITLE (taller than the title's text).
LABWC_BORDER=1 LABWC_TITLE=26
# The output's scale, and its size in logical pixels: its 1024x768 pixels over its scale
# (set_output_scale).
OUTPUT_SCALE=1 OUTPUT_WIDTH=1024 OUTPUT_HEIGHT=768
start_labwc() {
  mkdir "$DESKTOP_DIR/labwc"
  local persistence=yes
  [ -n "$NATIVE" ] && persistence=no
  cat >"$DESKTOP_DIR/labwc/rc.xml" <<EOF
<?xml version="1.0"?>
<labwc_config>
  <core><xwaylandPersistence>$persistence</xwaylandPersistence></core>
  <placement><policy>center</policy></placement>
</labwc_config>
EOF
  cat >"$DESKTOP_DIR/labwc/themerc-override" <<EOF
border.width: $LABWC_BORDER
window.button.height: $LABWC_TITLE
window.titlebar.padding.height: 0
EOF
  printf '#!/bin/sh\nprintenv DISPLAY >"%s/display"\n' "$DESKTOP_DIR" >"$DESKTOP_DIR/labwc/started"
  chmod -R a+rX "$DESKTOP_DIR/labwc"
  chmod 755 "$DESKTOP_DIR/labwc/started"
  $DESKTOP_AS WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    labwc --config-dir "$DESKTOP_DIR/labwc" --startup "$DESKTOP_DIR/labwc/started" \
    >"$DESKTOP_DIR/labwc.log" 2>&1 &
  COMPOSITOR_PID=$!
  started labwc compositor_listens 'wayland-*' || return 1
  find_wayland_display
  DISPLAY=""
  if [ -z "$NATIVE" ]; then started labwc xwayland_answers || return 1; fi
  $DESKTOP_AS WAYLAND_DISPLAY="$WAYLAND_DISPLAY" wlr-randr --output HEADLESS-1 \
    --custom-mode 1024x768 >>"$DESKTOP_DIR/labwc.log" 2>&1 || return 1
  started labwc output_is 1024x768
}
output_is() {
  $DESKTOP_AS WAYLAND_DISPLAY="$WAYLAND_DISPLAY" wlr-randr 2>/dev/null |
    grep -q "^ *$1 px.*current"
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
# compositor_listens PATTERN: the compositor runs and has made its Wayland socket and PATTERN
# in the runtime folder.
compositor_listens() {
  kill -0 "$COMPOSITOR_PID" 2>/dev/null || return 2
  compgen -G "$DESKTOP_DIR/$1" >/dev/null && compgen -G "$DESKTOP_DIR/wayland-*" >/dev/null
}
find_wayland_display() {
  WAYLAND_DISPLAY=$(cd "$DESKTOP_DIR" && find . -maxdepth 1 -type s -name 'wayland-*' | sed 's|^\./||')
}
xwayland_answers() {
  kill -0 "$COMPOSITOR_PID" 2>/dev/null || return 2
  DISPLAY=$(cat "$DESKTOP_DIR/display" 2>/dev/null)
  [ -n "$DISPLAY" ] && timeout 10 $DESKTOP_AS DISPLAY="$DISPLAY" xdpyinfo >/dev/null 2>&1
}

# stop_wayland: ends the desktop and everything in it, and removes its runtime folder.
stop_wayland() {
  local pid
  for pid in ${POINTER_PID:-} ${WAYVNC_PID:-} ${COMPOSITOR_PID:-}; do
    kill "$pid" 2>/dev/null && poll 10 ended "$pid"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  [ -n "${DESKTOP_BUS_PID:-}" ] && kill "$DESKTOP_BUS_PID" 2>/dev/null
  # What the desktop's user still runs that this shell did not start itself (XWayland, the
  # accessibility bus and its launcher) lives in the process namespace that tests/with-display.sh
  # made for the desktop, whose first process this shell is: it ends everything there.
  if [ "$$" = 1 ]; then
    kill -s KILL -- -1 2>/dev/null
    poll 10 alone_in_namespace
  fi
  [ -n "${DESKTOP_DIR:-}" ] && rm -rf "$DESKTOP_DIR"
  POINTER_PID="" WAYVNC_PID="" COMPOSITOR_PID="" DESKTOP_BUS_PID="" DESKTOP_DIR=""
}
# alone_in_namespace: every other process of the namespace is gone, or ended and not yet reaped.
alone_in_namespace() {
  local p stat
  for p in /proc/[0-9]*; do
    [ "${p#/proc/}" = 1 ] && continue
    { stat=$(<"$p/stat"); } 2>/dev/null || continue
    stat=${stat##*) }
    [ "${stat%% *}" = Z ] || return 1
  done
}

# set_output_scale N: the output shows N of its pixels to a logical pixel, through the
# compositor's own command, and the desktop is 1024x768 over N logical pixels.
set_output_scale() {
  case $COMPOSITOR in
    labwc)
      timeout 10 $DESKTOP_AS wlr-randr --output HEADLESS-1 --scale "$1" >/dev/null 2>&1 || return 1
      ;;
    sway) timeout 10 $DESKTOP_AS swaymsg output HEADLESS-1 scale "$1" >/dev/null || return 1 ;;
  esac
  OUTPUT_SCALE=$1 OUTPUT_WIDTH=$((1024 / $1)) OUTPUT_HEIGHT=$((768 / $1))
}

# --- windows, as the compositor shows them ---------------------------------------------------

# desktop_view PID NAME: of the window NAME of process PID, prints "ID WINDOW X Y WIDTH HEIGHT
# FOCUSED": the compositor's id of the view (sway's; labwc's is the title), the window (the X
# window; a native one's is the view's id under sway and "wl-PID" under labwc), the client
# area's place on the screen and size, and whether it has the focus. Prints nothing while the
# compositor does not show it.
desktop_view() { "desktop_view_$COMPOSITOR" "$@"; }
# sway_views: each of sway's views, a line of tab-separated fields: its id, its window (the X
# window; a native view's id), its process, its shell, whether it is visible, the client
# area's place and size, whether it has the focus, its app id and its title.
sway_views() {
  timeout 10 $DESKTOP_AS swaymsg -r -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
def views(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from views(child)
for v in views(json.load(sys.stdin)):
    if v.get("pid"):
        r, w = v["rect"], v["window_rect"]
        print(*(str(f).replace("\t", " ") for f in (
            v["id"], v.get("window") or v["id"], v["pid"], v.get("shell"),
            str(v.get("visible")).lower(), r["x"] + w["x"], r["y"] + w["y"], w["width"],
            w["height"], str(v.get("focused")).lower(), v.get("app_id") or "", v.get("name"))),
            sep="\t")'
}
desktop_view_sway() {
  sway_views | awk -F '\t' -v pid="$1" -v name="$2" \
    -v shell="$([ -n "$NATIVE" ] && echo xdg_shell || echo xwayland)" \
    '$3 == pid && $12 == name && $4 == shell && $5 == "true" {
       print $1, $2, $6, $7, $8, $9, $10; exit }'
}
# labwc lists its toplevels through the foreign-toplevel protocol (titles and states, no
# processes); where the window is, XWayland tells: labwc keeps X windows where they ask to be
# and its one output is at 0,0.
desktop_view_labwc() {
  local window geometry focused=false
  toplevel find "title:$2" || return 0
  if [ -n "$NATIVE" ]; then
    window=wl-$1
    geometry=$(native_place "$1" "$2")
    [ -n "$geometry" ] || return 0
  else
  window=$(visible_window "$1" "$2")
  [ -n "$window" ] || return 0
  geometry=$(timeout 10 $DESKTOP_AS xwininfo -id "$window" 2>/dev/null |
    awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
         /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  fi
  toplevel find "title:$2" state:active && focused=true
  # The title is the view's id; its blanks are written as unit separators, so that it stays
  # one word of the line.
  echo "${2// /$'\x1f'} $window $geometry $focused"
}
# toplevel COMMAND MATCH...: wlrctl's toplevel command, as the desktop's user.
toplevel() { timeout 10 $DESKTOP_AS wlrctl toplevel "$@" >/dev/null 2>&1; }
# native_place PID NAME: "X Y WIDTH HEIGHT" of the native window NAME of process PID under labwc,
# which tells no client where its views are: their size is what AT-SPI tells of the window, and
# their place follows from it, centred as labwc places them in the frame of start_labwc's theme.
native_place() {
  local size width height
  size=$(window_size_of "$1" "$2") && read -r width height <<<"$size" && [ -n "$height" ] ||
    return 1
  echo "$(((OUTPUT_WIDTH - width - 2 * LABWC_BORDER) / 2 + LABWC_BORDER))" \
    "$(((OUTPUT_HEIGHT - height - LABWC_TITLE - 2 * LABWC_BORDER) / 2 + LABWC_TITLE + LABWC_BORDER))" \
    "$width" "$height"
}
# window_size_of PID NAME: "WIDTH HEIGHT" of the window NAME of process PID, as AT-SPI tells it.
# (A box is named after its kind; the title it draws itself is its first child's one label.)
window_size_of() {
  timeout 30 $DESKTOP_AS /usr/bin/python3 -c '
import sys
import pyatspi
pid, name = int(sys.argv[1]), sys.argv[2]
def titled(window):
    if window.name == name:
        return True
    bar = window[0] if window.childCount > 1 else None
    return bar is not None and bar.childCount == 1 and bar[0] is not None and \
        bar[0].getRole() == pyatspi.ROLE_LABEL and bar[0].name == name
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == pid:
        for window in app:
            if window is not None and window.getState().contains(pyatspi.STATE_SHOWING) and \
                    titled(window):
                box = window.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
                print(box.width, box.height)
                sys.exit(0)
sys.exit(1)' "$1" "$2" 2>/dev/null
}
# app_id_of PID TITLE: the app id of the native window TITLE of process PID.
app_id_of() {
  case $COMPOSITOR in
    labwc)
      timeout 10 $DESKTOP_AS wlrctl toplevel list 2>/dev/null |
        awk -v title="$2" 'index($0, ": " title) == length($0) - length(title) - 1 {
          print substr($0, 1, length($0) - length(title) - 2); exit }'
      ;;
    sway)
      sway_views | awk -F '\t' -v pid="$1" -v name="$2" \
        '$3 == pid && $12 == name && $11 != "" { print $11; exit }'
      ;;
  esac
}
# xwayland_runs: whether an XWayland server runs on this desktop (its process namespace).
xwayland_runs() { grep -qx Xwayland /proc/[0-9]*/comm 2>/dev/null; }
# native_title PID WINDOW: the title that the native window WINDOW of process PID has now: the
# view's under sway; under labwc the first that it lists of the program's app id (its main
# window), which GTK takes from the program's file name.
native_title() {
  local app
  app=$(tr '\0' '\n' <"/proc/$1/cmdline" 2>/dev/null | head -n 1) && app=${app##*/} &&
    [ -n "$app" ] || return 1
  case $COMPOSITOR in
    labwc)
      timeout 10 $DESKTOP_AS wlrctl toplevel list 2>/dev/null | sed -n "s/^$app: //p" | head -n 1
      ;;
    sway) sway_views | awk -F '\t' -v pid="$1" -v id="$2" '$3 == pid && $1 == id { print $12; exit }' ;;
  esac
}

# wait_view PID NAME [SECONDS]: waits for the window NAME of process PID to show and prints what
# desktop_view prints of it. Fails when it does not show: with 3 when XWayland maps the window
# but the compositor does not show it, which it says on standard error.
wait_view() {
  wait_found "$1" "${3:-20}" desktop_view "$1" "$2" && return 0
  [ -z "$NATIVE" ] || return 1
  local window width height
  window=$(visible_window "$1" "$2")
  [ -n "$window" ] || return 1
  echo "XWayland maps window $window ($(timeout 10 $DESKTOP_AS xprop -id "$window" WM_STATE 2>&1 |
    tr -s '\n\t' '  ')), but $COMPOSITOR does not show it after ${3:-20} s" >&2
  # A missed map (see start_program) is mended by the window's next frame: a size a pixel wider
  # and back again makes the program draw it.
  read -r width height <<<"$(timeout 10 $DESKTOP_AS xwininfo -id "$window" 2>/dev/null |
    awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')"
  if [ -n "$height" ]; then
    timeout 10 $DESKTOP_AS xdotool windowsize "$window" $((width + 1)) "$height" 2>/dev/null
    timeout 10 $DESKTOP_AS xdotool windowsize "$window" "$width" "$height" 2>/dev/null
    if wait_found "$1" 10 desktop_view "$1" "$2"; then
      echo "... and shows it once it has drawn again" >&2
      return 0
    fi
  fi
  return 3
}
# view_of WIN: what desktop_view prints of the program's X window WIN, under the title it has now.
view_of() {
  local pid title
  pid=$(pid_of "$1") || return 1
  if [ -n "$NATIVE" ]; then
    title=$(native_title "$pid" "$1")
  else
    title=$(timeout 10 $DESKTOP_AS xdotool getwindowname "$1" 2>/dev/null)
  fi
  [ -n "$title" ] && desktop_view "$pid" "$title"
}
# visible_window PID NAME reads XWayland's windows as the desktop's user; of a native program, it
# prints the window that desktop_view names.
visible_window() {
  if [ -n "$NATIVE" ]; then
    desktop_view "$1" "$2" | cut -d' ' -f2
    return
  fi
  timeout 10 $DESKTOP_AS xdotool search --all --onlyvisible --pid "$1" --name "$(exactly "$2")" \
    2>/dev/null | head -n 1
}

# start_program PROGRAM [ARGS...]: launches PROGRAM as the desktop's user, in the desktop, waits
# up to RUN_WAIT seconds (default 30) for its window RUN_WINDOW (default Form1) and prints its X
# window; fails when none shows.
#
# The compositors of Debian 13 (wlroots 0.18) map an X window's view on the first commit of its
# surface that follows the surface's pairing with the window. XWayland pairs them through two
# connections at once (a message to the window manager over X, the surface's serial over
# Wayland), and now and then (once in about 300 starts here) the window's first frame is
# committed before the pairing is done: the view is then never mapped, until the window draws
# again, which a window left alone does not. The program has done its part (XWayland shows the
# window mapped, in the normal state): wait_view has it draw again; where even that shows
# nothing, as a person would, the program is started once more (seen twice in a row once, on 2
# busy cores), and the reason is said on standard error.
start_program() {
  local attempt pid view status
  for attempt in 1 2 3; do
    pid=$(RUN_AS="$DESKTOP_AS ${RUN_AS:-}" launch "$@")
    status=0
    view=$(wait_view "$pid" "${RUN_WINDOW:-Form1}" "${RUN_WAIT:-30}") || status=$?
    if [ "$status" = 0 ]; then
      read -r _ view _ <<<"$view"
      echo "$pid" >"$RUNS/window.$view"
      echo "$view"
      return 0
    fi
    if [ "$status" != 3 ] || [ "$attempt" = 3 ]; then
      has_ended "$pid" &&
        echo "$1 ended with status $(cat "$RUNS/$pid.status") before its window showed" >&2
      return 1
    fi
    echo "$COMPOSITOR missed the map of the window: the program starts again" >&2
    kill -9 "$pid" 2>/dev/null
    poll 10 has_ended "$pid"
  done
}

# close_window WIN: closes the program's window WIN through the compositor, as its close button
# would.
close_window() {
  local view id
  view=$(view_of "$1") && [ -n "$view" ] || return 1
  id=${view%% *}
  case $COMPOSITOR in
    sway) timeout 10 $DESKTOP_AS swaymsg "[con_id=$id] kill" >/dev/null ;;
    labwc) toplevel close "title:${id//$'\x1f'/ }" ;;
  esac
}

# click_control WIN NAME: clicks the middle of control NAME with the compositor's pointer.
click_control() {
  local point x y
  point=$(control_point "$2") && read -r _ _ x y _ <<<"$(view_of "$1")" && [ -n "$y" ] || return 1
  # shellcheck disable=SC2086  # X and Y
  click_screen $((x + ${point% *})) $((y + ${point#* }))
}

# screen_point "X Y TITLE": where the point X,Y of the native window TITLE of the program started
# last is on the screen.
screen_point() {
  local x y title pid left top
  read -r x y title <<<"$1"
  pid=$(tail -n 1 "$RUNS/started") && read -r _ _ left top _ <<<"$(desktop_view "$pid" "$title")" &&
    [ -n "$top" ] && echo "$((left + x)) $((top + y))"
}

# click_screen X Y: a left click at X,Y of the screen through the compositor's virtual pointer:
# the pointer moves there, and the button goes down once XWayland has seen it arrive. (What a
# new virtual pointer sends before XWayland has taken it up is lost: the motion is sent again
# until XWayland has it.)
click_screen() {
  if [ -n "$NATIVE" ]; then
    # The compositor takes the motion before the press: nothing stands between. The VNC
    # server's screen is the output's pixels.
    local x=$(($1 * OUTPUT_SCALE)) y=$(($2 * OUTPUT_SCALE))
    pointer move "$x" "$y" && pointer press "$x" "$y" && pointer release "$x" "$y"
    return
  fi
  poll 10 pointer_moved_to "$1" "$2" || {
    echo "XWayland's pointer did not come to $1,$2: $(pointer_place)" >&2
    return 1
  }
  pointer press "$1" "$2" && pointer release "$1" "$2"
}
pointer() {
  timeout 10 $DESKTOP_AS /usr/bin/python3 "$DESKTOP_DIR/rfb-input.py" send "$DESKTOP_DIR/pointer" "$@"
}
pointer_place() { timeout 10 $DESKTOP_AS xdotool getmouselocation 2>/dev/null | cut -d' ' -f1,2; }
# The compositor scales a place to its own units and back: XWayland may put the pointer a pixel
# beside it, which is still the place aimed at.
pointer_moved_to() {
  pointer move "$1" "$2" || return 1
  local x y
  read -r x y <<<"$(pointer_place | sed 's/x://; s/y://')"
  [ -n "$x" ] && [ -n "$y" ] && [ $((x - $1)) -ge -1 ] && [ $((x - $1)) -le 1 ] &&
    [ $((y - $2)) -ge -1 ] && [ $((y - $2)) -le 1 ]
}

# type_keys WORD...: keys through the compositor's virtual keyboard, to the window that has the
# focus, written as wtype takes them ("-k NAME" a key, "-M MOD"/"-m MOD" a modifier pressed and
# released, any other word typed as text). They go through the VNC server's one keyboard, whose
# map stays for the whole session (rfb-input.py). A keyboard made for each few keys with a map
# of its own (wtype's) loses keys on their way through XWayland now and then, even with a Shift
# sent first (seen with labwc: after Ctrl+End, the text typed next replaced the whole memo, as
# Ctrl+A before it would have), and a native GTK 3 window takes its keys as text but runs no
# binding on them (Tab, Return, a button's space).
type_keys() {
  timeout 30 $DESKTOP_AS /usr/bin/python3 "$DESKTOP_DIR/rfb-input.py" send "$DESKTOP_DIR/pointer" \
    type "$@"
}

# desktop_screenshot FILE: the whole screen, through the compositor.
desktop_screenshot() {
  timeout 10 $DESKTOP_AS grim "$DESKTOP_DIR/screen.png" && cp "$DESKTOP_DIR/screen.png" "$1"
}

# take_picture WIN FILE: a picture of the client area of the program's window WIN, as the
# compositor shows it.
take_picture() {
  local x y width height
  read -r _ _ x y width height _ <<<"$(view_of "$1")" && [ -n "$height" ] || return 1
  timeout 10 $DESKTOP_AS grim -g "$x,$y ${width}x$height" "$DESKTOP_DIR/picture.png" 2>/dev/null &&
    cp "$DESKTOP_DIR/picture.png" "$2"
}
