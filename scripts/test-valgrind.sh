#!/usr/bin/env bash
# The valgrind workflow (CMakePresets.json): every test through the real
# interpreter under valgrind's memcheck (the valgrind preset puts memcheck
# before the interpreter), and the heap checks, that the package makes no
# heap allocation of its own (cmake/ZepokHeapChecks.cmake).
set -euo pipefail
source "$(dirname "$0")/lib.sh"

need_build_packages
need_packages valgrind
cd "$ZEPOK_ROOT"
cmake --workflow --preset valgrind
