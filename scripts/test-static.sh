#!/usr/bin/env bash
# Static checks: warnings as errors with -Wall -Wextra -Wpedantic
# -Wconversion -Wsign-conversion -Wshadow on g++ and on clang (which also
# compiles the fuzz targets), clang-tidy with the top-level .clang-tidy on
# the package, the unit and safety tests and the fuzz targets, and cppcheck on the
# package. Any finding fails.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

need_build_packages
need_packages clang clang-tidy cppcheck libclang-rt-14-dev

say "building with g++, warnings as errors"
build_tree default -DZEPOK_WARNINGS_AS_ERRORS=ON
say "building with clang, warnings as errors (fuzz targets included)"
build_tree clang -DCMAKE_CXX_COMPILER=clang++ -DZEPOK_WARNINGS_AS_ERRORS=ON -DZEPOK_BUILD_FUZZERS=ON \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

say "clang-tidy"
cd "$ZEPOK_ROOT"
# (clang-tidy counts the warnings it hid in system headers; not shown.)
log=$ZEPOK_BUILD/clang-tidy.log
status=0
ls src/*.cpp tests/unit/*.cpp tests/safety/*.cpp fuzz/*.cpp |
  xargs -P "$ZEPOK_JOBS" -n 1 clang-tidy -p "$ZEPOK_BUILD/clang" --quiet >"$log" 2>&1 || status=$?
grep -v ' warnings generated\.$' "$log" || true
[ "$status" -eq 0 ]
echo "clang-tidy: no finding"

say "cppcheck"
cppcheck --std=c++20 --language=c++ --enable=warning,style,performance,portability \
  --error-exitcode=1 --inline-suppr --suppressions-list=scripts/cppcheck-suppressions.txt \
  -I include -q src/
echo "cppcheck: no finding"
