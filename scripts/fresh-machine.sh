#!/usr/bin/env bash
# Runs a command as the first one on a fresh Debian 12 machine, the way CI
# meets this source: a minbase root made by debootstrap (once, then copied
# for every run), holding a fresh clone of this checkout's branch at
# /work/zepok and, beside it, a read-only view of ../shared at /work/shared:
#   scripts/fresh-machine.sh [--no-shared] [--keep] COMMAND...
#   scripts/fresh-machine.sh ./run.sh test arm64
# The command runs as root in the clone, chrooted, in mount and process
# namespaces of its own: /proc, /sys, /dev (with a /dev/shm of its own) are
# mounted for it, the machine's resolv.conf copied in, and apt reads
# Debian 12's own sources. Nothing of it outlives the command; the copy of
# the root is removed unless --keep is given. CI and every ZEPOK_ variable
# are passed in, nothing else of this environment.
#   --no-shared   no ../shared beside the clone
#   --keep        keep the copy of the root (its folder is printed)
# Needs root. ZEPOK_ROOTS is where the roots go (default
# /var/tmp/zepok-roots); ZEPOK_DEBIAN_MIRROR the Debian mirror (default
# http://deb.debian.org/debian).
set -euo pipefail
source "$(dirname "$0")/lib.sh"

shared=$(dirname "$ZEPOK_ROOT")/shared keep=""
while [ $# -gt 0 ]; do
  case $1 in
    --no-shared) shared="" ;;
    --keep) keep=1 ;;
    *) break ;;
  esac
  shift
done
[ $# -gt 0 ] || { echo "usage: $0 [--no-shared] [--keep] COMMAND..." >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "$0 needs root (debootstrap, chroot, mounts)" >&2; exit 2; }
[ -z "$shared" ] || [ -d "$shared" ] || { echo "no $shared (use --no-shared to run without it)" >&2; exit 2; }
roots=${ZEPOK_ROOTS:-/var/tmp/zepok-roots}
mirror=${ZEPOK_DEBIAN_MIRROR:-http://deb.debian.org/debian}
base=$roots/bookworm-minbase

if [ ! -d "$base" ]; then
  need_packages debootstrap
  say "making a Debian 12 minbase root in $base (once)"
  rm -rf "$base.partial"
  mkdir -p "$roots"
  logged "$ZEPOK_LOGS/debootstrap.log" debootstrap --variant=minbase bookworm "$base.partial" "$mirror"
  cat >"$base.partial/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
SOURCES
  mv "$base.partial" "$base"
fi

root=$(mktemp -d "$roots/run.XXXXXX")
say "copying the root to $root"
cp -a --reflink=auto "$base/." "$root/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/work/shared"
branch=$(git -C "$ZEPOK_ROOT" symbolic-ref --short HEAD)
say "cloning branch $branch ($(git -C "$ZEPOK_ROOT" rev-parse --short HEAD)) to /work/zepok," \
  "$([ -n "$shared" ] && echo "$shared at /work/shared" || echo "no ../shared")"
git clone --quiet --branch "$branch" "$ZEPOK_ROOT" "$root/work/zepok"

# The environment of the command: a fresh login's, with CI and ZEPOK_*.
environment=(HOME=/root TERM="${TERM:-dumb}" PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
for name in $(compgen -e); do
  [[ $name != CI && $name != ZEPOK_* ]] || environment+=("$name=${!name}")
done

command=$*
say "running ${command%%$'\n'*}$([[ $command != *$'\n'* ]] || echo ' ...') in $root"
status=0
unshare --mount --pid --fork --propagation private -- bash -c '
  set -e
  root=$1 shared=$2
  shift 2
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
  if [ -n "$shared" ]; then
    mount --bind "$shared" "$root/work/shared"
    mount -o remount,bind,ro "$root/work/shared"
  fi
  chroot "$root" /usr/bin/env -i "$@"
' fresh-machine "$root" "$shared" "${environment[@]}" sh -c 'cd /work/zepok && exec "$@"' sh "$@" ||
  status=$?
if [ -n "$keep" ]; then
  echo "the root is kept in $root"
else
  rm -rf "$root"
fi
exit "$status"
