#!/usr/bin/env bash
# The install suite: the Debian package of every architecture and
# `cmake --install`, each check a ctest test of the workflow preset
# install (packaging/CMakeLists.txt). This installs what the workflow needs
# and lays out the other architectures' targets, then runs it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/platforms.sh"

need_build_packages
need_packages util-linux lintian man-db
for arch in $(cd "$ZEPOK_ROOT" && cmake --list-presets=package | sed -n 's/^ *"deb-\([^"]*\)".*/\1/p'); do
  prepare_linux_target "$arch"
done
say "cmake --workflow --preset install"
cd "$ZEPOK_ROOT"
cmake --workflow --preset install
