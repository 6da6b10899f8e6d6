#!/bin/bash
# with-display.sh COMMAND...: runs COMMAND on a private desktop, in a clean environment for the
# program under test: a virtual X display with a window manager, or, with
# HELLOPI_DESKTOP=wayland, a Wayland desktop, where the program is started, clicked and closed
# through the compositor (scripts/wayland.sh).
set -u
here=$(dirname "$0")
source "$here/../scripts/x11.sh"
desktop=${HELLOPI_DESKTOP:-x11}
case $desktop in
  x11) ;;
  wayland) source "$here/../scripts/wayland.sh" ;;
  *) echo "with-display.sh: HELLOPI_DESKTOP is x11 or wayland, not '$desktop'" >&2; exit 2 ;;
esac
# On the Wayland desktop the desktop's user runs processes that this script does not start
# itself (XWayland, the accessibility bus): the desktop lives in a process namespace of its own,
# whose first process this script is, so that it can end them all and nothing outside.
if [ "$desktop" = wayland ] && [ -z "${WITH_DISPLAY_NAMESPACE:-}" ]; then
  export WITH_DISPLAY_NAMESPACE=1
  own_pids=(unshare --pid --fork --kill-child --mount-proc)
  [ "$(id -u)" = 0 ] || own_pids=(unshare --user --map-current-user --pid --fork --kill-child --mount-proc)
  if "${own_pids[@]}" true 2>/dev/null; then exec "${own_pids[@]}" "$0" "$@"; fi
  echo "with-display.sh: no process namespace of its own here; the desktop's processes end by PID" >&2
fi
# The programs' own data (the file chooser's list of recent files) goes to a folder of this
# run, not the user's.
data_home=$(mktemp -d "${TMPDIR:-/tmp}/with-display-data.XXXXXX") || exit 1
# The desktop and everything in it end with this script, however it ends.
# shellcheck disable=SC2064  # the desktop and the folder are chosen now
trap "stop_$desktop; rm -rf '$data_home'" EXIT
trap 'exit 143' TERM INT HUP
"start_$desktop" || exit 1
# (GSETTINGS_BACKEND: what a program's toolkit remembers, its file chooser's settings, stays in
# the program's memory.)
export LANG=C.UTF-8 LC_ALL=C.UTF-8 NO_AT_BRIDGE=1 XDG_DATA_HOME=$data_home GSETTINGS_BACKEND=memory
unset GTK_MODULES
status=0
"$@" || status=$?
exit $status
