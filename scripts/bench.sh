#!/usr/bin/env bash
# The benchmarks, in full, on this machine, of the calls in bench/calls.txt
# (doc/performance.md shows and explains the figures):
#   scripts/bench.sh [all|instructions|inprocess|interpreter|memory]
# instructions  instructions per call under callgrind, repeatable on a
#               shared machine: each call through regina against the
#               interpreter's own cost of the same call, in a plain loop and
#               inside interpret (the figure that matters), and each call in
#               process against the C++ standard library's reading of its
#               arguments (for information); with ZEPOK_BENCH_BEFORE=COMMIT,
#               the calls through regina also with the library of COMMIT
# inprocess     each call and the inner pieces timed against the C++
#               standard library (ratios)
# interpreter   each call through regina, timed against the no-op
#               external function and against plain REXX (ns per call)
# memory        heap blocks per call (none) and stack use per call
# Timings run pinned to one core (ZEPOK_BENCH_CPU, default the last one)
# and report the median of several rounds (ZEPOK_BENCH_ROUNDS, default 7);
# in-process rounds run in random order, so that a noisy moment hits both
# sides of a pair alike. With ZEPOK_BENCH_SMOKE=1 (scripts/test-bench.sh)
# every benchmark runs once with tiny counts, its figures go to files only,
# and what is checked is that it runs, that its calls give what the model
# of the package gives and that each plain REXX equivalent gives what
# ZEPOK gives.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

what=${1:-all}
smoke=${ZEPOK_BENCH_SMOKE:-}
cpu=${ZEPOK_BENCH_CPU:-$(($(nproc) - 1))}
rounds=${ZEPOK_BENCH_ROUNDS:-7}
calls=${ZEPOK_BENCH_CALLS:-200000}      # per timing, through the interpreter
counted=${ZEPOK_BENCH_COUNTED:-10000}   # per case, under callgrind
min_time=${ZEPOK_BENCH_MIN_TIME:-0.2}   # seconds per in-process timing
if [ -n "$smoke" ]; then
  rounds=1 calls=100 counted=10 min_time=0.0001
fi
tree=$ZEPOK_BUILD/bench
bin=$tree/bench
out=$tree/${smoke:+smoke-}results

need_build_packages
need_packages libbenchmark-dev valgrind python3
say "building bench"
build_tree bench
mkdir -p "$out"
pinned() { taskset -c "$cpu" "$@"; }
# A table to the terminal, or only to its file in a smoke run.
shown() { if [ -n "$smoke" ]; then cat >"$1"; else tee "$1"; fi; }
interpreter_environment=(env REGINA_ADDON_DIR="$tree"
  LD_LIBRARY_PATH="$tree:$bin${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}")

machine() {
  local model
  model=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
  echo "machine: ${model:-unknown CPU}, $(nproc) cores, $(uname -sr), $(c++ --version | head -1)"
  echo "pinned to CPU $cpu; median of $rounds rounds"
}

# Builds the package's library as it was at commit $1, as the bench preset
# builds it, into build/before-COMMIT, and names that folder.
library_at() {
  local commit dir
  commit=$(git -C "$ZEPOK_ROOT" rev-parse --short "$1")
  dir=$ZEPOK_BUILD/before-$commit
  if [ ! -f "$dir/build/libZEPOK.so" ]; then
    rm -rf "$dir" && mkdir -p "$dir/source"
    git -C "$ZEPOK_ROOT" archive "$commit" | tar -x -C "$dir/source"
    logged "$ZEPOK_LOGS/before-$commit.configure.log" cmake -S "$dir/source" -B "$dir/build" -G Ninja \
      -DCMAKE_BUILD_TYPE=Release -DZEPOK_BUILD_TESTS=OFF >&2 &&
      logged "$ZEPOK_LOGS/before-$commit.build.log" cmake --build "$dir/build" --target ZEPOK >&2 || return
  fi
  echo "$dir/build"
}

