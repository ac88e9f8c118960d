#!/usr/bin/env bash
# Lays out, from Debian's archive for another architecture, what building,
# testing and packaging ZEPOK for it needs and this machine lacks, without
# installing any of it (the packages of another architecture would replace
# this machine's interpreter):
#   packaging/fetch-target.sh ARCH [FOLDER]    (default: build/target-ARCH)
# ARCH is a Debian architecture: i386, arm64, s390x, ... Leaves
#   FOLDER/root      Debian's Regina (interpreter, library, SAA header) and
#                    the terminal library that it needs, unpacked together
#   FOLDER/packages  the libraries that the package links against (libc6,
#                    libregina3), each unpacked with its control files, as
#                    dpkg-shlibdeps reads a package being built: where the
#                    .deb's dependencies on them come from
#   FOLDER/run       runs a program of ARCH: directly where this machine runs
#                    them itself (i386 on amd64), else under qemu-user with the
#                    C library of Debian's cross compiler (/usr/TRIPLET)
#   FOLDER/regina    runs that interpreter, with its own library folders
# Needs ARCH enabled in dpkg (dpkg --add-architecture ARCH; apt-get update),
# and either ARCH's C library (libc6:ARCH, where this machine runs ARCH
# itself) or qemu-user and the cross compiler for ARCH (g++-TRIPLET).
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 ARCH [FOLDER]" >&2; exit 2; }
arch=$1
root_dir=$(cd "$(dirname "$0")/.." && pwd)
folder=${2:-$root_dir/build/target-$arch}
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
unpacked=(regina-rexx libregina3 libregina3-dev libtinfo6)
described=(libc6 libregina3)
query() { dpkg-architecture -a "$arch" -q"$1" 2>/dev/null; }
triplet=$(query DEB_HOST_GNU_TYPE) || { echo "$arch is not a Debian architecture that dpkg knows" >&2; exit 2; }
multiarch=$(query DEB_HOST_MULTIARCH)
cpu=$(query DEB_HOST_GNU_CPU)

if [ ! -x "$folder/root/usr/bin/regina" ] || [ ! -d "$folder/packages/libc6/DEBIAN" ]; then
  rm -rf "$folder/debs" "$folder/root" "$folder/packages"
  mkdir -p "$folder/debs"
  names=$(printf '%s\n' "${unpacked[@]}" "${described[@]}" | sort -u | sed "s/\$/:$arch/")
  # Downloads as root go into a folder that apt's own user may not enter,
  # which apt remarks on each time.
  download() {
    (cd "$folder/debs" && apt-get download -qq $names 2>&1) |
      { grep -v '^W: Download is performed unsandboxed' || true; }
  }
  # A package list older than the mirror names files it no longer has.
  download || { apt-get update -qq && download; }
  for name in "${unpacked[@]}"; do dpkg-deb -x "$folder"/debs/"${name}"_*.deb "$folder/root"; done
  mkdir -p "$folder/packages"
  for name in "${described[@]}"; do dpkg-deb -R "$folder"/debs/"${name}"_*.deb "$folder/packages/$name"; done
fi
[ -x "$folder/root/usr/bin/regina" ] || { echo "no $arch interpreter in $folder/root" >&2; exit 1; }

host=$(dpkg --print-architecture)
if [ "$arch" = "$host" ] || { [ "$host" = amd64 ] && [ "$arch" = i386 ]; }; then
  runner='exec "$@"'
else
  qemu=qemu-$cpu
  [ "$cpu" != i686 ] || qemu=qemu-i386
  runner="exec $qemu -L /usr/$triplet \"\$@\""
fi
cat > "$folder/run" <<RUN
#!/bin/sh
# Runs a program built for $arch: run PROGRAM [ARGUMENTS...]
$runner
RUN
cat > "$folder/regina" <<WRAPPER
#!/bin/sh
# The $arch Regina unpacked in $folder/root.
LD_LIBRARY_PATH="\${LD_LIBRARY_PATH:+\$LD_LIBRARY_PATH:}$folder/root/usr/lib/$multiarch:$folder/root/lib/$multiarch"
export LD_LIBRARY_PATH
exec "$folder/run" "$folder/root/usr/bin/regina" "\$@"
WRAPPER
chmod +x "$folder/run" "$folder/regina"
