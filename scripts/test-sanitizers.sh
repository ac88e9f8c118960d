#!/usr/bin/env bash
# The sanitizers workflow, every test of the default build against a
# library built with AddressSanitizer and UndefinedBehaviorSanitizer (no
# recovery: the first finding fails the test), then the tsan workflow, the
# thread test and the interpreter tests against a ThreadSanitizer library.
# The sanitizers' options and the tests each runs are in the test presets
# (CMakePresets.json).
set -euo pipefail
source "$(dirname "$0")/lib.sh"

need_build_packages
cd "$ZEPOK_ROOT"
cmake --workflow --preset sanitizers
cmake --workflow --preset tsan
