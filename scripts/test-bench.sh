#!/usr/bin/env bash
# The bench workflow (CMakePresets.json): every benchmark once with tiny
# counts, as the bench tree's tests (bench/CMakeLists.txt): that every
# benchmark runs, that every benchmarked call gives the package's result,
# that each plain REXX equivalent gives what ZEPOK gives, that every CRC-32
# program prints the CRC of Python's zlib and that ordinary calls allocate
# nothing. It judges no figure, and prints none: scripts/bench.sh makes
# the figures.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

need_build_packages
need_packages libbenchmark-dev valgrind python3 strace time
cd "$ZEPOK_ROOT"
cmake --workflow --preset bench
