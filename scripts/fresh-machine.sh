#!/usr/bin/env bash
# Runs a command as the first one on a fresh Debian 12 machine, the way CI
# meets this source: a minbase root made by debootstrap (once, then copied
# for every run), holding a fresh clone of this checkout's branch at
# /work/zepok:
#   scripts/fresh-machine.sh [--keep] COMMAND...
#   scripts/fresh-machine.sh ./run.sh test arm64
# The command runs as root in the clone, chrooted, in mount and process
# namespaces of its own. Its root is a mount point, as a machine's root is
# (a bind mount of the copy onto itself); /proc, /sys, /dev (with a
# /dev/shm of its own) are mounted for it, the machine's resolv.conf copied
# in, and apt reads Debian 12's own sources. Nothing of it outlives the
# command; the copy of the root is removed unless --keep is given (its
# folder is printed). CI and every ZEPOK_ variable are passed in, nothing
# else of this environment.
# Needs root. ZEPOK_ROOTS is where the roots go (default
# /var/tmp/zepok-roots); ZEPOK_DEBIAN_MIRROR the Debian mirror (default
# http://deb.debian.org/debian).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

keep=""
if [ "${1:-}" = --keep ]; then
  keep=1
  shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [--keep] COMMAND..." >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "$0 needs root (debootstrap, chroot, mounts)" >&2; exit 2; }
roots=${ZEPOK_ROOTS:-/var/tmp/zepok-roots}
mirror=${ZEPOK_DEBIAN_MIRROR:-http://deb.debian.org/debian}
base=$roots/bookworm-minbase

if [ ! -d "$base" ]; then
  command -v debootstrap >/dev/null ||
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends debootstrap
  echo "== making a Debian 12 minbase root in $base (once)"
  rm -rf "$base.partial"
  mkdir -p "$roots"
  debootstrap --variant=minbase bookworm "$base.partial" "$mirror" >"$roots/debootstrap.log" 2>&1 ||
    { tail -n 20 "$roots/debootstrap.log" >&2; exit 1; }
  cat >"$base.partial/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
SOURCES
  mv "$base.partial" "$base"
fi

root=$(mktemp -d "$roots/run.XXXXXX")
echo "== copying the root to $root"
cp -a --reflink=auto "$base/." "$root/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/work"
branch=$(git -C "$top" symbolic-ref --short HEAD)
echo "== cloning branch $branch ($(git -C "$top" rev-parse --short HEAD)) to /work/zepok"
git clone --quiet --branch "$branch" "$top" "$root/work/zepok"

# The environment of the command: a fresh login's, with CI and ZEPOK_*.
environment=(HOME=/root TERM="${TERM:-dumb}" PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
for name in $(compgen -e); do
  [[ $name != CI && $name != ZEPOK_* ]] || environment+=("$name=${!name}")
done

echo "== running $* in $root"
status=0
unshare --mount --pid --fork --propagation private -- bash -c '
  set -e
  root=$1
  shift
  mount --bind "$root" "$root"
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
  chroot "$root" /usr/bin/env -i "$@"
' fresh-machine "$root" "${environment[@]}" sh -c 'cd /work/zepok && exec "$@"' sh "$@" || status=$?
if [ -n "$keep" ]; then
  echo "the root is kept in $root"
else
  rm -rf "$root"
fi
exit "$status"
