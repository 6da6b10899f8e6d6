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

# expect_drawn_at_twice SCALE_1 SCALE_2: the picture SCALE_2 of a window drawn at scale 2 is the
# picture SCALE_1 at scale 1 laid out at twice the pixels: halved, it is SCALE_1 but for the
# edges of lines and letters (their normalised cross-correlation: 0.87 for hellopi, where the
# picture moved by 6 pixels gives 0.11 and an empty window 0); and its text is drawn anew, not
# enlarged: SCALE_1 enlarged differs from it.
expect_drawn_at_twice() {
  local halved=${2%.png}-halved.png enlarged=${1%.png}-enlarged.png alike differing
  timeout 10 convert "$2" -filter box -resize 50% "$halved"
  timeout 10 convert "$1" -filter point -resize 200% "$enlarged"
  alike=$(timeout 10 compare -metric NCC "$halved" "$1" null: 2>&1)
  differing=$(timeout 10 compare -metric AE -fuzz 20% "$enlarged" "$2" null: 2>&1)
  awk -v c="$alike" 'BEGIN { exit !(c > 0.7) }'
  check "... the same layout at twice the pixels" $? "cross-correlation of the halved picture: $alike"
  [ "${differing%% *}" -gt 500 ] 2>/dev/null
  check "... drawn anew, not enlarged" $? "$differing pixels differ from the enlarged picture"
}
