#!/bin/bash
# formc's memory on large descriptions: compiling or decompiling takes at most ten times the
# input in peak resident memory, for every shape the reader's scaling is measured on, at a
# million records. The converter holds the input, the output and the open nesting levels, never
# a tree of the description.
# Usage: memory.sh FORMC SHAPE_FILES
set -u
formc=$1 shape_files=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/../checks.sh"

readonly records=1000000 limit=10
# The shapes apart from long_names, whose 200 MB say nothing the children do not.
readonly shapes=(children child_positions_front child_positions_middle inherited_records
                 references properties skipped_list set_members long_string collection_items)

"$shape_files" "$tmp" "$records" "${shapes[@]}"
check "the large descriptions are written" $?

# peak ARGS...: runs formc ARGS, its output to standard output; PEAK holds its peak resident
# memory in bytes, STATUS its exit status.
peak() {
  STATUS=0
  /usr/bin/time -f %M -o "$tmp/time" "$formc" "$@" 2>"$tmp/err" || STATUS=$?
  PEAK=$(( $(tail -n 1 "$tmp/time") * 1024 ))
}

# within NAME BYTES: the last run's peak was at most `limit` times BYTES.
within() {
  check "$1: $PEAK bytes for $2, at most $limit times" "$([ "$PEAK" -le $((limit * $2)) ]; echo $?)"
}

for shape in "${shapes[@]}"; do
  bin=$tmp/$shape.bin txt=$tmp/$shape.txt
  peak decompile "$bin" >"$txt"
  check "[$shape] decompiles" "$STATUS" "$(cat "$tmp/err")"
  within "[$shape] ... in memory" "$(stat -c %s "$bin")"
  peak compile "$txt" -o "$tmp/$shape.again"
  check "[$shape] compiles" "$STATUS" "$(cat "$tmp/err")"
  within "[$shape] ... in memory" "$(stat -c %s "$txt")"
  cmp -s "$bin" "$tmp/$shape.again"
  check "[$shape] ... back to the same bytes" $?
  rm -f "$bin" "$txt" "$tmp/$shape.again"
done
finish_checks
