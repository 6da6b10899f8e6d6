# Minimal Debian roots, as a newcomer's machine or the board has them: made once per release and
# architecture with mmdebstrap (--variant=apt) and kept as a tarball under ~/.cache/hellopi/,
# then unpacked afresh for each use, with a clean clone of this checkout in /src, the kernel's
# file systems bound in and a shared-memory folder of its own. Whatever runs inside is ended,
# and whatever was mounted is unmounted, when the root is closed. Needs scripts/lib.sh and
# scripts/x11.sh (poll); the caller is root.
# shellcheck shell=bash

ROOT_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/hellopi

# root_tarball ARCH RELEASE [PACKAGES...]: sets ROOT_TARBALL to the kept root of RELEASE
# (bookworm, trixie) for ARCH, making it when it is not there yet. Given PACKAGES, the root has
# them installed (a kept root of its own, named after the list). A foreign architecture's root
# runs its programs through the kernel's qemu handler, which finds its interpreter inside the
# root: the static qemu is copied in.
root_tarball() {
  local arch=$1 release=$2
  shift 2
  local name=root-$release-$arch
  [ $# -gt 0 ] && name+=-$(echo "$*" | md5sum | cut -c1-12)
  ROOT_TARBALL=$ROOT_CACHE/$name.tar
  ROOT_INTERPRETER=""
  if [ "$arch" != "$(dpkg --print-architecture)" ]; then
    [ -n "${ARM_TRIPLET[$arch]:-}" ] || { echo "only armhf and arm64 can be emulated here" >&2; return 1; }
    ensure_arm_emulation "$arch" || return 1
    ensure_packages arch-test
    ROOT_INTERPRETER=$(sed -n 's/^interpreter //p' "$ARM_HANDLER")
  fi
  [ -f "$ROOT_TARBALL" ] && return 0
  ensure_packages mmdebstrap
  mkdir -p "$ROOT_CACHE"
  local options=(--variant=apt --arch="$arch")
  [ -n "$ROOT_INTERPRETER" ] && options+=(
    --setup-hook="mkdir -p \"\$1${ROOT_INTERPRETER%/*}\" && cp -L $ROOT_INTERPRETER \"\$1$ROOT_INTERPRETER\"")
  [ $# -gt 0 ] && options+=(--include="$(IFS=,; echo "$*")")
  echo "-- making a minimal Debian $release root for $arch${1:+ with $*}"
  mmdebstrap "${options[@]}" "$release" "${ROOT_TARBALL%.tar}.part.tar" >"$ROOT_CACHE/$name.log" 2>&1 ||
    { tail -n 20 "$ROOT_CACHE/$name.log" >&2; return 1; }
  mv "${ROOT_TARBALL%.tar}.part.tar" "$ROOT_TARBALL"
}

# root_open ARCH RELEASE [PACKAGES...]: unpacks the kept root (root_tarball) into a new folder,
# ROOT_DIR, clones this checkout into ROOT_DIR/src and mounts what programs inside need. The
# caller traps root_close.
ROOT_MOUNTS=()
root_open() {
  root_tarball "$@" || return 1
  ROOT_LABEL="$2 $1 root"
  ROOT_DIR=$(mktemp -d /var/tmp/hellopi-root.XXXXXX)
  tar -xf "$ROOT_TARBALL" -C "$ROOT_DIR"
  [ -n "$ROOT_INTERPRETER" ] && cp -L "$ROOT_INTERPRETER" "$ROOT_DIR$ROOT_INTERPRETER"
  git clone -q --no-local "$ROOT" "$ROOT_DIR/src"
  # The root is a mount point of its own, as a system's root is: a process namespace with its own
  # /proc (tests/with-display.sh) can then be made inside.
  mount --bind "$ROOT_DIR" "$ROOT_DIR" && mount --make-private "$ROOT_DIR" || return 1
  ROOT_MOUNTS+=("$ROOT_DIR")
  local d
  for d in proc sys dev dev/pts; do
    mount --bind "/$d" "$ROOT_DIR/$d" || return 1
    ROOT_MOUNTS+=("$ROOT_DIR/$d")
  done
  # The machine's /dev/shm may be root's only: the root has one for everyone, as a system has.
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$ROOT_DIR/dev/shm" || return 1
  ROOT_MOUNTS+=("$ROOT_DIR/dev/shm")
  cp /etc/resolv.conf "$ROOT_DIR/etc/"
}

# root_close: ends every process whose root is ROOT_DIR (all were started here), unmounts in
# reverse order and removes the folder, unless something is still mounted there.
root_close() {
  [ -n "${ROOT_DIR:-}" ] || return 0
  local p i
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$ROOT_DIR" ] && kill -9 "${p#/proc/}" 2>/dev/null
  done
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$ROOT_DIR" ] && poll 10 ended "${p#/proc/}"
  done
  for ((i = ${#ROOT_MOUNTS[@]} - 1; i >= 0; i--)); do
    umount "${ROOT_MOUNTS[i]}" 2>/dev/null || umount -l "${ROOT_MOUNTS[i]}"
  done
  if grep -q " ${ROOT_DIR}[/ ]" /proc/mounts; then
    echo "still mounted under $ROOT_DIR" >&2
  else
    rm -rf --one-file-system "$ROOT_DIR"
  fi
  ROOT_MOUNTS=() ROOT_DIR=""
}

# root_releases [RELEASE...]: sets RELEASES to the releases named (bookworm, trixie), or to
# both when none is; exits with 2 on another name.
root_releases() {
  RELEASES=("$@")
  [ ${#RELEASES[@]} -gt 0 ] || RELEASES=(bookworm trixie)
  local release
  for release in "${RELEASES[@]}"; do
    case $release in bookworm | trixie) ;; *) echo "usage: $0 [ARCH [bookworm|trixie...]]" >&2; exit 2 ;; esac
  done
}

# root_install_packages ARCH RELEASE FOLDER: installs the .deb files of FOLDER with
# `apt-get install ./FILE.deb` into a fresh root of RELEASE for ARCH, that has nothing of a build;
# there the packages must be installed, every library of the program must resolve and formc
# must run.
root_install_packages() {
  root_open "$1" "$2" || return 1
  mkdir "$ROOT_DIR/packages"
  cp "$3"/*.deb "$ROOT_DIR/packages/"
  ls "$ROOT_DIR/packages"
  in_root "install-$1" "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y \
    -qq --no-install-recommends /packages/*.deb && dpkg-query -W hellopi libclasslib-dev && \
    ! ldd /usr/bin/hellopi | grep 'not found' && formc --version" || return 1
  tail -n 3 "$ROOT_DIR/install-$1.log"
  root_close
}

# in_root NAME COMMAND: runs COMMAND in the root's clone as root's login shell would, its output
# in ROOT_DIR/NAME.log, which is kept as build/roots/RELEASE-ARCH-NAME.log; timed; on a failure
# shows the log's end and fails.
in_root() {
  local start=$SECONDS status=0 kept=$ROOT/build/roots/${ROOT_LABEL// root/}
  echo "-- $ROOT_LABEL: $1"
  chroot "$ROOT_DIR" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb \
    /bin/bash -c "cd /src && $2" </dev/null >"$ROOT_DIR/$1.log" 2>&1 || status=$?
  mkdir -p "${kept%/*}" && cp "$ROOT_DIR/$1.log" "${kept// /-}-$1.log"
  echo "-- $ROOT_LABEL: $1 ended with status $status in $((SECONDS - start)) s"
  if [ "$status" != 0 ]; then
    tail -n 60 "$ROOT_DIR/$1.log"
    return 1
  fi
}
