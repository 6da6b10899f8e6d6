#!/bin/bash
# Two builds of hellopi from the same sources, in folders of other names and depths, give the
# same bytes: the program and the library's archives carry no path of the build machine (no
# folder in their debug information, no form text's path: hellopi never follows its text).
# Usage: reproducible.sh SOURCE-DIR
set -u
source "$(dirname "$0")/../cases.sh"
source=$(cd "$1" && pwd)
# The two trees are kept from one run to the next in PACKAGE_TESTS_DIR, when it is given, so that
# a run after a small change builds only what changed.
kept=${PACKAGE_TESTS_DIR:-$CASES_TOP/kept}
trees=("$kept/one" "$kept/a/second/and/deeper/folder")

# sources_into DIR: makes DIR hold the files of the checkout (those git knows, or would add),
# copying only those that differ.
sources_into() {
  local file
  mkdir -p "$1"
  while IFS= read -r -d '' file; do
    [ -f "$source/$file" ] || continue
    mkdir -p "$1/$(dirname "$file")"
    cmp -s "$source/$file" "$1/$file" || cp "$source/$file" "$1/$file"
  done < <(git -C "$source" ls-files -z --cached --others --exclude-standard)
}

case_two_folders_give_the_same_program() {
  local tree
  for tree in "${trees[@]}"; do
    sources_into "$tree/src"
    { cmake -S "$tree/src" -B "$tree/src/out" -DHELLOPI_TESTS=OFF -DHELLOPI_GTK3=OFF &&
      cmake --build "$tree/src/out" --target hellopi -j"$(nproc)"; } >"$CASE_DIR/build.log" 2>&1
    check "hellopi builds in $tree" $? "$(tail -5 "$CASE_DIR/build.log")"
  done
  local one=${trees[0]}/src/out two=${trees[1]}/src/out
  cmp "$one/app/hellopi" "$two/app/hellopi"
  check "the two programs are the same bytes" $?
  local archive differ=""
  while read -r archive; do
    cmp -s "$one/$archive" "$two/$archive" || differ+=" $archive"
  done < <(cd "$one" && find . -name '*.a' | sort)
  [ -z "$differ" ] && [ -n "$(cd "$one" && find . -name '*.a')" ]
  check "... and so are the library's archives" $? "$differ"
  ! grep -qaF -e "$kept" -e "$source" "$one/app/hellopi"
  check "the program names no folder of the build" $? \
    "$(strings "$one/app/hellopi" | grep -F -e "$kept" -e "$source" | head -3)"
  ! strings "$one/app/hellopi" | grep -q 'TForm1\.txt'
  check "... nor the path of its form text" $? "$(strings "$one/app/hellopi" | grep 'TForm1\.txt')"
}

run_cases
