#!/usr/bin/env bash
# Runs each libFuzzer target in fuzz/ for a bounded time, starting from its
# seed corpus in fuzz/corpus/<target>/. Every input is judged against the
# model of the package under AddressSanitizer and UndefinedBehaviorSanitizer.
#   ZEPOK_FUZZ_SECONDS   seconds per target (default 30)
# Inputs the fuzzer finds new are kept in build/fuzz-corpus/<target>/ (and
# a failing input in build/fuzz-findings/), never in the seed corpus.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

seconds=${ZEPOK_FUZZ_SECONDS:-30}
need_build_packages
need_packages clang libclang-rt-14-dev

say "building fuzz (clang)"
build_tree fuzz

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
findings=$ZEPOK_BUILD/fuzz-findings
for seeds in "$ZEPOK_ROOT"/fuzz/corpus/*/; do
  target=$(basename "$seeds")
  corpus=$ZEPOK_BUILD/fuzz-corpus/$target
  log=$ZEPOK_LOGS/fuzz-$target.log
  mkdir -p "$corpus" "$findings" "$ZEPOK_LOGS"
  say "fuzzing $target for ${seconds} s"
  if ! "$ZEPOK_BUILD/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$findings/$target-" "$corpus" "$seeds" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "fuzz_$target found a fault; the input is in $findings (the whole log: $log)" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
  echo "$target: $runs inputs, no finding (corpus $(find "$corpus" -type f | wc -l) inputs, peak ${rss} MB)"
done