# Runs the counting program under callgrind with the library in folder $1;
# the dumps are $2.N.
count_through_regina() {
  env REGINA_ADDON_DIR="$1" LD_LIBRARY_PATH="$1:$bin${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" \
    valgrind --tool=callgrind --callgrind-out-file="$2" regina "$out/counting.rexx" >"$2.log" 2>&1 ||
    { tail -n 20 "$2.log" >&2; return 1; }
}

instructions() {
  say "instructions per call through regina: each call against nopcall, in a plain loop and inside interpret" \
    "($counted calls a case, callgrind)"
  "${interpreter_environment[@]}" regina "$ZEPOK_ROOT/bench/interpreter_bench.rexx" program "$out/counting.rexx" \
    "$counted"
  rm -f "$out"/interpreter.callgrind.* "$out"/before.callgrind.*
  count_through_regina "$tree" "$out/interpreter.callgrind"
  local before=()
  if [ -n "${ZEPOK_BENCH_BEFORE:-}" ]; then
    say "the same with the library of $ZEPOK_BENCH_BEFORE"
    count_through_regina "$(library_at "$ZEPOK_BENCH_BEFORE")" "$out/before.callgrind"
    before=(--before "$out/before.callgrind")
  fi
  python3 "$ZEPOK_ROOT/bench/tables.py" interpreter "$out/interpreter.callgrind" "${before[@]}" |
    shown "$out/instructions-interpreter.md"

  say "instructions per call in process: each call against the standard library's reading of its arguments"
  rm -f "$out"/inprocess.callgrind.*
  valgrind --tool=callgrind --callgrind-out-file="$out/inprocess.callgrind" \
    "$bin/zepok_call_counts" instructions "$counted" >"$out/inprocess.callgrind.log" 2>&1 ||
    { tail -n 20 "$out/inprocess.callgrind.log" >&2; return 1; }
  python3 "$ZEPOK_ROOT/bench/tables.py" inprocess --calls "$counted" "$out"/inprocess.callgrind.[0-9]* |
    shown "$out/instructions-inprocess.md"
}

inprocess() {
  say "in process: each call and the inner pieces timed against the standard library"
  { machine; pinned "$bin/zepok_inprocess_bench" --benchmark_repetitions="$rounds" \
      --benchmark_min_time="$min_time" --benchmark_enable_random_interleaving=true \
      --benchmark_report_aggregates_only=true --benchmark_out="$out/inprocess.json" \
      --benchmark_out_format=json; } >"$out/inprocess.txt" 2>&1 ||
    { tail -n 20 "$out/inprocess.txt" >&2; return 1; }
  python3 "$ZEPOK_ROOT/bench/tables.py" times "$out/inprocess.json" | shown "$out/inprocess.md"
}

interpreter() {
  say "through regina: each call timed against the no-op external function and plain REXX"
  { machine; "${interpreter_environment[@]}" taskset -c "$cpu" \
      regina "$ZEPOK_ROOT/bench/interpreter_bench.rexx" time "$calls" "$rounds"; } | shown "$out/interpreter.txt"
}

memory() {
  say "heap: allocations do not grow with the number of calls; stack per call"
  local few many
  few=$(valgrind --tool=memcheck "$bin/zepok_call_counts" memory 10 2>&1 | sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p')
  many=$(valgrind --tool=memcheck "$bin/zepok_call_counts" memory 10000 2>&1 | sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p')
  { echo "malloc calls of the whole run: $few for 10 calls of each case, $many for 10000"
    "$bin/zepok_call_counts" memory 10000; } | shown "$out/memory.txt"
  if [ -z "$few" ] || [ "$few" != "$many" ]; then
    echo "the package allocates on ordinary calls" >&2
    return 1
  fi
  "$bin/zepok_call_counts" stack | shown "$out/stack.txt"
}

case "$what" in
  all) instructions; inprocess; interpreter; memory ;;
  instructions | inprocess | interpreter | memory) "$what" ;;
  *)
    echo "usage: $0 [all|instructions|inprocess|interpreter|memory]" >&2
    exit 2
    ;;
esac
[ -z "$smoke" ] || echo "every benchmark ran and gave the package's results (figures, not judged, in $out)"
