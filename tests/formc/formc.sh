#!/bin/bash
# formc from outside: the stored description's text and bytes convert into each other exactly;
# a fault in the text names its place and leaves no output file; a fault in a stream names the
# reader's error and where decoding stopped; a file it cannot read is status 2.
# Usage: formc.sh RUNNER FORMC TFORM1.txt TFORM1.bin (RUNNER: "" or an emulator)
set -u
runner=$1 formc=$2 text=$3 description=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/../checks.sh"

# run ARGS...: runs formc; STATUS, OUT and ERR hold what it did.
run() {
  STATUS=0
  $runner "$formc" "$@" >"$tmp/out" 2>"$tmp/err" || STATUS=$?
  OUT=$(cat "$tmp/out") ERR=$(cat "$tmp/err")
}

run compile "$text" -o "$tmp/TFORM1.bin"
check "the text compiles" "$STATUS" "$ERR"
cmp -s "$tmp/TFORM1.bin" "$description"
check "... to the stored bytes" $?
run decompile "$description"
check "the stored bytes decompile" "$STATUS" "$ERR"
grep -v '^ *#' "$text" | sed 's/ *#.*//' >"$tmp/canonical"
diff -u "$tmp/canonical" "$tmp/out" >"$tmp/diff"
check "... to the text without its comments" $? "$(cat "$tmp/diff")"

# A bad text: its place on standard error, status 1, and an older output file is gone.
sed 's/Width = 256/Width = int8 256/' "$text" >"$tmp/bad.txt"
cp "$description" "$tmp/old.bin"
run compile "$tmp/bad.txt" -o "$tmp/old.bin"
expect_eq "a bad text is status 1" "$STATUS" 1
expect_eq "... with its place" "$ERR" "$tmp/bad.txt:25:18: the integer does not fit int8"
[ ! -e "$tmp/old.bin" ]
check "... and no output file" $?

# A bad stream: the reader's error class and message, and the offset.
head -c 200 "$description" >"$tmp/cut.bin"
run decompile "$tmp/cut.bin"
expect_eq "a cut stream is status 1" "$STATUS" 1
expect_eq "... with the reader's error and the offset" "$ERR" \
  "$tmp/cut.bin: EReadError: Read Error (at byte 200)"
expect_eq "... and no text" "$OUT" ""
printf 'TPF1' >"$tmp/sig.bin"
run decompile "$tmp/sig.bin"
expect_eq "a wrong signature" "$ERR" "$tmp/sig.bin: EReadError: Invalid Filer Signature (at byte 4)"

run decompile "$tmp/missing.bin"
expect_eq "an unreadable file is status 2" "$STATUS" 2
run frobnicate
expect_eq "an unknown command is status 2" "$STATUS" 2
expect_eq "... with the usage" "$(head -n 1 "$tmp/err")" "usage: formc compile IN.txt -o OUT.bin"
finish_checks
