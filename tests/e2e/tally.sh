# Driving the example tally as a person would: its controls are clicked where its form text
# places them, and its count is read by selecting the field's text. Set TALLY_TEXT to the form
# text the running program was built from.
# shellcheck shell=bash

# tally_point NAME: sets POINT to the middle of the control NAME, as the form text places it.
tally_point() {
  local place
  place=$(awk -v name="$1" '$2 == name && $3 == "{" { inside = 1; next }
                      inside && $1 == "}" { inside = 0 }
                      inside && $2 == "=" { value[$1] = $3 }
                      END { print value["Left"] + value["Width"] / 2, value["Top"] + value["Height"] / 2 }' \
                  "$TALLY_TEXT")
  POINT=$(awk '{ printf "%d %d", $1, $2 }' <<<"$place")
}
press() {  # press WIN NAME: clicks the control NAME
  tally_point "$2"
  # shellcheck disable=SC2086  # X and Y
  xdotool mousemove --window "$1" $POINT click 1
}
count_reads() {  # count_reads WIN EXPECTED: selects the whole count (a triple click) and reads it
  tally_point Count
  # shellcheck disable=SC2086
  xdotool mousemove --window "$1" $POINT click --repeat 3 --delay 20 1
  SELECTION=""
  poll 1 read_selection
  [ "$SELECTION" = "$2" ]
}
read_count() { SELECTION=""; poll 10 count_reads "$1" "$2"; }
