# Shared by the scripts: package installation and the build.
# shellcheck shell=bash

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config perl libgtk2.0-dev libgtk-3-dev libglib2.0-dev-bin
                libdeflate-dev)
TEST_PACKAGES=(libgtest-dev xvfb xauth openbox xdotool xclip wmctrl x11-utils imagemagick
               fonts-dejavu-core clang desktop-file-utils dpkg-dev lintian
               dbus-daemon at-spi2-core libatk-adaptor libgail-common python3-pyatspi
               time make meson)
# The Wayland desktops: a wlroots compositor with XWayland (sway; labwc, the board's own, from
# Debian 13 on), its input and screenshot clients, and useradd for the desktop's user.
WAYLAND_PACKAGES=(xwayland wayvnc grim passwd)
declare -A COMPOSITOR_PACKAGES=([sway]="sway" [labwc]="labwc wlrctl wlr-randr")
RUN_PACKAGES=(xvfb xauth openbox xdotool xclip wmctrl x11-utils imagemagick fonts-dejavu-core)

# Installs the Debian packages that are not installed yet.
ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
}

# clang_runtime: the name of the runtime of the installed clang (its sanitizers and libFuzzer),
# as the release has it: libclang-rt-N-dev for clang N. (Debian 12 has 14 and 13 has 19; not
# every release and architecture has the unversioned name.)
clang_runtime() {
  local version
  version=$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9]*\)\..*/\1/p' | head -n 1)
  [ -n "$version" ] || { echo "clang_runtime: no clang installed" >&2; return 1; }
  echo "libclang-rt-$version-dev"
}

# build DIR [cmake options...]: configures DIR when it is new or was configured with other
# options, and builds it (only the targets BUILD_TARGETS names, when it names some); a tree that
# is up to date is left as it is (its build re-runs cmake by itself when a CMakeLists.txt
# changed).
build() {
  local dir=$1
  shift
  local generator=${BUILD_GENERATOR:-Ninja}
  local options="-G $generator $*"
  if [ ! -f "$dir/CMakeCache.txt" ] || [ "$(cat "$dir/.configured-with" 2>/dev/null)" != "$options" ]; then
    # A tree made by another generator cannot be configured again with this one.
    grep -qx "CMAKE_GENERATOR:INTERNAL=$generator" "$dir/CMakeCache.txt" 2>/dev/null || rm -rf "$dir"
    cmake -S "$ROOT" -B "$dir" -G "$generator" "$@" >/dev/null
    echo "$options" >"$dir/.configured-with"
  fi
  # shellcheck disable=SC2086  # the targets are words
  cmake --build "$dir" -- -j"${BUILD_JOBS:-$(nproc)}" ${BUILD_TARGETS:-}
}

# The native tree: the suite as the test command builds it. The stages that need the native
# program (leaks, soak, the load test) use this tree too; other stages have trees of their own,
# named after them.
NATIVE_TREE=$ROOT/build
build_native() { build "$NATIVE_TREE" -DHELLOPI_TESTS=ON -DHELLOPI_WERROR=ON; }

# program_environment TREE: what scripts/program.sh needs to know of the programs of TREE.
program_environment() {
  export FORMDUMP=$1/tools/formdump/formdump DESCRIPTION=$1/resources/TFORM1.bin
}

# ensure_architecture ARCH: dpkg installs packages of the foreign architecture ARCH beside this
# machine's own (multiarch), adding it when needed.
ensure_architecture() {
  dpkg --print-foreign-architectures | grep -qx "$1" && return 0
  [ "$(id -u)" -eq 0 ] || { echo "run as root to add the $1 architecture" >&2; return 1; }
  dpkg --add-architecture "$1"
  apt-get -o DPkg::Lock::Timeout=600 update -qq
}

# The ARM architectures the project builds for, by Debian's name: the cross compiler's prefix,
# the emulator's name and what readelf calls the machine.
declare -A ARM_TRIPLET=([armhf]=arm-linux-gnueabihf [arm64]=aarch64-linux-gnu)
declare -A ARM_QEMU=([armhf]=arm [arm64]=aarch64)
declare -A ARM_MACHINE=([armhf]="ARM" [arm64]="AArch64")

# ensure_arm_emulation ARCH: the kernel hands ARCH's executables to a static qemu, which also
# works inside a chroot that has a copy of it at the handler's path, which ARM_HANDLER names.
ensure_arm_emulation() {
  local arch=$1
  ARM_HANDLER=/proc/sys/fs/binfmt_misc/qemu-${ARM_QEMU[$arch]}
  ensure_packages qemu-user-static
  if [ ! -e "$ARM_HANDLER" ]; then
    [ -e /proc/sys/fs/binfmt_misc/register ] ||
      mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc 2>/dev/null || true
    /usr/lib/systemd/systemd-binfmt "/usr/lib/binfmt.d/qemu-${ARM_QEMU[$arch]}.conf" 2>/dev/null || true
  fi
  [ -e "$ARM_HANDLER" ] || { echo "the kernel cannot run $arch programs (no $ARM_HANDLER)"; return 1; }
}
