#!/bin/bash
# formdump on the stored description prints the three objects as stored; on broken input it
# prints one "FILE: Class: message (at byte N)" line, N where reading stopped, and exits 1.
# Usage: check.sh RUNNER FORMDUMP TFORM1.bin DIR-WITH-EXPECTED (RUNNER: "" or an emulator)
set -u
runner=$1 formdump=$2 description=$3 dir=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
source "$(dirname "$0")/../checks.sh"
source "$(dirname "$0")/../tool-files.sh"

if ! $runner "$formdump" "$description" >"$tmp/out" 2>"$tmp/err"; then
  echo "formdump failed on the stored description"; cat "$tmp/err"; fail=1
fi
diff -u "$dir/TFORM1.expected" "$tmp/out" || fail=1

expect_failure() {  # name, bytes file, expected first stderr line
  local status=0
  $runner "$formdump" "$2" >"$tmp/out" 2>"$tmp/err" || status=$?
  if [ "$status" != 1 ]; then echo "$1: exit status $status, not 1"; fail=1; fi
  if [ "$(head -n 1 "$tmp/err")" != "$3" ]; then
    echo "$1: stderr was:"; cat "$tmp/err"; fail=1
  fi
}

printf 'TPF1' >"$tmp/badsig"
expect_failure signature "$tmp/badsig" "$tmp/badsig: EReadError: Invalid Filer Signature (at byte 4)"
head -c 200 "$description" >"$tmp/cut"
expect_failure cut "$tmp/cut" "$tmp/cut: EReadError: Read Error (at byte 200)"
sed 's/Button1Click/Button1Clack/' "$description" >"$tmp/handler"
expect_failure handler "$tmp/handler" \
  "$tmp/handler: EReadError: Error reading Button1.OnClick: Invalid value for property (at byte 199)"
sed 's/TButton/TBurron/' "$description" >"$tmp/class"
expect_failure class "$tmp/class" "$tmp/class: EClassNotFound: Class \"TBurron\" not found (at byte 130)"

# Files it cannot read: one line, status 2.
read_with() {  # read_with PATH [PREFIX...]
  local path=$1 status=0
  shift
  "$@" $runner "$formdump" "$path" >"$tmp/out" 2>"$tmp/err" || status=$?
  echo "$status $(cat "$tmp/err")"
}
unreadable_inputs formdump "$tmp/in"
# shellcheck disable=SC2086  # the runner is a word or none
behaves_like_a_tool formdump $runner "$formdump"
$runner "$formdump" - <"$description" >"$tmp/out" 2>&1
diff -u "$dir/TFORM1.expected" "$tmp/out" >/dev/null
check "formdump - reads standard input" $?

# emulated FILE: whether the kernel hands FILE to an emulator (a binary for another machine than
# the kernel's, started through binfmt_misc): the kernel names its machine since Linux 6.1.
emulated() {
  local kernel machine
  kernel=$(cat /proc/sys/kernel/arch 2>/dev/null) || return 1
  machine=$(od -An -tx1 -j18 -N2 "$1" | tr -d ' \n')  # the ELF header's e_machine
  case "$kernel:$machine" in
    x86_64:3e00 | x86_64:0300 | aarch64:b700 | aarch64:2800 | arm*:2800) return 1 ;;
    x86_64:* | aarch64:* | arm*:*) return 0 ;;
    *) return 1 ;;
  esac
}

# Out of memory is an answer, not an abort: two million records need more than 256 MiB. An
# address-space limit cannot be set for a sanitizer build (its shadow memory alone is larger)
# or inside an emulator, which maps the guest's memory itself; those builds check the rest.
if [ -z "$runner" ] && [ -z "${HELLOPI_SANITIZE:-}" ] && ! emulated "$formdump"; then
  perl -e 'print "TPF0\x06TForm1\x05Form1\x00";
           print "\x07TButton\x01B\x00\x00" x 2000000; print "\x00"' >"$tmp/many"
  status=0
  (ulimit -v 262144; exec "$formdump" "$tmp/many") >/dev/null 2>"$tmp/err" || status=$?
  if [ "$status" != 1 ] || [ "$(head -n 1 "$tmp/err")" != "$tmp/many: EOutOfMemory: Out of memory" ]; then
    echo "out of memory: status $status, stderr:"; head -n 3 "$tmp/err"; fail=1
  fi
fi

finish_checks || fail=1
exit $fail
