#!/usr/bin/env bash
# One command for everything a user or developer needs:
#   ./run.sh demo             install what is missing, build, run examples/demo.rexx
#   ./run.sh test             install what is missing, build, run every test suite
#   ./run.sh test SUITE...    the same for the named suites (scripts/test-SUITE.sh)
# Debian packages are installed with apt-get (as root, or through sudo).
set -euo pipefail
source "$(dirname "$0")/scripts/lib.sh"

# The suites: every scripts/test-NAME.sh, by NAME.
mapfile -t suites < <(cd "$ZEPOK_ROOT/scripts" && for script in test-*.sh; do
  name=${script#test-}
  echo "${name%.sh}"
done)

# Runs the named suites (all when none is named), each to its end, then
# tells which failed.
run_suites() {
  local chosen=("$@") name passed=0 failed=() started
  [ $# -gt 0 ] || chosen=("${suites[@]}")
  for name in "${chosen[@]}"; do
    if ! printf '%s\n' "${suites[@]}" | grep -qxF -- "$name"; then
      echo "no test suite '$name'; the suites are: ${suites[*]}" >&2
      exit 2
    fi
  done
  rm -f "$ZEPOK_LOGS/skipped-rows"
  for name in "${chosen[@]}"; do
    printf '\n=== suite %s\n' "$name"
    started=$SECONDS
    if bash "$ZEPOK_ROOT/scripts/test-$name.sh"; then
      passed=$((passed + 1))
      echo "=== $name passed in $((SECONDS - started)) s"
    else
      failed+=("$name")
      echo "=== $name FAILED after $((SECONDS - started)) s"
    fi
  done
  echo
  # Interpreter rows that could not run here (scripts/lib.sh, rows_summary).
  if [ -s "$ZEPOK_LOGS/skipped-rows" ]; then
    echo "interpreter rows skipped: $(paste -sd';' "$ZEPOK_LOGS/skipped-rows" | sed 's/;/; /g')"
  fi
  [ ${#failed[@]} -eq 0 ] || echo "failed suites: ${failed[*]}"
  echo "suites: $passed passed, ${#failed[@]} failed"
  [ ${#failed[@]} -eq 0 ]
}

case "${1:-}" in
  demo)
    # The library as it is installed: the release build, without tests.
    need_build_packages
    say "building release"
    build_tree release
    say "running examples/demo.rexx"
    REGINA_ADDON_DIR="$ZEPOK_BUILD/release" regina "$ZEPOK_ROOT/examples/demo.rexx"
    ;;
  test)
    shift
    run_suites "$@"
    ;;
  *)
    echo "usage: $0 demo | test [SUITE...]   (suites: ${suites[*]})" >&2
    exit 2
    ;;
esac
