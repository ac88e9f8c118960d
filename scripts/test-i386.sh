#!/usr/bin/env bash
# The whole suite, unit tests and REXX programs, on 32-bit x86 Linux: the
# package cross-built with Debian's g++-i686-linux-gnu and run by Debian's
# i386 Regina, on this machine itself. There ULONG, the lengths and the
# pointers of the interpreter's interface are 32 bits wide.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/platforms.sh"

linux_suite i386
