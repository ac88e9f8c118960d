#!/usr/bin/env bash
# Runs each libFuzzer target in fuzz/ for a bounded time, starting from its
# seed corpus in fuzz/corpus/<target>/. Every input is judged against the
# model in tests/safety under AddressSanitizer and UndefinedBehaviorSanitizer.
#   ZEPOK_FUZZ_SECONDS   seconds per target (default 30)
# Inputs the fuzzer finds new are kept in build/fuzz-corpus/<target>/ (and
# a failing input in build/fuzz-findings/), never in the seed corpus.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

seconds=${ZEPOK_FUZZ_SECONDS:-30}
need_build_packages
need_packages clang libclang-rt-14-dev

say "building (fuzz targets, clang)"
build_tree fuzz -DCMAKE_CXX_COMPILER=clang++ -DZEPOK_BUILD_FUZZERS=ON -DZEPOK_BUILD_TESTS=OFF \
  -DZEPOK_SANITIZER=address,undefined -DZEPOK_WARNINGS_AS_ERRORS=ON

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
summary=()
for seeds in "$ZEPOK_ROOT"/fuzz/corpus/*/; do
  target=$(basename "$seeds")
  corpus=$ZEPOK_BUILD/fuzz-corpus/$target
  findings=$ZEPOK_BUILD/fuzz-findings
  mkdir -p "$corpus" "$findings"
  say "fuzzing $target for ${seconds}s"
  log=$ZEPOK_BUILD/fuzz-$target.log
  if ! "$ZEPOK_BUILD/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$findings/$target-" "$corpus" "$seeds" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "fuzz_$target found a fault; the input is in $findings" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log"
  summary+=("$target: $runs executions in ${seconds}s, no finding")
done
say "fuzzing done"
printf '%s\n' "${summary[@]}"
