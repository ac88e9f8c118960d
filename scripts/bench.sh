#!/usr/bin/env bash
# The benchmarks, in full, on this machine:
#   scripts/bench.sh [all|inprocess|interpreter|instructions|memory]
# inprocess     every entry point and the inner conversions, timed against
#               the C++ standard library doing the same work (ratios)
# interpreter   each function through regina, against a no-op external
#               function and against plain REXX (ns per call, ratios)
# instructions  instructions per call under callgrind (repeatable)
# memory        heap blocks per call (none) and stack use per call
# Timings run pinned to one core (ZEPOK_BENCH_CPU, default the last one)
# and report the median of several rounds (ZEPOK_BENCH_ROUNDS, default 7);
# in-process rounds run in random order, so that a noisy moment hits
# both sides of a pair alike.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

what=${1:-all}
cpu=${ZEPOK_BENCH_CPU:-$(($(nproc) - 1))}
rounds=${ZEPOK_BENCH_ROUNDS:-7}
calls=${ZEPOK_BENCH_CALLS:-200000}        # per timing, through the interpreter
counted=${ZEPOK_BENCH_COUNTED:-10000}     # per case, under callgrind
min_time=${ZEPOK_BENCH_MIN_TIME:-0.2}     # seconds per in-process timing
tree=$ZEPOK_BUILD/bench
bin=$tree/bench
out=${ZEPOK_BENCH_OUT:-$tree/results}

need_build_packages
need_packages libbenchmark-dev valgrind python3
say "building (benchmarks, Release)"
build_tree bench -DCMAKE_BUILD_TYPE=Release -DZEPOK_BUILD_TESTS=OFF -DZEPOK_BUILD_BENCHMARKS=ON \
  -DZEPOK_WARNINGS_AS_ERRORS=ON
mkdir -p "$out"
pinned() { taskset -c "$cpu" "$@"; }

machine() {
  local model
  model=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
  echo "machine: ${model:-unknown CPU}, $(nproc) cores, $(uname -sr), $(c++ --version | head -1)"
  echo "pinned to CPU $cpu; median of $rounds rounds"
}

inprocess() {
  say "in-process: ZEPOK against the standard library"
  machine
  pinned "$bin/zepok_inprocess_bench" --benchmark_repetitions="$rounds" --benchmark_min_time="$min_time" \
    --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_out="$out/inprocess.json" \
    --benchmark_out_format=json >"$out/inprocess.txt"
  python3 "$ZEPOK_ROOT/bench/ratios.py" "$out/inprocess.json" | tee "$out/inprocess.md"
}

interpreter() {
  say "through regina: ZEPOK against a no-op external function and plain REXX"
  machine
  LD_LIBRARY_PATH="$tree:$bin${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" \
    pinned regina "$ZEPOK_ROOT/bench/interpreter_bench.rexx" "$calls" "$rounds" | tee "$out/interpreter.txt"
}

instructions() {
  say "instructions per call (callgrind, $counted calls per case)"
  rm -f "$out"/callgrind.out*
  valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
    "$bin/zepok_call_counts" instructions "$counted" 2>"$out/callgrind.log"
  python3 "$ZEPOK_ROOT/bench/instructions.py" "$counted" "$out"/callgrind.out.* | tee "$out/instructions.md"
}

memory() {
  say "heap: allocations do not grow with the number of calls"
  local few many
  few=$(valgrind --tool=memcheck "$bin/zepok_call_counts" memory 10 2>&1 | sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p')
  many=$(valgrind --tool=memcheck "$bin/zepok_call_counts" memory 10000 2>&1 | sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p')
  echo "malloc calls in the whole run: $few for 10 calls of each case, $many for 10000"
  "$bin/zepok_call_counts" memory 10000
  if [ "$few" != "$many" ]; then
    echo "the package allocates on ordinary calls" >&2
    return 1
  fi
  say "stack per call"
  "$bin/zepok_call_counts" stack | tee "$out/stack.txt"
}

case "$what" in
  all) inprocess; interpreter; instructions; memory ;;
  inprocess | interpreter | instructions | memory) "$what" ;;
  *)
    echo "usage: $0 [all|inprocess|interpreter|instructions|memory]" >&2
    exit 2
    ;;
esac
