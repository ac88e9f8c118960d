#!/usr/bin/env bash
# The Win64 ZEPOK.dll, cross-built with mingw-w64 (x86_64), where ULONG is
# 32 bits and pointers 64 (LLP64): its export table carries exactly the
# names and ordinals of exports/ZEPOK.def, and it imports only from the
# system and from the interpreter's regina.dll. Then, under wine, the unit
# and safety tests built for Win64, a host program that loads ZEPOK.dll and
# calls every function by the address that its name and its ordinal give
# (tests/windows), and every REXX test run by Regina 3.9.5 for Win64, built
# from ../shared/regina, with ZEPOK.dll beside its regina.dll.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/platforms.sh"

windows_suite win64 x86_64-w64-mingw32
