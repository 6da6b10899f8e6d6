# Inputs that a tool cannot read, for the tests of every tool that reads a file. The caller
# defines read_with PATH [PREFIX...], which runs the tool on PATH (after the command PREFIX, if
# any) and prints its exit status, a blank, and what it wrote on standard error. Needs
# tests/checks.sh.
# shellcheck shell=bash

# unreadable_inputs TOOL DIR: each kind of unreadable input ends with status 2 and
# "TOOL: cannot read PATH: reason", at once. DIR is a scratch folder of the caller's.
unreadable_inputs() {
  local tool=$1 dir=$2 name path reason
  mkdir -p "$dir/folder"
  mkfifo "$dir/silent.fifo"
  exec {writer}<>"$dir/silent.fifo"  # a writer that never writes: a read would wait for ever
  printf 'x' >"$dir/secret" && chmod 000 "$dir/secret"
  # Root reads any file: the check runs without the capabilities that let it.
  local blind=()
  [ "$(id -u)" = 0 ] && blind=(setpriv --bounding-set -dac_override,-dac_read_search)
  while IFS='|' read -r name path reason; do
    local prefix=()
    [ "$name" = "a file without read permission" ] && prefix=("${blind[@]}")
    local result
    result=$(read_with "$dir/$path" "${prefix[@]}")
    expect_eq "$tool: $name is status 2" "${result%% *}" 2
    expect_eq "... with its reason" "${result#* }" "$tool: cannot read $dir/$path: $reason"
  done <<'CASES'
a directory|folder|Is a directory
a FIFO that stays silent|silent.fifo|not a regular file
a file without read permission|secret|Permission denied
a file that is not there|vanished|No such file or directory
CASES
  exec {writer}>&-
}

# behaves_like_a_tool TOOL COMMAND...: COMMAND (the tool, after its runner if any) answers
# --help on standard output with status 0 and --version with the project's version, both with
# no display; no arguments or an unknown option is one usage line on standard error and status 2.
behaves_like_a_tool() {
  local tool=$1 out err status
  shift
  out=$(mktemp) err=$(mktemp)
  status=0
  env -u DISPLAY "$@" --help >"$out" 2>"$err" || status=$?
  expect_eq "$tool --help: status 0, with no display" "$status" 0
  expect_eq "... the usage on standard output" "$(head -n 1 "$out" | cut -d' ' -f1-2)" "usage: $tool"
  expect_eq "... nothing on standard error" "$(cat "$err")" ""
  status=0
  env -u DISPLAY "$@" --version >"$out" 2>"$err" || status=$?
  expect_eq "$tool --version: status 0" "$status" 0
  grep -qxE "$tool \(hellopi\) [0-9]+\.[0-9]+(\.[0-9]+)?" "$out"
  check "... the project's version" $? "($(cat "$out"))"
  local arguments
  for arguments in "" "--frobnicate"; do
    status=0
    # shellcheck disable=SC2086  # no argument, or one
    env -u DISPLAY "$@" $arguments >"$out" 2>"$err" || status=$?
    expect_eq "$tool ${arguments:-without arguments}: status 2" "$status" 2
    expect_eq "... one usage line on standard error" \
      "$(wc -l <"$err"):$(head -c 6 "$err")" "1:usage:"
    expect_eq "... nothing on standard output" "$(cat "$out")" ""
  done
  rm -f "$out" "$err"
}
