#!/usr/bin/env bash
# Static checks: warnings as errors with -Wall -Wextra -Wpedantic
# -Wconversion -Wsign-conversion -Wshadow on g++ (the default build) and on
# clang (the clang build, fuzz targets included), clang-tidy with the
# top-level .clang-tidy on every source of the project that the clang build
# compiles, and cppcheck on the package. Any finding fails.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

need_build_packages
need_packages clang clang-tidy cppcheck libclang-rt-14-dev

say "building default (g++)"
build_tree default
say "building clang (tests and fuzz targets included)"
build_tree clang

# The project's own sources, as the clang build compiles them; not the
# files CMake generates in the build tree.
commands=$ZEPOK_BUILD/clang/compile_commands.json
mapfile -t sources < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$commands" |
  awk -v root="$ZEPOK_ROOT/" -v build="$ZEPOK_BUILD/" 'index($0, root) == 1 && index($0, build) != 1' |
  sort -u)
[ ${#sources[@]} -gt 0 ] || { echo "no source file in $commands" >&2; exit 1; }
say "clang-tidy on ${#sources[@]} files"
log=$ZEPOK_LOGS/clang-tidy.log
status=0
printf '%s\n' "${sources[@]}" |
  xargs -P "$ZEPOK_JOBS" -n 1 clang-tidy -p "$ZEPOK_BUILD/clang" --quiet >"$log" 2>&1 || status=$?
# (clang-tidy counts the warnings it hid in system headers; not shown.)
grep -v ' warnings\{0,1\} generated\.$' "$log" || true
[ "$status" -eq 0 ]
echo "clang-tidy: ${#sources[@]} files, no finding"

say "cppcheck on the package"
cd "$ZEPOK_ROOT"
cppcheck --std=c++20 --language=c++ --enable=warning,style,performance,portability \
  --error-exitcode=1 --inline-suppr --suppressions-list=scripts/cppcheck-suppressions.txt \
  -I include -q src/
echo "cppcheck: no finding"
