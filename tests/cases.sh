# The end-to-end harness. A test script defines its cases as functions case_NAME, each with its
# own locals, then calls run_cases: each case runs in a new folder of its own (CASE_DIR, where
# programs start and write their output: RUN_DIR), with the name CASE in every failed check;
# what a case leaves running is ended after it. E2E_CASES="word ..." runs only the cases whose
# names contain one of the words. It brings the private display's helpers (scripts/x11.sh), the
# program's (scripts/program.sh) and the checks (tests/checks.sh); on the Wayland desktop
# (HELLOPI_DESKTOP=wayland, as tests/with-display.sh runs it) the program is started, clicked and
# closed through the compositor (scripts/wayland.sh).
# shellcheck shell=bash

CASES_HOME=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$CASES_HOME/../scripts/x11.sh"
source "$CASES_HOME/../scripts/program.sh"
source "$CASES_HOME/checks.sh"
[ "${HELLOPI_DESKTOP:-}" = wayland ] && source "$CASES_HOME/../scripts/wayland.sh"

CASES_TOP=$(mktemp -d)
chmod 755 "$CASES_TOP"  # other users' programs (setpriv) must reach the case folders

trap 'end_started; drop_run_records; rm -rf "$CASES_TOP"' EXIT

# selected NAME: whether E2E_CASES selects the case NAME.
selected() {
  [ -z "${E2E_CASES:-}" ] && return 0
  local word
  for word in $E2E_CASES; do [[ $1 == *"$word"* ]] && return 0; done
  return 1
}

# run_cases: runs every selected case, then reports the checks; fails when any check failed.
run_cases() {
  local name
  for name in $(declare -F | awk '$3 ~ /^case_/ {print $3}'); do
    selected "$name" || continue
    CASE=${name#case_}
    CASE_DIR=$CASES_TOP/$CASE
    mkdir "$CASE_DIR"
    echo "--- $CASE"
    RUN_DIR=$CASE_DIR "$name"
    end_started
  done
  CASE=""
  finish_checks
}
