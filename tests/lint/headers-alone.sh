#!/bin/bash
# Every header of the project compiles on its own, and included twice, with each compiler given:
# a header names what it uses rather than leaning on what another header happened to bring in
# (which changes from one compiler's library to the next). Warnings are errors, as in the
# project's own builds.
# Usage: headers-alone.sh SOURCE-DIR COMPILER...
#   GENERATED_HEADERS: folders of headers that the build writes (form bindings), ":" between
#   INSTALLED_HEADERS: folders of headers, ":" between, that another check compiles alone where
#     they are installed; left out here
#   HEADERS_STAMP: a file that keeps what the last passing run checked (the headers, the flags,
#     the compilers); a run that finds the same compiles nothing again
set -u
source=$(cd "$1" && pwd)
shift
[ $# -gt 0 ] || { echo "usage: $0 SOURCE-DIR COMPILER..." >&2; exit 2; }
# The include folders and definitions that the targets give their users, and the toolkit's.
# shellcheck disable=SC2207  # the flags are words
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror
       -DGLIB_DISABLE_DEPRECATION_WARNINGS -DHELLOPI_VERSION='"0"' -I"$source" -I"$source/lib" -I"$source/tools/support"
       -I"$source/tools/formview" -I"$source/tests/support" -I"$source/examples/tally"
       $(pkg-config --cflags gtk+-2.0 libdeflate))
IFS=: read -ra generated <<<"${GENERATED_HEADERS:-}"
for dir in "${generated[@]}"; do flags+=(-I"$dir"); done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# compile_alone COMPILER HEADER FLAGS...: prints the header and the compiler's first lines when
# it fails.
compile_alone() {
  local compiler=$1 header=$2 log
  shift 2
  log=$(printf '#include "%s"\n#include "%s"\n' "$header" "$header" |
    "$compiler" "$@" -x c++ - 2>&1) && return 0
  printf '%s with %s:\n%s\n' "$header" "$compiler" "$(head -n 4 <<<"$log")"
  return 1
}
export -f compile_alone

IFS=: read -ra installed <<<"${INSTALLED_HEADERS:-}"
skipped=()
for dir in "${installed[@]}"; do skipped+=(-path "$dir/*" -prune -o); done
headers=$(cd "$source" && find lib app forms tools tests bench fuzz examples "${skipped[@]}" -name '*.h' -print | sort)
count=$(wc -l <<<"$headers")
stamp=${HEADERS_STAMP:-}
key=$( (cd "$source" && xargs sha256sum <<<"$headers"; cat "$0"
        for dir in "${generated[@]}"; do find "$dir" -name '*.h' -exec sha256sum {} +; done
        echo "${flags[*]}"; for compiler in "$@"; do "$compiler" --version; done) | sha256sum)
if [ -n "$stamp" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$key" ]; then
  echo "ok: the headers, flags and compilers are those of the last passing run"
  exit 0
fi
[ -n "$stamp" ] && rm -f "$stamp"
failed=0
for compiler in "$@"; do
  command -v "$compiler" >/dev/null || { echo "no compiler $compiler"; exit 1; }
  # One compile per header, as many at once as there are processors.
  (cd "$source" && xargs -P "$(nproc)" -I{} bash -c 'compile_alone "$@"' _ "$compiler" {} \
    "${flags[@]}" <<<"$headers") >"$out/failures" || true
  if [ -s "$out/failures" ]; then
    cat "$out/failures"
    failed=1
  else
    echo "ok: $count headers compile on their own with $compiler ($("$compiler" --version | head -n 1))"
  fi
  # Past the widget set's headers a raw signal connection does not compile, in any spelling, and
  # past the guarded source's header a raw loop source does not; the same source without it
  # does.
  while IFS='|' read -r header raw; do
    for body in "$raw" "(void)w"; do
      log=$(printf '#include "%s"\nvoid f(gpointer w) { %s; }\n' "$header" "$body" |
        (cd "$source" && "$compiler" "${flags[@]}" -x c++ - 2>&1))
      status=$?
      if [ "$body" = "$raw" ] && { [ $status = 0 ] || ! grep -q poisoned <<<"$log"; }; then
        echo "FAILED: a raw callback compiles with $compiler after $header: $raw"
        failed=1
      elif [ "$body" != "$raw" ] && [ $status != 0 ]; then
        echo "FAILED: $header alone does not compile with $compiler: $log"
        failed=1
      fi
    done
  done <<'RAW'
gtkwidgets/GtkControlHandle.h|g_signal_connect(w, "clicked", nullptr, nullptr)
gtkwidgets/GtkControlHandle.h|g_signal_connect_data(w, "clicked", nullptr, nullptr, nullptr, GConnectFlags(0))
gtkwidgets/GtkControlHandle.h|auto connect = &g_signal_connect_object; (void)connect
gtkwidgets/GtkControlHandle.h|g_timeout_add(10, nullptr, w)
base/GuardedSource.h|g_timeout_add_full(0, 10, nullptr, w, nullptr)
base/GuardedSource.h|g_idle_add(nullptr, w)
base/GuardedSource.h|auto add = &g_timeout_add_seconds; (void)add
RAW
  [ $failed = 0 ] && echo "ok: $compiler refuses raw signal connections and loop sources"
done
[ $failed = 0 ] && [ -n "$stamp" ] && echo "$key" >"$stamp"
exit $failed
