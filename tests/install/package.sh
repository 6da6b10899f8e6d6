#!/bin/bash
# Builds the Debian packages (hellopi, and libclasslib-dev for building other programs), checks
# them with lintian, unpacks the program into a scratch folder and runs it from there, builds a
# program against the unpacked library, and checks that their declared dependencies resolve.
# Runs on a private display (tests/with-display.sh). Usage: package.sh BUILD-DIR
set -u
source "$(dirname "$0")/../cases.sh"
build=$1

case_package_checked_unpacked_run() {
  local work=$CASE_DIR deb depends
  (cd "$build" && cpack -B "$work/out" >"$work/cpack.log" 2>&1)
  check "cpack builds a package" $? "$(tail -5 "$work/cpack.log")"
  deb=$(ls "$work"/out/hellopi_*.deb 2>/dev/null | head -n 1)
  [ -n "$deb" ]
  check "... a .deb of the program" $?
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "$depends" | grep -q "libgtk2.0-0"
  check "dependencies are computed from the libraries ($depends)" $?
  lintian --fail-on error --suppress-tags no-manual-page "$deb" >"$work/lintian.log" 2>&1
  check "lintian finds no errors" $? "$(cat "$work/lintian.log")"
  apt-get install --simulate "$deb" >"$work/apt.log" 2>&1
  check "its dependencies resolve" $? "$(tail -3 "$work/apt.log")"

  dpkg-deb -x "$deb" "$work/root"
  # The package says the architecture of the program it holds, whatever machine built it.
  local machine architecture
  machine=$(readelf -h "$work/root/usr/bin/hellopi" | sed -n 's/^ *Machine: *//p')
  case $machine in
    "Advanced Micro Devices X86-64") architecture=amd64 ;;
    ARM) architecture=armhf ;;
    AArch64) architecture=arm64 ;;
    *) architecture="unknown ($machine)" ;;
  esac
  expect_eq "the package's architecture is its program's" "$(dpkg-deb -f "$deb" Architecture)" \
    "$architecture"
  # ... and the Debian release whose libraries it links: the build machine's.
  local release
  release=$(. /etc/os-release && [[ " $ID ${ID_LIKE:-} " == *" debian "* ]] && echo "$VERSION_ID")
  if [ -n "$release" ]; then
    expect_eq "the package's version names its Debian release" "$(dpkg-deb -f "$deb" Version)" \
      "1.0-1~deb$release"
    zcat "$work/root/usr/share/doc/hellopi/changelog.Debian.gz" | head -n 1 | grep -q "(1.0-1~deb$release) "
    check "... as its changelog does" $?
  fi
  opens_and_closes "the unpacked program" "$work/root/usr/bin/hellopi"
}

case_development_package() {
  local work=$CASE_DIR deb depends
  (cd "$build" && cpack -B "$work/out" >"$work/cpack.log" 2>&1)
  deb=$(ls "$work"/out/libclasslib-dev_*.deb 2>/dev/null | head -n 1)
  [ -n "$deb" ]
  check "cpack builds the library's development package" $? "$(tail -5 "$work/cpack.log")"
  [ -n "$deb" ] || return
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "$depends" | grep -q "libgtk2.0-dev" && echo "$depends" | grep -q "libglib2.0-dev-bin"
  check "it depends on what building against it needs ($depends)" $?
  lintian --fail-on error --suppress-tags no-manual-page "$deb" >"$work/lintian.log" 2>&1
  check "lintian finds no errors" $? "$(cat "$work/lintian.log")"
  apt-get install --simulate "$deb" >"$work/apt.log" 2>&1
  check "its dependencies resolve" $? "$(tail -3 "$work/apt.log")"
  ! dpkg-deb -c "$(ls "$work"/out/hellopi_*.deb)" | grep -q "include/\|\.a\$\|formc"
  check "the program's package holds none of it" $?

  # The unpacked tree works where it lies: its pkg-config files find their prefix themselves.
  # (A cross-built package is for another machine, whose compiler this one does not have.)
  [ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || return
  dpkg-deb -x "$deb" "$work/root"
  local pc
  pc=$(dirname "$(find "$work/root" -name classlib.pc | head -n 1)")
  printf '%s\n' '#include "base/ClassRegistry.h"' \
    'int main() { return classlib::FindRegisteredClass("TEdit") ? 0 : 1; }' >"$work/check.cpp"
  # shellcheck disable=SC2046  # the flags are words
  ${CXX:-c++} -std=c++20 "$work/check.cpp" -o "$work/check" \
    $(PKG_CONFIG_PATH=$pc pkg-config --cflags --libs classlib-core) 2>"$work/err" &&
    "$work/check"
  check "a program builds against the unpacked package and finds its classes" $? \
    "$(head -n 5 "$work/err")"
}

run_cases
