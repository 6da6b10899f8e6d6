#!/bin/bash
# Two builds of hellopi from the same sources, in folders of other names and depths, give the
# same bytes: the program and the library's archives carry no path of the build machine (no
# folder in their debug information, no form text's path: hellopi never follows its text). The
# second build is of a copy of the checkout, configured as the tree under test is.
# Usage: reproducible.sh SOURCE-DIR BUILD-DIR
set -u
source "$(dirname "$0")/../cases.sh"
source=$(cd "$1" && pwd) build=$(cd "$2" && pwd)
# The copy's tree is kept from one run to the next in PACKAGE_TESTS_DIR, when it is given, so that
# a run after a small change builds only what changed.
kept=${PACKAGE_TESTS_DIR:-$CASES_TOP/kept}
copy=$kept/a/second/and/deeper/folder

# sources_into DIR: makes DIR hold the checkout's files (not its build trees, nor its history),
# copying only those that differ.
sources_into() {
  local file
  mkdir -p "$1"
  while IFS= read -r -d '' file; do
    file=${file#./}
    mkdir -p "$1/$(dirname "$file")"
    cmp -s "$source/$file" "$1/$file" || cp "$source/$file" "$1/$file"
  done < <(cd "$source" && find . \( -path ./.git -o -path './build*' -o -path ./out \) -prune \
    -o -type f -print0)
}

# The tree's options, as its cache holds them.
options=()
while IFS= read -r entry; do
  options+=("-D$entry")
done < <(grep -E '^(CMAKE_BUILD_TYPE|HELLOPI_[A-Z0-9]+|CMAKE_(C|CXX)_(COMPILER|FLAGS)):' \
  "$build/CMakeCache.txt")
generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build/CMakeCache.txt")

case_two_folders_give_the_same_program() {
  sources_into "$copy/src"
  # A kept tree of another generator is made anew.
  grep -qxF "CMAKE_GENERATOR:INTERNAL=$generator" "$copy/src/out/CMakeCache.txt" 2>/dev/null ||
    rm -rf "$copy/src/out"
  { cmake -S "$copy/src" -B "$copy/src/out" -G "$generator" "${options[@]}" &&
    cmake --build "$copy/src/out" --target hellopi -j"$(nproc)"; } >"$CASE_DIR/build.log" 2>&1
  check "hellopi builds in $copy" $? "$(tail -5 "$CASE_DIR/build.log")"
  local one=$build two=$copy/src/out
  cmp "$one/app/hellopi" "$two/app/hellopi"
  check "the two programs are the same bytes" $?
  local archive differ=""
  while read -r archive; do
    cmp -s "$one/$archive" "$two/$archive" || differ+=" $archive"
  done < <(cd "$two" && find . -name '*.a' | sort)
  [ -z "$differ" ] && [ -n "$(cd "$two" && find . -name '*.a')" ]
  check "... and so are the library's archives" $? "$differ"
  ! grep -qaF -e "$kept" -e "$source" "$two/app/hellopi"
  check "the program names no folder of the build" $? \
    "$(strings "$two/app/hellopi" | grep -F -e "$kept" -e "$source" | head -3)"
  ! strings "$two/app/hellopi" | grep -q 'TForm1\.txt'
  check "... nor the path of its form text" $? "$(strings "$two/app/hellopi" | grep 'TForm1\.txt')"
}

run_cases
