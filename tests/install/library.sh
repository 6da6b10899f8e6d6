#!/bin/bash
# The class library as another program's author meets it: installed into a scratch prefix whose
# path has a space in it, its headers compile one by one with every warning on, a one-file
# program builds with pkg-config alone (the toolkit-free part, and a window), and the example
# program builds out of the tree against that prefix only, with CMake, with make and with Meson,
# without a warning, and works when driven as a person would. Runs on a private display
# (tests/with-display.sh).
# Usage: library.sh BUILD-DIR SOURCE-DIR
set -u
source "$(dirname "$0")/../cases.sh"
build=$(cd "$1" && pwd) source=$(cd "$2" && pwd)
cxx=${CXX:-c++}
# The prefix and the cases' trees are kept from one run to the next in PACKAGE_TESTS_DIR, when it
# is given, so that a run after a small change installs and builds only what changed; the
# cases' logs are new each run.
kept=${PACKAGE_TESTS_DIR:-$CASES_TOP/kept}
prefix="$kept/a prefix"
# What the documented builds are compiled with: every warning an error.
warnings="-Wall -Wextra -Wpedantic -Werror"
# The example's pictures stay for people to look at.
shots=$build/screenshots
mkdir -p "$shots"

cmake --install "$build" --prefix "$prefix" >"$CASES_TOP/install.log" 2>&1
check "the library installs" $? "$(tail -3 "$CASES_TOP/install.log")"
libdir=$(dirname "$(find "$prefix" -name classlib.pc | head -n 1)")/..
export PKG_CONFIG_PATH=$libdir/pkgconfig

# kept_dir: sets KEPT to the case's own kept folder.
kept_dir() {
  KEPT=$kept/$CASE
  mkdir -p "$KEPT"
}
# same_files FROM TO: makes the files of the folder TO those of FROM, copying only the files that
# differ, so that a kept tree rebuilds only what changed.
same_files() {
  local file
  mkdir -p "$2"
  while read -r file; do
    mkdir -p "$2/$(dirname "$file")"
    cmp -s "$1/$file" "$2/$file" || cp "$1/$file" "$2/$file"
  done < <(cd "$1" && find . -type f | sed 's|^\./||')
}

# pkg_flags ARGS...: sets FLAGS to the words pkg-config prints, read as a shell reads them (it
# writes a space inside a path as "\ ").
pkg_flags() {
  local words
  words=$(pkg-config "$@") || return 1
  eval "FLAGS=($words)"
}

