#!/bin/bash
# with-wayland.sh COMMAND...: runs COMMAND on a private Wayland desktop (scripts/wayland.sh),
# where the program's start, clicks and close go through the compositor, in a clean environment
# for the program under test.
set -u
source "$(dirname "$0")/../scripts/x11.sh"
source "$(dirname "$0")/../scripts/wayland.sh"
# The desktop and everything in it end with this script, however it ends.
trap stop_wayland EXIT
trap 'exit 143' TERM INT HUP
start_wayland || exit 1
export LANG=C.UTF-8 LC_ALL=C.UTF-8 NO_AT_BRIDGE=1 HELLOPI_DESKTOP=wayland
unset GTK_MODULES
status=0
"$@" || status=$?
exit $status
