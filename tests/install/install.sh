#!/bin/bash
# Installs into a scratch prefix (through DESTDIR too), checks the tree, starts the installed
# program the way a menu does (its desktop entry's Exec line) and checks its window, then
# uninstalls. Runs on a private display (tests/with-display.sh). Usage: install.sh BUILD-DIR
set -u
source "$(dirname "$0")/../cases.sh"
build=$1

source=$(cd "$(dirname "$0")/../.." && pwd)
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
# The GTK 3 widget set, where the build has it.
gtk3=""
grep -q '^HELLOPI_GTK3:BOOL=ON$' "$build/CMakeCache.txt" && gtk3=gtk3
expected_tree() {  # the files an install makes, below the prefix
  echo bin/hellopi
  # The class library for other programs: its headers, archives, formc and formview, pkg-config
  # and CMake (its targets' file named after the build type).
  echo bin/formc
  echo bin/formview
  (cd "$source/lib" && find base streaming embedded graphics controls application -name '*.h') |
    sed 's|^|include/classlib/|'
  for a in format core gtk2 $gtk3 application start formtext formcheck formcheck-main live \
    formview-preview formview-main; do
    echo "$libdir/libclasslib-$a.a"
  done
  echo "$libdir/pkgconfig/classlib.pc"
  [ -z "$gtk3" ] || echo "$libdir/pkgconfig/classlib-gtk3.pc"
  for m in classlib-core classlib-forms classlib-live classlib-static-runtime; do echo "$libdir/pkgconfig/$m.pc"; done
  local type
  # (A tree configured without a build type is built as RelWithDebInfo.)
  type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt" | tr '[:upper:]' '[:lower:]')
  for f in classlibConfig classlibConfigVersion ClasslibResources classlibTargets \
    "classlibTargets-${type:-relwithdebinfo}"; do
    echo "$libdir/cmake/classlib/$f.cmake"
  done
  echo share/applications/hellopi.desktop
  for s in 16 32 48 64 96 128 256; do echo "share/icons/hicolor/${s}x${s}/apps/hellopi.png"; done
  echo share/icons/hicolor/scalable/apps/hellopi.svg
}

case_install_start_uninstall() {
  local work=$CASE_DIR program exec_line s
  local prefix="$work/prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null
  diff <(expected_tree | sort) <(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
  check "install tree under a custom prefix" $?
  DESTDIR="$work/dest" cmake --install "$build" --prefix /opt/hellopi >/dev/null
  diff <(expected_tree | sort) <(cd "$work/dest/opt/hellopi" && find . -type f | sed 's|^\./||' | sort)
  check "DESTDIR is respected" $?
  desktop-file-validate "$prefix/share/applications/hellopi.desktop"
  check "the desktop entry is valid" $?
  for s in 16 128 256; do
    timeout 10 identify -format '%wx%h' "$prefix/share/icons/hicolor/${s}x${s}/apps/hellopi.png" | grep -qx "${s}x${s}"
    check "the ${s}x${s} theme icon has its size" $?
  done

  # Start it as the menu does: the Exec line, with the prefix's bin on the PATH.
  exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/hellopi.desktop")
  program=$(PATH="$prefix/bin:$PATH" command -v "$exec_line")
  [ "$program" = "$prefix/bin/hellopi" ]
  check "the Exec line finds the installed program on the PATH" $?
  opens_and_closes "the installed program, started from its desktop entry," "$program"

  # Uninstall: remove what the last install wrote, as listed in its manifest.
  cmake --install "$build" --prefix "$prefix" >/dev/null
  xargs rm -f <"$build/install_manifest.txt"
  [ -z "$(find "$prefix" -type f)" ]
  check "uninstalling removes every installed file" $?
}

run_cases
