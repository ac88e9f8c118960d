#!/usr/bin/env bash
# Unpacks Debian's 32-bit Regina (interpreter, library, SAA header) into a
# folder of its own, beside the 64-bit one, without installing it: the i386
# regina-rexx package would replace the amd64 one.
#   packaging/fetch-regina-i386.sh [FOLDER]     (default: build/regina-i386)
# Leaves FOLDER/root (the unpacked packages) and FOLDER/regina, which runs
# that interpreter with its own library folder. Needs i386 enabled in dpkg
# (dpkg --add-architecture i386; apt-get update) and libc6:i386.
set -euo pipefail
root_dir=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$root_dir/build/regina-i386}
packages=(regina-rexx:i386 libregina3:i386 libregina3-dev:i386)

mkdir -p "$folder/debs"
if [ ! -x "$folder/root/usr/bin/regina" ]; then
  # A package list older than the mirror names files it no longer has.
  (cd "$folder/debs" && { apt-get download -qq "${packages[@]}" ||
    { apt-get update -qq && apt-get download -qq "${packages[@]}"; }; })
  rm -rf "$folder/root"
  for deb in "$folder"/debs/*.deb; do dpkg-deb -x "$deb" "$folder/root"; done
fi

cat > "$folder/regina" <<WRAPPER
#!/bin/sh
# The 32-bit Regina unpacked in $folder/root.
LD_LIBRARY_PATH="\${LD_LIBRARY_PATH:+\$LD_LIBRARY_PATH:}$folder/root/usr/lib/i386-linux-gnu"
export LD_LIBRARY_PATH
exec "$folder/root/usr/bin/regina" "\$@"
WRAPPER
chmod +x "$folder/regina"
