#!/usr/bin/env bash
# The whole suite, unit tests and REXX programs, on arm64 Linux: the
# package cross-built with Debian's g++-aarch64-linux-gnu, every test
# program and Debian's arm64 Regina run under qemu-user.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/platforms.sh"

linux_suite arm64
