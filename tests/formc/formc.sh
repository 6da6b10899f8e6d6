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
source "$(dirname "$0")/../tool-files.sh"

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

# A bad text: its place on standard error, status 1, and what the output names is untouched.
sed 's/Width = 256/Width = int8 256/' "$text" >"$tmp/bad.txt"
cp "$description" "$tmp/old.bin"
run compile "$tmp/bad.txt" -o "$tmp/old.bin"
expect_eq "a bad text is status 1" "$STATUS" 1
expect_eq "... with its place" "$ERR" "$tmp/bad.txt:25:18: the integer does not fit int8"
cmp -s "$description" "$tmp/old.bin"
check "... and an older output as it was" $?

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

# Inputs it cannot read, for both commands.
read_with() {  # read_with PATH [PREFIX...]
  local path=$1 status=0
  shift
  "$@" $runner "$formc" "${command[@]}" "$path" "${rest[@]}" >"$tmp/out" 2>"$tmp/err" || status=$?
  echo "$status $(cat "$tmp/err")"
}
command=(compile) rest=(-o "$tmp/never.bin")
unreadable_inputs formc "$tmp/in"
[ ! -e "$tmp/never.bin" ]
check "... and no output" $?
command=(decompile) rest=()
unreadable_inputs formc "$tmp/in2"
command=(check) rest=()
unreadable_inputs formc "$tmp/in3"

# What -o names is never destroyed: a failed compile leaves it as it was, a good one writes a
# regular file atomically (with the user's umask, or the old file's mode) and writes into a
# device or a FIFO as it is; a directory, or the input itself, is refused with status 2.
out=$tmp/outputs
mkdir "$out"
kind() { stat -c %F "$1" 2>/dev/null || echo missing; }
mknod "$out/null" c 1 3 && mknod "$out/full" c 1 7
check "private device nodes can be made (the test runs as root)" $?
mkdir "$out/folder"
mkfifo "$out/fifo" "$out/unread.fifo"
cp "$text" "$out/source.txt"
cp "$tmp/bad.txt" "$out/bad.txt"
ln -s source.txt "$out/link-to-source"
while IFS='|' read -r name input target status error kind_after; do
  run compile "$out/$input" -o "$out/$target"
  expect_eq "$name: status" "$STATUS" "$status"
  expect_eq "... message" "$ERR" "${error//OUT/$out}"
  expect_eq "... and it is still a $kind_after" "$(kind "$out/$target")" "$kind_after"
done <<'CASES'
a good text over its own source|source.txt|source.txt|2|formc: OUT/source.txt is the input file: it would be lost|regular file
a bad text over its own source|bad.txt|bad.txt|2|formc: OUT/bad.txt is the input file: it would be lost|regular file
a link to the source|source.txt|link-to-source|2|formc: OUT/link-to-source is the input file: it would be lost|symbolic link
a bad text over a folder|bad.txt|folder|1|OUT/bad.txt:25:18: the integer does not fit int8|directory
a bad text over a device|bad.txt|null|1|OUT/bad.txt:25:18: the integer does not fit int8|character special file
a good text into a device|source.txt|null|0||character special file
a good text into a full device|source.txt|full|2|formc: cannot write OUT/full: No space left on device|character special file
a good text over a folder|source.txt|folder|2|formc: cannot write OUT/folder: Is a directory|directory
a good text into a FIFO nobody reads|source.txt|unread.fifo|2|formc: cannot write OUT/unread.fifo: No such device or address|fifo
CASES
cmp -s "$text" "$out/source.txt" && cmp -s "$tmp/bad.txt" "$out/bad.txt"
check "... the sources are unchanged" $?

exec {reader}<>"$out/fifo"  # a reader, open before formc comes
run compile "$text" -o "$out/fifo"
head -c "$(stat -c %s "$description")" <&"$reader" >"$out/from-fifo"
exec {reader}<&-
expect_eq "a good text into a FIFO someone reads: status" "$STATUS" 0
cmp -s "$description" "$out/from-fifo"
check "... the reader gets the bytes" $?
expect_eq "... and it is still a FIFO" "$(kind "$out/fifo")" fifo

long=$(printf 'n%.0s' {1..250})
run compile "$text" -o "$out/$long"
expect_eq "a name as long as the file system allows" "$STATUS" 0
cmp -s "$description" "$out/$long"
check "... holds the bytes" $?

for mask in 022 077 002; do
  rm -f "$out/new.bin"
  (umask "$mask" && exec $runner "$formc" compile "$text" -o "$out/new.bin")
  expect_eq "a new file under umask $mask" "$(stat -c %a "$out/new.bin")" \
    "$(printf '%o' $((0666 & ~0$mask)))"
