#!/usr/bin/env bash
# The Win64 ZEPOK.dll, cross-built with mingw-w64 (x86_64), where ULONG is
# 32 bits and pointers 64 (LLP64). Under wine, the unit and safety tests
# built for Win64, a host program that loads ZEPOK.dll, finds in its export
# table exactly the names and ordinals of exports/ZEPOK.def and in its
# import table only the system and the interpreter's regina.dll, and calls
# every function by the address that its name and its ordinal give
# (tests/windows), and every REXX test run by Regina 3.9.5 for Win64, built
# from ../shared/regina, with ZEPOK.dll beside its regina.dll.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/platforms.sh"

windows_suite win64 x86_64-w64-mingw32
