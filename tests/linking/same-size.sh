#!/bin/bash
# same-size.sh HELLOPI WITH_EXTRA_CLASSES WHOLE: hellopi linked with a control class and its handle
# more in the archives it links (app/CMakeLists.txt) is hellopi as it is: the same size of code
# and data, and nothing of the extra class in it: hellopi links the classes its text names.
# WHOLE, the same not FIXED, links the library whole, and the extra class with it.
set -u
here=$(dirname "$0")
source "$here/../checks.sh"
# (Read-only data is left out: a sanitizer's tables name each program's own generated sources.)
sizes() { size -A "$1" | awk '$1 ~ /^\.(text|data|data\.rel\.ro|bss|eh_frame)$/ { print $1, $2 }'; }
expect_eq "code and data of hellopi with a control class more in the library" \
  "$(sizes "$2" | tr '\n' ' ')" "$(sizes "$1" | tr '\n' ' ')"
expect_eq "... nothing of that class in it" "$(nm -C "$2" | grep -c 'TExtraControl\|TGtkExtraHandle')" 0
# Linked whole, the class is there: the check above can tell.
expect_eq "... which a program linked whole carries" \
  "$(nm -C "$3" | grep -c 'TExtraControl::classInfo')" 1
finish_checks
