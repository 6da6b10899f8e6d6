#!/bin/bash
# with-display.sh COMMAND...: runs COMMAND on a private virtual X display with a window manager,
# in a clean environment for the program under test.
set -u
source "$(dirname "$0")/../scripts/x11.sh"
# The server and the window manager end with this script, however it ends.
trap stop_x11 EXIT
trap 'exit 143' TERM INT HUP
start_x11 || exit 1
export LANG=C.UTF-8 LC_ALL=C.UTF-8 NO_AT_BRIDGE=1
unset GTK_MODULES
status=0
"$@" || status=$?
exit $status
