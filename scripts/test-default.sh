#!/usr/bin/env bash
# The default build (warnings as errors): unit tests, safety tests and the
# tests that run REXX programs through the real interpreter: Debian's
# Regina 3.6, and Regina 3.9.5 built into the tree from ../shared/regina.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

need_build_packages
say "building default"
build_tree default
say "testing default: unit, safety and interpreter tests"
run_tests default
