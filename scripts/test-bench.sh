#!/usr/bin/env bash
# Keeps the benchmarks building and running: each one once, with a tiny
# number of calls. What it checks is that every benchmark runs, that every
# benchmarked call gives the package's result, that each plain REXX
# equivalent gives what ZEPOK gives and that ordinary calls allocate
# nothing. It judges no figure, and prints none: scripts/bench.sh makes
# the figures.
set -euo pipefail
ZEPOK_BENCH_SMOKE=1 exec bash "$(dirname "$0")/bench.sh" all
