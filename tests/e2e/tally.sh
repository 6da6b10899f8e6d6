# Driving the example tally as a person would: its controls are clicked where its form text
# places them, and its count is read by selecting the field's text. Set TALLY_TEXT to the form
# text the running program was built from.
# shellcheck shell=bash

# tally_point NAME: prints the middle of the control NAME, as the form text places it.
tally_point() {
  awk -v name="$1" '$2 == name && $3 == "{" { inside = 1; next }
                    inside && $1 == "}" { inside = 0 }
                    inside && $2 == "=" { value[$1] = $3 }
                    END { printf "%d %d\n", value["Left"] + value["Width"] / 2,
                                            value["Top"] + value["Height"] / 2 }' "$TALLY_TEXT"
}
press() {  # press WIN NAME: clicks the control NAME
  # shellcheck disable=SC2046  # X and Y
  timeout 10 xdotool mousemove --window "$1" $(tally_point "$2") click 1
}
# read_count WIN EXPECTED: selects the whole count (a triple click) and reads it, until it reads
# EXPECTED or 10 s pass; prints what it read last.
count_reads() {
  # shellcheck disable=SC2046  # X and Y
  timeout 10 xdotool mousemove --window "$1" $(tally_point Count) click --repeat 3 --delay 20 1
  count=$(poll 1 read_selection) || count=""
  [ "$count" = "$2" ]
}
read_count() {
  local count="" status=0
  poll 10 count_reads "$1" "$2" || status=1
  echo "$count"
  return $status
}