done
chmod 640 "$out/new.bin"
(umask 000 && exec $runner "$formc" compile "$text" -o "$out/new.bin")
expect_eq "an old file keeps its mode" "$(stat -c %a "$out/new.bin")" 640
ln -s new.bin "$out/link"
printf 'old' >"$out/new.bin"
run compile "$text" -o "$out/link"
expect_eq "a link: status" "$STATUS" 0
cmp -s "$description" "$out/new.bin"
check "... its target gets the bytes" $?
expect_eq "... and the link stays" "$(kind "$out/link")" "symbolic link"
$runner "$formc" compile "$text" -o - >"$out/stdout.bin"
cmp -s "$description" "$out/stdout.bin"
check "- is standard output" $?
run frobnicate
expect_eq "an unknown command is status 2" "$STATUS" 2
expect_eq "... with the usage" "$(cut -d' ' -f1-5 "$tmp/err")" "usage: formc compile IN.txt -o"
# shellcheck disable=SC2086  # the runner is a word or none
behaves_like_a_tool formc $runner "$formc"

# Hexadecimal integers: a colour written as a number reads as the name does.
printf 'TForm1 Form1 {\n  Color = int32 0x80000005\n}\n' >"$tmp/hex.txt"
printf 'TForm1 Form1 {\n  Color = -2147483643\n}\n' >"$tmp/decimal.txt"
run compile "$tmp/hex.txt" -o "$tmp/hex.bin"
run compile "$tmp/decimal.txt" -o "$tmp/decimal.bin"
cmp -s "$tmp/hex.bin" "$tmp/decimal.bin"
check "int32 0x80000005 is the bit pattern of the theme's window colour" $?
# check: every fault that reading would refuse, at its place, in text order, with a suggestion.
run check "$text"
expect_eq "the stored text checks without a fault" "$STATUS:$ERR" "0:"
sed -e 's/Caption = "Button1"/Capton = "Button1"/' -e 's/TEdit Edit1/TEdt Edit1/' \
  -e 's/^  Height = 240/  Height = "240"/' "$text" >"$tmp/faults.txt"
run check "$tmp/faults.txt"
expect_eq "a text with faults is status 1" "$STATUS" 1
expect_eq "... each at its line and column, in text order" "$ERR" \
"$tmp/faults.txt:5:12: Invalid value for property Height: it takes an integer of up to 32 bits or the name of an integer constant
$tmp/faults.txt:17:5: Unknown property: \"Capton\" in class TButton (did you mean \"Caption\"?)
$tmp/faults.txt:21:3: Class \"TEdt\" not found (did you mean \"TEdit\"?)"
[ ! -s "$tmp/out" ]
check "... and nothing on standard output" $?
# A text that reads but gives bindings that would not compile: the name at fault, among the
# faults of reading in text order.
sed -e 's/TEdit Edit1/TEdit errno/' -e 's/^  Height = 240/  Height = "240"/' "$text" >"$tmp/names.txt"
run check "$tmp/names.txt"
expect_eq "a name the bindings cannot declare is a fault of the check too" "$STATUS:$ERR" \
"1:$tmp/names.txt:5:12: Invalid value for property Height: it takes an integer of up to 32 bits or the name of an integer constant
$tmp/names.txt:21:3: \"errno\" is the name of a macro: C++ would take it for the macro"
# The source of a description remembers its text's path, for a program that follows its text; a
# fixed one names no path at all.
cp "$text" "$tmp/TForm1.txt"
run source "$tmp/TForm1.txt" -o "$tmp/followed.cpp"
expect_eq "a source for a program that follows its text" "$STATUS:$ERR" "0:"
grep -qF "\"$tmp/TForm1.txt\"" "$tmp/followed.cpp"
check "... names the text's whole path" $? "$(grep -F 'TCompiledResource k' -A1 "$tmp/followed.cpp")"
run source --fixed "$tmp/TForm1.txt" -o "$tmp/fixed.cpp"
expect_eq "a fixed source" "$STATUS:$ERR" "0:"
! grep -qF "$tmp" "$tmp/fixed.cpp"
check "... names no folder" $? "$(grep -F "$tmp" "$tmp/fixed.cpp")"
[ "$(sed -n '/kDescription\[\] = {/,/};/p' "$tmp/fixed.cpp")" = \
  "$(sed -n '/kDescription\[\] = {/,/};/p' "$tmp/followed.cpp")" ]
check "... and holds the same description" $?
finish_checks
