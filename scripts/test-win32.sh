#!/usr/bin/env bash
# The Win32 ZEPOK.dll, cross-built with mingw-w64 (i686), and its tests
# under wine (cmake --workflow --preset win32): each of its exports bound
# to a stdcall entry point; the unit and safety tests built for Win32; a
# host program that loads ZEPOK.dll, finds in its export table exactly the
# names and ordinals of exports/ZEPOK.def and in its import table only the
# system and the interpreter's regina.dll, and calls every function by the
# address that its name and its ordinal give, measuring the stack pointer
# across every call (tests/windows); the Windows archive; and, where
# ZEPOK_REGINA_WIN32 names an installed Regina for Windows, every REXX test
# run by it with ZEPOK.dll beside its regina.dll, and the archive tried.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/platforms.sh"

windows_suite win32
