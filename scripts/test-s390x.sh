#!/usr/bin/env bash
# The whole suite, unit tests and REXX programs, on IBM Z (s390x) Linux,
# which is big-endian: the one platform here on which the package reads
# and writes its words of characters with the bytes swapped. Cross-built
# with Debian's g++-s390x-linux-gnu; every test program and Debian's s390x
# Regina run under qemu-user.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/platforms.sh"

linux_suite s390x
