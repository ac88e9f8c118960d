#!/usr/bin/env bash
# Every test through the real interpreter under valgrind's memcheck (the
# valgrind preset puts memcheck before the interpreter), and the check that
# the package makes no heap allocation of its own.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

need_build_packages
need_packages valgrind
say "building valgrind"
build_tree valgrind
say "testing valgrind: interpreter tests under memcheck"
run_tests valgrind

library_dir=$ZEPOK_BUILD/valgrind
say "no allocation of the package's own"
# The library can reach the heap only through the interpreter: it imports
# no allocation function.
imports=$(nm -D --undefined-only "$library_dir/libZEPOK.so" | awk '{print $NF}')
if grep -E '^(malloc|calloc|realloc|free|strdup|strndup|aligned_alloc|posix_memalign|memalign|valloc|mmap|sbrk|_Zn[wa]|_Zd[la])' <<<"$imports"; then
  echo "libZEPOK.so imports an allocation function (above)" >&2
  exit 1
fi
echo "imports: $(tr '\n' ' ' <<<"$imports")"
# And it calls none through the interpreter on an ordinary call: ten times
# as many calls, the same allocations. The library under test, not an
# installed copy (Regina searches its add-on folder first).
allocations() {
  local log=$ZEPOK_LOGS/ordinary_calls.$1.valgrind
  REGINA_ADDON_DIR=$library_dir LD_LIBRARY_PATH=$library_dir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH} \
    valgrind --log-file="$log" regina "$ZEPOK_ROOT/tests/rexx/ordinary_calls.rexx" "$1" >&2
  sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p' "$log"
}
few=$(allocations 100)
many=$(allocations 1000)
echo "heap allocations of the whole interpreter run: $few for 1400 calls, $many for 14000 calls"
if [ -z "$few" ] || [ "$few" != "$many" ]; then
  echo "ordinary calls allocate memory" >&2
  exit 1
fi
