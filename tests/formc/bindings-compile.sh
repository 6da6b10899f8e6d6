#!/bin/bash
# Generated form texts against the generated C++: each text names its components and handlers
# from the names generated code is most likely to trip on (C++ keywords, reserved names, the
# standard library's macros, the names the bindings themselves use, the library's classes and
# namespaces, a handler named like a component or like the form class, a component named like
# its form class) and writes its classes in any case. Every text that `formc check` passes must
# give bindings that compile; the texts it faults are counted. All texts that pass are compiled
# at once; where that fails, each alone, so that the one at fault is told with its text.
# Usage: bindings-compile.sh FORMC SOURCE-DIR [COUNT [SEED]]
set -u
source "$(dirname "$0")/../checks.sh"
FORMC=$1 SOURCE=$2 COUNT=${3:-300} SEED=${4:-$$}
cxx=${CXX:-c++}
tmp=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$tmp"' EXIT
RANDOM=$SEED
echo "seed $SEED (bindings-compile.sh FORMC SOURCE $COUNT $SEED runs these texts again)"

hazards=(class int new delete this auto register default switch typename Base Inherited
  classInfo ClassType CLASSLIB_BASE errno NULL EOF unix linux assert stdin stdout BUFSIZ _Name
  __x a__b _ Sender TForm TButton TComponent TObject classlib std Field Handler FORM_CLASS
  FORM_BINDINGS Loaded Name Owner Count Edit1 Button1 OnClick Click Text Caption main signals
  slots emit TRUE FALSE G_BEGIN_DECLS gboolean)
classes=(TButton TEdit TLabel TCheckBox Tbutton TEDIT tlabel TCHECKBOX)
events=(OnClick OnChange "" OnClick OnClick OnChange "" OnClick)

# name FORM: sets REPLY to a name from the hazards, now and then the form class's own or a plain
# one. (Without a subshell, whose RANDOM would be seeded anew: a seed gives the same texts.)
name() {
  case $((RANDOM % 10)) in
    0) REPLY=$1 ;;
    [1-5]) REPLY=Plain$RANDOM ;;
    *) REPLY=${hazards[RANDOM % ${#hazards[@]}]} ;;
  esac
}

# text N: writes the form text of the form class TForm$N, prints nothing.
text() {
  local form=TForm$1 i count=$((1 + RANDOM % 4)) names=() kind
  {
    echo "$form Form$1 {"
    echo "  Caption = \"$1\""
    for ((i = 0; i < count; i++)); do
      name "$form"
      names+=("$REPLY")
      kind=$((RANDOM % ${#classes[@]}))
      echo "  ${classes[kind]} ${names[i]} {"
      # Handlers named from the hazards, from the components' names, or plain.
      [ -n "${events[kind]}" ] || { echo "  }"; continue; }
      case $((RANDOM % 3)) in
        0) name "$form" && echo "    ${events[kind]} = $REPLY" ;;
        1) echo "    ${events[kind]} = ${names[RANDOM % ${#names[@]}]}" ;;
      esac
      echo "  }"
    done
    echo "}"
  } >"$tmp/$form.txt"
}

good=() faulted=0
for ((n = 1; n <= COUNT; n++)); do
  text "$n"
  if "$FORMC" check "$tmp/TForm$n.txt" >/dev/null 2>"$tmp/TForm$n.check"; then
    "$FORMC" bindings "$tmp/TForm$n.txt" -o "$tmp/TForm$n.form.h" 2>>"$tmp/bindings.err" ||
      echo "formc bindings refused TForm$n.txt, which the check passed" >>"$tmp/bindings.err"
    good+=("$n")
  else
    faulted=$((faulted + 1))
  fi
done
echo "${#good[@]} texts pass the check, $faulted are faulted"
[ ! -s "$tmp/bindings.err" ]
check "formc bindings writes the bindings of every text the check passes" $? \
  "$(head -5 "$tmp/bindings.err")"
[ "${#good[@]}" -ge $((COUNT / 10)) ] && [ "$faulted" -ge $((COUNT / 10)) ]
check "the texts are of both kinds" $?

# unit N...: a source with the form classes of the texts N, as a program's form source has them.
unit() {
  local n
  printf '#include "controls/Button.h"\n#include "controls/CheckBox.h"\n'
  printf '#include "controls/Edit.h"\n#include "controls/Label.h"\n'
  for n in "$@"; do
    printf '#include "TForm%s.form.h"\n' "$n"
    printf 'class TForm%s : public classlib::TForm {\n  FORM_BINDINGS(TForm%s, classlib::TForm)\n' \
      "$n" "$n"
    printf ' public:\n  using TForm::TForm;\n};\nFORM_CLASS(TForm%s)\n' "$n"
  done
}
compiles() {
  unit "$@" >"$tmp/unit.cpp"
  # shellcheck disable=SC2046  # the flags are words
  "$cxx" -std=c++20 -fsyntax-only -I"$SOURCE/lib" -I"$tmp" \
    $(pkg-config --cflags gio-2.0 gdk-pixbuf-2.0) "$tmp/unit.cpp" >"$tmp/compile.log" 2>&1
}
if [ "${#good[@]}" -gt 0 ] && ! compiles "${good[@]}"; then
  told=0
  for n in "${good[@]}"; do
    compiles "$n" && continue
    check "the bindings of a text the check passes compile" 1 \
      "$(cat "$tmp/TForm$n.txt"; grep -m3 'error' "$tmp/compile.log")"
    # A few tell what is wrong; the rest would only take time.
    told=$((told + 1))
    [ "$told" -lt 5 ] || break
  done
else
  check "the bindings of every text the check passes compile" 0
fi
finish_checks
