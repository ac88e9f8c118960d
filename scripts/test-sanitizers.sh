#!/usr/bin/env bash
# Every unit test and every test through the real interpreter against a
# library built with AddressSanitizer and UndefinedBehaviorSanitizer (no
# recovery: the first finding fails the test); then the thread test under
# ThreadSanitizer, with the interpreter tests against a ThreadSanitizer
# library for good measure.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

need_build_packages

# Any finding stops the run: leaks, bad accesses, undefined behaviour, races.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}

say "building (address,undefined)"
build_tree asan -DZEPOK_SANITIZER=address,undefined -DZEPOK_WARNINGS_AS_ERRORS=ON
say "testing (address,undefined): unit, safety and interpreter tests"
ctest --test-dir "$ZEPOK_BUILD/asan" --output-on-failure -j "$ZEPOK_JOBS"

say "building (thread): the library and the safety tests"
cmake -S "$ZEPOK_ROOT" -B "$ZEPOK_BUILD/tsan" -G Ninja -DZEPOK_SANITIZER=thread -DZEPOK_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$ZEPOK_BUILD/tsan" -j "$ZEPOK_JOBS" --target ZEPOK zepok_safety_tests
say "testing (thread): concurrent calls of all sixteen functions"
"$ZEPOK_BUILD/tsan/tests/safety/zepok_safety_tests" --gtest_filter='Threads.*' --gtest_brief=1
ctest --test-dir "$ZEPOK_BUILD/tsan" --output-on-failure -j "$ZEPOK_JOBS" -R '^rexx\.'