# header_alone COMPILER HEADER: compiles HEADER on its own, included twice, with every warning an
# error; prints what fails.
header_alone() {
  local module=classlib-core FLAGS
  [[ $2 == application/* ]] && module=classlib
  pkg_flags --cflags "$module"
  # shellcheck disable=SC2086  # the warnings are words
  printf '#include "%s"\n#include "%s"\n' "$2" "$2" |
    "$1" -std=c++20 -fsyntax-only $warnings -x c++ - "${FLAGS[@]}" 2>&1 >/dev/null |
    head -n 3 | sed "s|^|$1 $2: |"
}
export -f header_alone pkg_flags
export warnings

case_headers_compile_alone() {
  local failed key stamp=$kept/headers-checked
  # What the result depends on: the headers, the flags and the compilers. A run that finds them
  # as the last passing run left them has nothing to compile again.
  key=$( (cd "$prefix/include/classlib" && find . -name '*.h' | sort | xargs sha256sum
          echo "$warnings"; pkg-config --cflags classlib; "$cxx" --version; clang++ --version) |
        sha256sum)
  if [ "$(cat "$stamp" 2>/dev/null)" = "$key" ]; then
    echo "ok: the installed headers, flags and compilers are those of the last passing check"
  else
    rm -f "$stamp"
    failed=$(cd "$prefix/include/classlib" && find . -name '*.h' | sed 's|^\./||' | sort |
      xargs -P "$(nproc)" -I{} bash -c "header_alone $cxx {}; header_alone clang++ {}")
    expect_eq "every installed header compiles on its own, twice included, with GCC and clang" \
      "$failed" ""
    [ -z "$failed" ] && echo "$key" >"$stamp"
  fi
  [ -z "$(find "$prefix/include/classlib" -name '*.h' \( -path '*gtk2*' -o -path '*gtk3*' -o -path '*gtkwidgets*' \))" ]
  check "... and none of the widget set's own is installed" $?
}

case_core_program_without_a_toolkit() {
  cat >"$CASE_DIR/validator.cpp" <<'CPP'
// Looks up the library's classes, as a validator of descriptions would, linking no toolkit.
#include <cstdio>

#include "base/ClassRegistry.h"

int main() {
  for (const char* name : {"TButton", "TEdit"}) {
    const classlib::TClassInfo* found = classlib::FindRegisteredClass(name);
    if (!found) return 1;
    std::printf("%.*s\n", int(found->name.size()), found->name.data());
  }
  return 0;
}
CPP
  local FLAGS
  pkg_flags --cflags --libs classlib-core
  "$cxx" -std=c++20 "$CASE_DIR/validator.cpp" -o "$CASE_DIR/validator" "${FLAGS[@]}" \
    2>"$CASE_DIR/err"
  check "a program builds with pkg-config classlib-core alone" $? "$(head -n 5 "$CASE_DIR/err")"
  expect_eq "... and finds the library's classes" "$("$CASE_DIR/validator" | tr '\n' ' ')" \
    "TButton TEdit "
  ! ldd "$CASE_DIR/validator" | grep -q "libgtk\|libgdk-x11\|libX11"
  check "... without linking GTK or X11" $?
}

case_one_file_window() {
  cat >"$CASE_DIR/window.cpp" <<'CPP'
// A window in one file: a form of the library's own class, shown until it is closed.
#include "application/Application.h"

int main() {
  using namespace classlib;
  TForm* form = nullptr;
  Application->Initialize();
  Application->CreateForm(form);
  form->SetCaption("One file");
  Application->Run();
  return 0;
}
CPP
  local FLAGS
  pkg_flags --cflags --libs classlib
  "$cxx" -std=c++20 "$CASE_DIR/window.cpp" -o "$CASE_DIR/window" "${FLAGS[@]}" \
    2>"$CASE_DIR/err"
  check "a program builds with pkg-config classlib alone" $? "$(head -n 5 "$CASE_DIR/err")"
  links_lean "$CASE_DIR/window" "pkg-config classlib"
  ldd "$CASE_DIR/window" | grep -q "libstdc++"
  check "... loading the C++ run-time as a shared library" $?
  RUN_WINDOW="One file" opens_and_closes "... and" "$CASE_DIR/window"
  # The option: the C++ run-time linked into the program.
  pkg_flags --cflags --libs classlib classlib-static-runtime
  "$cxx" -std=c++20 "$CASE_DIR/window.cpp" -o "$CASE_DIR/window-static" "${FLAGS[@]}" \
    2>"$CASE_DIR/err"
  check "with classlib-static-runtime too, it builds" $? "$(head -n 5 "$CASE_DIR/err")"
  ! ldd "$CASE_DIR/window-static" | grep -q "libstdc++\|libgcc_s"
  check "... with the C++ run-time linked in" $?
  RUN_WINDOW="One file" opens_and_closes "... and" "$CASE_DIR/window-static"
  # The same option in CMake: classlib::static-runtime.
  mkdir -p "$CASE_DIR/cmake"
  cat >"$CASE_DIR/cmake/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(window LANGUAGES CXX)
find_package(classlib 1.0 CONFIG REQUIRED)
add_executable(window ../window.cpp)
target_link_libraries(window PRIVATE classlib::classlib classlib::static-runtime)
CMAKE
  cmake -S "$CASE_DIR/cmake" -B "$CASE_DIR/cmake/build" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$CASE_DIR/cmake.log" 2>&1 &&
    cmake --build "$CASE_DIR/cmake/build" >>"$CASE_DIR/cmake.log" 2>&1
  check "with CMake and classlib::static-runtime, it builds" $? "$(tail -5 "$CASE_DIR/cmake.log")"
  links_lean "$CASE_DIR/cmake/build/window" "CMake"
  ! ldd "$CASE_DIR/cmake/build/window" | grep -q "libstdc++\|libgcc_s"
  check "... with the C++ run-time linked in" $?
}

TALLY_TEXT=$source/examples/tally/TTallyForm.txt
source "$(dirname "$0")/../e2e/tally.sh"

# build_example NAME: configures and builds examples/NAME in CASE_DIR/NAME against the scratch
# prefix only (no registry of packages, no other prefix), as its author would.
build_example() {
  local KEPT tree
  kept_dir
  tree=$KEPT/$1
  cmake -S "$source/examples/$1" -B "$tree" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF \
    -DCMAKE_CXX_FLAGS="$warnings" >"$CASE_DIR/configure.log" 2>&1
  check "the example $1 configures against the installed package" $? \
    "$(tail -5 "$CASE_DIR/configure.log")"
  cmake --build "$tree" >"$CASE_DIR/build.log" 2>&1
  check "... and builds" $? "$(tail -5 "$CASE_DIR/build.log")"
}

# links_lean PROGRAM HOW: the program lists GTK's, GLib's and the C library's files first, in the
# order a program of GTK alone has them, and stores its relative relocations packed (where the
# linker packs them), as hellopi is linked.
links_lean() {
  local dynamic
  dynamic=$(readelf -d "$1" 2>&1)
  local gtk=libgtk-x11-2.0.so.0
  [[ $2 == *gtk3* ]] && gtk=libgtk-3.so.0
  expect_eq "built with $2, the program lists GTK's libraries first" \
    "$(grep NEEDED <<<"$dynamic" | head -n 5 | sed 's/.*\[\(.*\)\]/\1/' | tr '\n' ' ')" \
    "$gtk libgdk_pixbuf-2.0.so.0 libgobject-2.0.so.0 libglib-2.0.so.0 libc.so.6 "
  if grep -q RELR <<<"$(readelf -d "$build/app/hellopi" 2>/dev/null)"; then
    grep -q RELR <<<"$dynamic"
    check "... and packs its relative relocations, as hellopi does" $?
  fi
}

# tally_works PROGRAM HOW: the example, however it was built, opens its window, counts and resets
# as a person sees it; its pictures are screenshots/tally-HOW-*.png.
tally_works() {
  links_lean "$1" "$2"
  local win
  win=$(RUN_WINDOW=Tally start_program "$1")
  check "the example built with $2 opens its window" $? "$(cat "$CASE_DIR/stderr")"
  [ -n "$win" ] || return
  expect_eq "... at its stored size" "$(window_size "$win")" 280x80
  wait_drawn "$win" "$shots/tally-$2-before.png"
  check "... drawn (a picture in $shots/tally-$2-before.png)" $?
  expect_eq "the count starts at 0" "$(read_count "$win" 0)" 0
  press "$win" AddTen
  press "$win" AddOne
  press "$win" AddOne
  expect_eq "+10, +1, +1: each step button adds its own step (a class of the example's)" \
    "$(read_count "$win" 12)" 12
  wait_drawn "$win" "$shots/tally-$2-after.png" "$shots/tally-$2-before.png"
  check "... and the window shows it (a picture in $shots/tally-$2-after.png)" $?
  press "$win" Reset
  expect_eq "Reset sets it back to 0" "$(read_count "$win" 0)" 0
  expect_eq "closing the window ends the example with 0" "$(close_program "$win")" 0
}

case_example_with_cmake() {
  build_example tally
  grep -q "Compiling the form text TTallyForm.txt" "$CASE_DIR/build.log"
  check "... compiling its form text with the installed formc" $?
  tally_works "$kept/$CASE/tally/tally" cmake
  # The same example on the GTK 3 widget set, through the package's classlib::gtk3.
  tally_works "$kept/$CASE/tally/tally-gtk3" cmake-gtk3
}

# Fixed (its text compiled in for good), the example links only the classes its text names and
# the handles that show them: its own kind of button is shown by the library's button handle.
case_example_fixed_links_the_classes_it_names() {
  local KEPT tree
  kept_dir
  tree=$KEPT/fixed
  cmake -S "$source/examples/tally" -B "$tree" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF \
    -DCMAKE_CXX_FLAGS="$warnings" -DTALLY_FIXED=ON >"$CASE_DIR/configure.log" 2>&1
  check "the example configures fixed against the installed package" $? \
    "$(tail -5 "$CASE_DIR/configure.log")"
  cmake --build "$tree" >"$CASE_DIR/build.log" 2>&1
  check "... and builds" $? "$(tail -5 "$CASE_DIR/build.log")"
  expect_eq "... its form check naming the handles of the classes its text names" \
    "$(grep -o 'classlib_handle_[A-Za-z]*,' "$tree/tally_forms/TTallyForm.handles.cpp" | tr '\n' ' ')" \
    "classlib_handle_TButton, classlib_handle_TCustomForm, classlib_handle_TEdit, "
  expect_eq "... and none of the classes it does not name in it" \
    "$(nm -C "$tree/tally" | grep -c 'TMemo::\|TGtkMemoHandle::\|TLiveForms')" 0
  tally_works "$tree/tally" cmake-fixed
}

# The Makefile over pkg-config, from a folder of its own, in parallel.
case_example_with_make() {
  local KEPT tree FLAGS
  kept_dir
  tree=$KEPT/tree
  mkdir -p "$tree"
  # A Makefile's link does not know the library's archives: a kept tree links afresh.
  rm -f "$tree/tally" "$tree/tally_formcheck"
  make -C "$tree" -j8 -f "$source/examples/tally/Makefile" CXXFLAGS="-O2 $warnings" \
    >"$CASE_DIR/build.log" 2>&1
  check "the example builds with make and pkg-config alone" $? "$(tail -5 "$CASE_DIR/build.log")"
  tally_works "$tree/tally" make
  # ... and on GTK 3, through classlib-gtk3.pc.
  mkdir -p "$KEPT/tree-gtk3"
  rm -f "$KEPT/tree-gtk3/tally" "$KEPT/tree-gtk3/tally_formcheck"
  make -C "$KEPT/tree-gtk3" -j8 -f "$source/examples/tally/Makefile" CLASSLIB=classlib-gtk3 \
    CXXFLAGS="-O2 $warnings" >"$CASE_DIR/build-gtk3.log" 2>&1
  check "... and on GTK 3 (CLASSLIB=classlib-gtk3)" $? "$(tail -5 "$CASE_DIR/build-gtk3.log")"
  tally_works "$KEPT/tree-gtk3/tally" make-gtk3
  # ... and following its text, linked with classlib-live, on GTK 3: built from a copy of the
  # example, whose text the case saves (the source tree is never written).
  local live=$KEPT/live pid win
  same_files "$source/examples/tally" "$live/src"
  mkdir -p "$live/tree"
  rm -f "$live/tree/tally" "$live/tree/tally_formcheck"
  make -C "$live/tree" -j8 -f "$live/src/Makefile" CLASSLIB=classlib-gtk3 LIVE=classlib-live \
    CXXFLAGS="-O2 $warnings" >"$CASE_DIR/build-live.log" 2>&1
  check "... and, linked with classlib-live, following its text (LIVE=classlib-live)" $? \
    "$(tail -5 "$CASE_DIR/build-live.log")"
  pid=$(RUN_ENV="CLASSLIB_LIVE_FORMS=1" launch "$live/tree/tally")
  win=$(wait_window "$pid" Tally)
  sed 's/Caption = "Tally"/Caption = "Followed"/' "$source/examples/tally/TTallyForm.txt" \
    >"$live/src/TTallyForm.txt.new" && mv "$live/src/TTallyForm.txt.new" "$live/src/TTallyForm.txt"
  poll 10 eval '[ "$(timeout 10 xdotool getwindowname "$win" 2>/dev/null)" = Followed ]'
  check "... which takes a saved caption as its title" $? "$(cat "$CASE_DIR/stderr")"
  cp "$source/examples/tally/TTallyForm.txt" "$live/src/TTallyForm.txt"
  close_window "$win"
  wait_exit "$pid" 20 >/dev/null

  # Linked without its description, the program says so and shows no empty window.
  pkg_flags --libs classlib
  (cd "$tree" && "$cxx" main.o TallyForm.o StepButton.o -o undescribed "${FLAGS[@]}") \
    2>"$CASE_DIR/link.log"
  check "... and links without its description too" $? "$(head -n 5 "$CASE_DIR/link.log")"
  local pid
  pid=$(launch "$tree/undescribed")
  # (The report of an unhandled exception goes to standard output, and into its box.)
  poll 20 grep -q "EResNotFound: Form resource TTallyForm not found" "$CASE_DIR/stdout"
  check "... which then reports the missing description" $? "$(head -n 3 "$CASE_DIR/stdout")"
  ! wait_window "$pid" Tally 1 >/dev/null 2>&1
  check "... and shows no window of the form" $?
}

# Meson with dependency('classlib'), compiled by clang.
case_example_with_meson() {
  local KEPT again=()
  kept_dir
  # A tree kept from a run before is set up again from nothing: Meson keeps what pkg-config told
  # it on a reconfigure, and the installed package may have changed.
  [ -f "$KEPT/tree/build.ninja" ] && again=(--wipe)
  CXX=clang++ meson setup "${again[@]}" "$KEPT/tree" "$source/examples/tally" -Dwarning_level=3 \
    -Dwerror=true >"$CASE_DIR/configure.log" 2>&1
  check "the example configures with Meson" $? "$(tail -5 "$CASE_DIR/configure.log")"
  meson compile -C "$KEPT/tree" >"$CASE_DIR/build.log" 2>&1
  check "... and builds with clang" $? "$(tail -5 "$CASE_DIR/build.log")"
  tally_works "$KEPT/tree/tally" meson
  # ... and on GTK 3, through classlib-gtk3.pc.
  again=()
  [ -f "$KEPT/tree-gtk3/build.ninja" ] && again=(--wipe)
  CXX=clang++ meson setup "${again[@]}" "$KEPT/tree-gtk3" "$source/examples/tally" \
    -Dtoolkit=gtk3 -Dwarning_level=3 -Dwerror=true >"$CASE_DIR/configure-gtk3.log" 2>&1 &&
    meson compile -C "$KEPT/tree-gtk3" >"$CASE_DIR/build-gtk3.log" 2>&1
  check "... and on GTK 3 (-Dtoolkit=gtk3)" $? \
    "$(tail -5 "$CASE_DIR/configure-gtk3.log" "$CASE_DIR/build-gtk3.log" 2>/dev/null)"
  tally_works "$KEPT/tree-gtk3/tally" meson-gtk3
}

# forms_work PROGRAM HOW: the program of three form classes (tests/install/forms), however it
# was built: each form made from its own text, the derived one with its ancestor's controls (one
# of them changed by its text) and one of its own; the derived and the main window shown;
# closing the main one ends the program with 0. Its picture is screenshots/forms-HOW.png.
forms_work() {
  local derived win pid
  derived=$(RUN_WINDOW="Wide about" start_program "$1")
  check "the three-form program built with $2 shows its derived form" $? "$(cat "$CASE_DIR/stderr")"
  [ -n "$derived" ] || return
  pid=$(pid_of "$derived")
  win=$(window_of "$pid" Main 10)
  check "... and its main window" $?
  expect_eq "... each form holds the components of its text, the derived one its ancestor's too" \
    "$(grep -v '^created' "$CASE_DIR/stdout" | head -n 4 | tr '\n' '|')" \
    'MainForm "Main": About|AboutForm "About": Version Done Dismiss|WideAboutForm "Wide about": Version Done Dismiss More|WideAboutForm.Done: "Close"|'
  wait_drawn "$derived" "$shots/forms-$2.png"
  check "... drawn (a picture in $shots/forms-$2.png)" $?
  expect_eq "... the main window's constraints are its least size" \
    "$(timeout 10 xprop -id "$win" WM_NORMAL_HINTS | grep -o 'minimum size: .*')" "minimum size: 200 by 80"
  # The about window as a modal dialog: Escape answers it with its cancel button, Return with its
  # default button; its close handlers run each time.
  local answer key dialog expected
  for answer in "Escape 2 cancel" "Return 1 done"; do
    read -r key expected _ <<<"$answer"
    focus_window "$win" && timeout 10 xdotool key Return
    dialog=$(wait_window "$pid" About 10)
    check "... the About button opens the about window ($key)" $?
    [ -n "$dialog" ] || return
    expect_eq "... modal, and transient for the main window" \
      "$(timeout 10 xprop -id "$dialog" _NET_WM_STATE WM_TRANSIENT_FOR | grep -o 'MODAL\|window id # .*' | tr '\n' ' ')" \
      "MODAL window id # $(printf '0x%x' "$win") "
    [ "$key" = Escape ] && wait_drawn "$dialog" "$shots/forms-$2-about.png"
    focus_window "$dialog" && timeout 10 xdotool key "$key"
    poll 10 grep -q "about answered $expected" "$CASE_DIR/stdout"
    check "... $key answers it with $expected" $? "$(tail -3 "$CASE_DIR/stdout")"
    wait_gone "$dialog"
    check "... and it is gone" $?
  done
  expect_eq "... asking OnCloseQuery and telling OnClose each time, the default button's handler too" \
    "$(grep AboutForm: "$CASE_DIR/stdout" | tr '\n' '|')" \
    "AboutForm: may it close? yes|AboutForm: closes, caHide|AboutForm: done|AboutForm: may it close? yes|AboutForm: closes, caHide|"
  expect_eq "... and closing the main window ends it with 0" "$(close_program "$win")" 0
  expect_eq "... OnCreate ran as each about form was made, OnDestroy as it was freed" \
    "$(grep -E '^(created|destroyed)' "$CASE_DIR/stdout" | tr '\n' '|')" \
    "created AboutForm|created WideAboutForm|destroyed WideAboutForm|destroyed AboutForm|"
}

# A program of three form classes, main, second and derived, each with its own text: with CMake
# (its texts given in two calls of classlib_add_forms for the one target), with make and with
# Meson. The check of each text knows all of them, so that neither the second form class nor the
# derived one is taken for one without a text.
case_three_forms() {
  local KEPT again=()
  kept_dir
  cmake -S "$source/tests/install/forms" -B "$KEPT/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF \
    -DCMAKE_CXX_FLAGS="$warnings" >"$CASE_DIR/cmake.log" 2>&1 &&
    cmake --build "$KEPT/cmake" >>"$CASE_DIR/cmake.log" 2>&1
  check "a program of three form classes builds with CMake, its texts in two calls" $? \
    "$(tail -5 "$CASE_DIR/cmake.log")"
  forms_work "$KEPT/cmake/forms" cmake
  mkdir -p "$KEPT/make"
  rm -f "$KEPT/make/forms" "$KEPT/make/forms_formcheck"
  make -C "$KEPT/make" -j8 -f "$source/tests/install/forms/Makefile" CXXFLAGS="-O2 $warnings" \
    >"$CASE_DIR/make.log" 2>&1
  check "... with make and pkg-config" $? "$(tail -5 "$CASE_DIR/make.log")"
  forms_work "$KEPT/make/forms" make
  [ -f "$KEPT/meson/build.ninja" ] && again=(--wipe)  # (as for the example above)
  meson setup "${again[@]}" "$KEPT/meson" "$source/tests/install/forms" -Dwarning_level=3 \
    -Dwerror=true >"$CASE_DIR/meson.log" 2>&1 && meson compile -C "$KEPT/meson" >>"$CASE_DIR/meson.log" 2>&1
  check "... and with Meson" $? "$(tail -5 "$CASE_DIR/meson.log")"
  forms_work "$KEPT/meson/forms" meson
}

# classlib_add_forms takes ordinary names: a target with "-", "." and "+", texts in folders, a
# text whose name needs escaping; the program finds each description under its class's name.
# Two texts for one form class stop the configuration with one message that names both.
case_form_names() {
  local KEPT project=$CASE_DIR/names
  kept_dir
  mkdir -p "$project/forms" "$project/more"
  printf 'TForm FormA {\n  Caption = "A"\n}\n' >"$project/forms/T&Amp.txt"
  printf 'TForm FormB {\n  Caption = "B"\n}\n' >"$project/forms/TMainForm.txt"
  cp "$project/forms/TMainForm.txt" "$project/more/TMainForm.txt"
  cat >"$project/main.cpp" <<'CPP'
// Says which of the descriptions the build compiled into it are found, by their classes' names.
#include <cstdio>

#include "embedded/Resources.h"

int main() {
  for (const char* name : {"T&Amp", "TMainForm", "TMAINFORM"})
    std::printf("%s %s\n", name, classlib::FindResource(classlib::RT_RCDATA, name) ? "found" : "missing");
  return 0;
}
CPP
  cat >"$project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(names CXX)
find_package(classlib CONFIG REQUIRED)
add_executable(my-app.v2+x main.cpp)
target_link_libraries(my-app.v2+x PRIVATE classlib::classlib)
classlib_add_forms(my-app.v2+x "forms/T&Amp.txt" forms/TMainForm.txt)
if(TWICE)
  classlib_add_forms(my-app.v2+x more/TMainForm.txt)
endif()
CMAKE
  same_files "$project" "$KEPT/names"
  project=$KEPT/names
  cmake -S "$project" -B "$KEPT/tree" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
    >"$CASE_DIR/configure.log" 2>&1 && cmake --build "$KEPT/tree" >"$CASE_DIR/build.log" 2>&1
  check "a target named my-app.v2+x with texts in a folder, one named T&Amp.txt, builds" $? \
    "$(tail -5 "$CASE_DIR/configure.log" "$CASE_DIR/build.log" 2>/dev/null)"
  expect_eq "... and finds each description by its class's name, case ignored" \
    "$("$KEPT/tree/my-app.v2+x" | tr '\n' ' ')" "T&Amp found TMainForm found TMAINFORM found "
  ! cmake -S "$project" -B "$CASE_DIR/twice" -DTWICE=ON -DCMAKE_PREFIX_PATH="$prefix" \
    >"$CASE_DIR/twice.log" 2>&1
  check "two texts for one form class stop the configuration" $?
  tr -s ' \n' ' ' <"$CASE_DIR/twice.log" | grep -qF "the form texts \"$project/forms/TMainForm.txt\" and \"$project/more/TMainForm.txt\" both describe the form class TMainForm"
  check "... with one message that names both texts" $? "$(grep -A4 'Error' "$CASE_DIR/twice.log")"
}

# The example board program builds the same way, from the installed package alone, and runs:
# what it does is tested on every desktop by tests/e2e/monitor.sh.
case_board_example_out_of_tree() {
  local tree=$kept/$CASE/monitor
  build_example monitor
  grep -q "Compiling the form text TMonitorForm.txt" "$CASE_DIR/build.log"
  check "... compiling its form text with the installed formc" $?
  echo 45000 >"$CASE_DIR/temp"
  local win
  win=$(RUN_ENV="MONITOR_TEMPERATURE_FILE=$CASE_DIR/temp" RUN_WINDOW=Monitor \
    start_program "$tree/monitor")
  check "... and opens its window" $? "$(cat "$CASE_DIR/stderr")"
  [ -n "$win" ] || return
  expect_eq "... at its stored size" "$(window_size "$win")" 520x360
  wait_drawn "$win" "$shots/monitor-installed.png"
  check "... drawn (a picture in $shots/monitor-installed.png)" $?
  expect_eq "closing the window ends it with 0" "$(close_program "$win")" 0
}

# The example editor, three form classes in one call, builds the same way from a copy of its
# folder, and runs: what it does is tested on every desktop by tests/e2e/notes.sh. Its About
# box's picture is a file its text names: a new picture compiles that text again.
# Built afresh each run, so that each run sees every text compiled.
case_editor_example_out_of_tree() {
  local tree=$CASE_DIR/notes-build copy=$CASE_DIR/notes-source
  cp -r "$source/examples/notes" "$copy"
  cmake -S "$copy" -B "$tree" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF \
    -DCMAKE_CXX_FLAGS="$warnings" >"$CASE_DIR/configure.log" 2>&1
  check "the example notes configures against the installed package" $? \
    "$(tail -5 "$CASE_DIR/configure.log")"
  cmake --build "$tree" >"$CASE_DIR/build.log" 2>&1
  check "... and builds" $? "$(tail -5 "$CASE_DIR/build.log")"
  local text
  for text in TNotesForm TSettingsForm TAboutForm; do
    grep -q "Compiling the form text $text.txt" "$CASE_DIR/build.log"
    check "... compiling its form text $text.txt" $?
  done
  printf 'a note\n' >"$CASE_DIR/note.txt"
  local win
  win=$(RUN_WINDOW="note.txt - Notes" start_program "$tree/notes" "$CASE_DIR/note.txt")
  check "... and opens its window on the file it is given" $? "$(cat "$CASE_DIR/stderr")"
  if [ -n "$win" ]; then
    wait_drawn "$win" "$shots/notes-installed.png"
    check "... drawn (a picture in $shots/notes-installed.png)" $?
    expect_eq "closing the window, nothing changed, ends it with 0" "$(close_program "$win")" 0
  fi
  cp "$source/resources/icon/hellopi-64.png" "$copy/notes.png"
  cmake --build "$tree" >"$CASE_DIR/rebuild.log" 2>&1
  check "a new picture builds" $? "$(tail -5 "$CASE_DIR/rebuild.log")"
  # (Whether the others compile again is the build tool's: Debian 13's relinks the form check,
  # on which every description depends.)
  grep -q "Compiling the form text TAboutForm.txt" "$CASE_DIR/rebuild.log"
  check "... compiling the text that names it again" $? "$(cat "$CASE_DIR/rebuild.log")"
}

# Faults in the example's form text or code fail its build, each where a person fixes it: the
# check of the text with the program's own classes (a property of its button class, with the
# name meant), the compiler (a name the code uses that the text lacks; a handler the code defines
# that the text does not bind, or a class the text names that the program does not have), the
# linker (a handler the text binds that the code does not define) or the check again (a form
# class of the program's that no text describes). One copy of the example and
# one tree serve every row: each row changes the copy, builds, and puts the copy back.
# Each row: name|sed script for the text|sed script for TallyForm.cpp|what the build log says
# (an extended regular expression; COPY stands for the copy's folder).
build_fault_rows=(
  "property_of_the_programs_class|36s/Step = 10/Stp = 10/||^COPY/TTallyForm.txt:36:5: Unknown property: \"Stp\" in class TStepButton \(did you mean \"Step\"\?\)$"
  "handler_misspelled_in_the_text|27s/StepClick/StepClik/;37s/StepClick/StepClik/||^COPY/TallyForm.cpp:12:[0-9]+: error: no declaration matches .void TTallyForm::StepClick"
  "component_renamed_in_the_text|11s/TEdit Count/TEdit Counter/||^COPY/TallyForm.cpp:23:[0-9]+: error: .Count. was not declared"
  "handler_the_code_does_not_define|37s/OnClick = StepClick/OnClick = TenClick/||undefined reference to .TTallyForm::TenClick\(classlib::TObject\*\)"
  "form_class_without_a_text||\$a namespace { class TAboutForm : public TForm { PUBLISHED_CLASS public: using TForm::TForm; }; } constinit const TClassInfo TAboutForm::classInfo{.name = \"TAboutForm\", .parent = \&TForm::classInfo, .create = CreatorOf<TAboutForm>()}; namespace { const TFormClassRegistration kAbout(TAboutForm::classInfo); }|tally(-gtk3)?_formcheck: the form class TAboutForm has no form text: creating it would fail with \"Form resource TAboutForm not found"
  "class_the_program_does_not_have|30s/TStepButton AddTen/TStepButtn AddTen/||error: static assertion failed: COPY/TTallyForm.txt:30:3: the class TStepButtn of the component AddTen is not declared"
)

case_example_build_fails_where_a_fault_is() {
  local KEPT copy tree row name text code expected
  kept_dir
  copy=$KEPT/tally-source tree=$KEPT/tree
  same_files "$source/examples/tally" "$copy"
  cp -r "$source/examples/tally" "$CASE_DIR/pristine"
  cmake -S "$copy" -B "$tree" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$CASE_DIR/configure.log" 2>&1
  check "the copy of the example configures" $? "$(tail -5 "$CASE_DIR/configure.log")"
  for row in "${build_fault_rows[@]}"; do
    IFS='|' read -r name text code expected <<<"$row"
    [ -n "$text" ] && sed -i -e "$text" "$copy/TTallyForm.txt"
    [ -n "$code" ] && sed -i -e "$code" "$copy/TallyForm.cpp"
    rm -f "$tree/tally"
    ! cmake --build "$tree" >"$CASE_DIR/$name.log" 2>&1
    check "$name: the build fails" $?
    grep -qE "${expected//COPY/$copy}" "$CASE_DIR/$name.log"
    check "$name: ... where the fault is" $? "$(grep -m3 -E 'error|TTallyForm.txt|undefined' "$CASE_DIR/$name.log")"
    [ ! -e "$tree/tally" ]
    check "$name: ... and makes no program" $?
    cp "$CASE_DIR/pristine/TTallyForm.txt" "$CASE_DIR/pristine/TallyForm.cpp" "$copy/"
  done
  # A class the program does not have is that one error: the fields of it add none.
  expect_eq "class_the_program_does_not_have: ... and only there" \
    "$(grep -c ': error: ' "$CASE_DIR/class_the_program_does_not_have.log")" 1
  cmake --build "$tree" >"$CASE_DIR/restored.log" 2>&1
  check "put back, the example builds again in the same tree" $? "$(tail -5 "$CASE_DIR/restored.log")"

  # The program built from the installed package follows its text when asked.
  local win
  win=$(RUN_ENV="CLASSLIB_LIVE_FORMS=1" RUN_WINDOW=Tally start_program "$tree/tally")
  check "the copy opens its window" $? "$(cat "$CASE_DIR/stderr")"
  [ -n "$win" ] || return
  sed 's/Caption = "Tally"/Caption = "Followed"/' "$CASE_DIR/pristine/TTallyForm.txt" \
    >"$copy/TTallyForm.txt"
  poll 10 eval '[ "$(timeout 10 xdotool getwindowname "$win")" = Followed ]'
  check "... and with CLASSLIB_LIVE_FORMS=1 shows a saved caption in its window" $? \
    "$(cat "$CASE_DIR/stderr")"
  close_program "$win" >/dev/null
  cp "$CASE_DIR/pristine/TTallyForm.txt" "$copy/"

  # formview with the program's own classes, made by the same build: the text of the example
  # shows, its handlers listed as not bound.
  win=$(RUN_WINDOW=Tally start_program "$tree/tally_formview" "$copy/TTallyForm.txt")
  check "the program's formview shows its form text with the program's classes" $? \
    "$(cat "$CASE_DIR/stderr")"
  grep -q "not bound: AddTen.OnClick = StepClick" "$CASE_DIR/stdout"
  check "... its handlers listed, not bound" $? "$(cat "$CASE_DIR/stdout")"
  expect_eq "... and closing ends it with 0" "$(close_program "$win")" 0
  timeout 60 "$prefix/bin/formview" "$copy/TTallyForm.txt" >/dev/null 2>"$CASE_DIR/formview.err"
  grep -qF "$copy/TTallyForm.txt:20:3: Class \"TStepButton\" not found" "$CASE_DIR/formview.err"
  check "the installed formview, with the library's classes alone, names the class it lacks" $? \
    "$(cat "$CASE_DIR/formview.err")"
}

run_cases
