#!/usr/bin/env bash
# Every REXX test under Open Object Rexx (ooRexx), the second interpreter:
# the same programs and case files as under Regina, with the same expected
# results. The oorexx preset takes an installed ooRexx, or builds one into
# its tree from ../shared/oorexx, once (cmake/ZepokOoRexx.cmake). Each test
# runs with an rxapi daemon of its own, which is stopped by its process id
# when the test ends; the last test checks that none is left running.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

need_build_packages
need_packages libncurses-dev
say "building oorexx (the library, and ooRexx itself unless it is installed or built already)"
build_tree oorexx
# Which ooRexx each row has, as configuring found it; with none, the suite
# is skipped.
mapfile -t rows < <(interpreter_rows oorexx tested)
if [ ${#rows[@]} -eq 0 ]; then
  mapfile -t rows < <(interpreter_rows oorexx skipped)
  printf -v reasons '; row %s' "${rows[@]/ /: }"
  skip_suite "${reasons#; }"
fi
printf '  row %s\n' "${rows[@]/ /: }"

say "testing oorexx: every REXX test under ooRexx"
run_tests oorexx
