#!/bin/bash
# formdump on the stored description prints the three objects as stored; on broken input it
# prints one "Class: message" line (and where reading stopped) and exits 1.
# Usage: check.sh RUNNER FORMDUMP TFORM1.bin DIR-WITH-EXPECTED (RUNNER: "" or an emulator)
set -u
runner=$1 formdump=$2 description=$3 dir=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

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
expect_failure signature "$tmp/badsig" "EReadError: Invalid Filer Signature"
head -c 200 "$description" >"$tmp/cut"
expect_failure cut "$tmp/cut" "EReadError: Read Error"
grep -q "stopped at offset 200" "$tmp/err" || { echo "cut: no offset line"; fail=1; }
sed 's/Button1Click/Button1Clack/' "$description" >"$tmp/handler"
expect_failure handler "$tmp/handler" \
  "EReadError: Error reading Button1.OnClick: Invalid value for property"
sed 's/TButton/TBurron/' "$description" >"$tmp/class"
expect_failure class "$tmp/class" 'EClassNotFound: Class "TBurron" not found'

exit $fail
