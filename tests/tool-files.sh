# Inputs that a tool cannot read, for the tests of every tool that reads a file. The caller
# defines read_with PATH [PREFIX...], which runs the tool on PATH (after the command PREFIX, if
# any) and sets STATUS and ERR. Needs tests/checks.sh.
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
    read_with "$dir/$path" "${prefix[@]}"
    expect_eq "$tool: $name is status 2" "$STATUS" 2
    expect_eq "... with its reason" "$ERR" "$tool: cannot read $dir/$path: $reason"
  done <<'CASES'
a directory|folder|Is a directory
a FIFO that stays silent|silent.fifo|not a regular file
a file without read permission|secret|Permission denied
a file that is not there|vanished|No such file or directory
CASES
  exec {writer}>&-
}
