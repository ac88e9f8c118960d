#!/usr/bin/env bash
# Keeps the benchmarks building and running: each one once, with a tiny
# number of calls. It checks that every benchmarked call gives the
# package's result, that each plain REXX equivalent gives what ZEPOK
# gives, and that ordinary calls allocate nothing; no timing is judged.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

ZEPOK_BENCH_ROUNDS=1 ZEPOK_BENCH_CALLS=100 ZEPOK_BENCH_COUNTED=10 ZEPOK_BENCH_MIN_TIME=0.0001 \
  ZEPOK_BENCH_OUT="$ZEPOK_BUILD/bench/smoke" bash "$ZEPOK_ROOT/scripts/bench.sh" all
