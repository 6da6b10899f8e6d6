#!/bin/bash
# Builds the Debian package, checks it with lintian, unpacks it into a scratch folder and runs
# the program from there, and checks that its declared dependencies resolve.
# Runs on a private display (tests/with-display.sh). Usage: package.sh BUILD-DIR
set -u
source "$(dirname "$0")/../cases.sh"
build=$1

case_package_checked_unpacked_run() {
  local work=$CASE_DIR deb depends
  (cd "$build" && cpack -B "$work/out" >"$work/cpack.log" 2>&1)
  check "cpack builds a package" $? "$(tail -5 "$work/cpack.log")"
  deb=$(ls "$work"/out/*.deb 2>/dev/null | head -n 1)
  [ -n "$deb" ]
  check "... a .deb" $?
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
  opens_and_closes "the unpacked program" "$work/root/usr/bin/hellopi"
}

run_cases
