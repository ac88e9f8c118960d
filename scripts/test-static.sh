#!/usr/bin/env bash
# Static checks: the static workflow (CMakePresets.json), the clang build
# with warnings as errors, tests and fuzz targets included, whose tests run
# clang-tidy with the top-level .clang-tidy on every source that the build
# compiles and cppcheck on the package (cmake/ZepokStaticChecks.cmake). The
# g++ build with warnings as errors is the default suite's.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

need_build_packages
need_packages clang clang-tidy cppcheck libclang-rt-14-dev
cd "$ZEPOK_ROOT"
cmake --workflow --preset static
