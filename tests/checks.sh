# The checks of the shell tests: each prints "ok: NAME" or "FAILED: NAME DETAIL"; finish prints
# the count and fails when any check did.
# shellcheck shell=bash
passed=0 failed=0
check() {  # check NAME STATUS [DETAIL]: passes when STATUS is 0
  if [ "$2" = 0 ]; then
    passed=$((passed + 1)); echo "ok: $1"
  else
    failed=$((failed + 1)); echo "FAILED: ${CASE:+[$CASE] }$1 ${3:-}"
  fi
}
expect_eq() {  # expect_eq NAME ACTUAL EXPECTED
  [ "$2" = "$3" ]; check "$1" $? "(got '$2', expected '$3')"
}
finish_checks() {
  echo "$passed passed, $failed failed"
  [ "$failed" = 0 ]
}
# opens_and_closes NAME PROGRAM: PROGRAM opens its window "Form1", which then closes through the
# window manager with status 0. Needs scripts/program.sh.
opens_and_closes() {
  local win
  win=$(start_program "$2")
  check "$1 opens its window" $?
  expect_eq "... and closes with status 0" "$(close_program "$win")" 0
}
