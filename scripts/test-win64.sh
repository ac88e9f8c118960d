#!/usr/bin/env bash
# The Win64 ZEPOK.dll, cross-built with mingw-w64 (x86_64), where ULONG is
# 32 bits and pointers 64 (LLP64), and its tests under wine (cmake
# --workflow --preset win64): the unit and safety tests built for Win64; a
# host program that loads ZEPOK.dll, finds in its export table exactly the
# names and ordinals of exports/ZEPOK.def and in its import table only the
# system and the interpreter's regina.dll, and calls every function by the
# address that its name and its ordinal give (tests/windows); the Windows
# archive; and, where ZEPOK_REGINA_WIN64 names an installed Regina for
# Windows, every REXX test run by it with ZEPOK.dll beside its regina.dll,
# and the archive tried.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/platforms.sh"

windows_suite win64
