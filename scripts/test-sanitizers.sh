#!/usr/bin/env bash
# Every test of the default build against a library built with
# AddressSanitizer and UndefinedBehaviorSanitizer (no recovery: the first
# finding fails the test); then the thread test under ThreadSanitizer, with
# the interpreter tests against a ThreadSanitizer library for good measure.
# The sanitizers' options are in the test presets.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

need_build_packages

say "building sanitizers (address, undefined)"
build_tree sanitizers
say "testing sanitizers: unit, safety and interpreter tests"
run_tests sanitizers

say "building tsan (thread)"
build_tree tsan
say "testing tsan: concurrent calls of every function"
run_tests tsan -R Threads
say "testing tsan: interpreter tests"
run_tests tsan -L rexx
