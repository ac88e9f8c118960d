#!/usr/bin/env bash
# The default build with warnings as errors: unit tests and the tests
# that run REXX programs through the real interpreter.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

need_build_packages
say "building (default)"
build_tree default -DZEPOK_BUILD_TESTS=ON -DZEPOK_WARNINGS_AS_ERRORS=ON
say "testing (default)"
ctest --test-dir "$ZEPOK_BUILD/default" --output-on-failure -j "$ZEPOK_JOBS"
