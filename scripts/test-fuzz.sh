#!/usr/bin/env bash
# The fuzz workflow (CMakePresets.json): each libFuzzer target in fuzz/ is
# a test that runs it for ZEPOK_FUZZ_SECONDS (default 30) from its seed
# corpus in fuzz/corpus/TARGET (fuzz/CMakeLists.txt, fuzz/run-fuzzer.sh).
# New inputs are kept in build/fuzz/fuzz-corpus/TARGET, a failing one in
# build/fuzz/fuzz-findings/, never in the seed corpus.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

need_build_packages
need_packages clang libclang-rt-14-dev
cd "$ZEPOK_ROOT"
cmake --workflow --preset fuzz
