#!/usr/bin/env bash
# Every test through the real interpreter under valgrind's memcheck, and
# the check that the package makes no heap allocation of its own.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

need_build_packages
need_packages valgrind
say "building (default)"
build_tree default -DZEPOK_WARNINGS_AS_ERRORS=ON
library_dir=$ZEPOK_BUILD/default
# The library under test, not an installed copy (Regina searches its add-on
# folder first).
export REGINA_ADDON_DIR=$library_dir
export LD_LIBRARY_PATH=$library_dir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}

# Any error memcheck reports fails the run; the interpreter's own leaks
# (it keeps some blocks until exit) are not errors.
memcheck() {
  valgrind -q --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
    --show-leak-kinds=definite "$@"
}

say "interpreter tests under memcheck"
cd "$ZEPOK_ROOT/tests/rexx"
for script in "$PWD"/*_test.rexx; do
  printf '%s: ' "$(basename "$script")"
  memcheck regina "$script"
done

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
# as many calls, the same allocations.
allocations() {
  local log=$ZEPOK_BUILD/default/ordinary_calls.$1.valgrind
  valgrind --log-file="$log" regina "$ZEPOK_ROOT/tests/safety/ordinary_calls.rexx" "$1" >&2
  sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p' "$log"
}
few=$(allocations 100)
many=$(allocations 1000)
echo "heap allocations of the whole interpreter run: $few for 1400 calls, $many for 14000 calls"
if [ -z "$few" ] || [ "$few" != "$many" ]; then
  echo "ordinary calls allocate memory" >&2
  exit 1
fi
