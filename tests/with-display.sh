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
# The desktop and everything in it end with this script, however it ends.
# shellcheck disable=SC2064  # the desktop is chosen now
trap "stop_$desktop" EXIT
trap 'exit 143' TERM INT HUP
"start_$desktop" || exit 1
export LANG=C.UTF-8 LC_ALL=C.UTF-8 NO_AT_BRIDGE=1
unset GTK_MODULES
status=0
"$@" || status=$?
exit $status
