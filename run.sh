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
# tells which passed, failed and were skipped (a suite that could run none
# of its tests here ends with status 77, scripts/lib.sh skip_suite), and
# which interpreter rows the trees configured in this run had to skip.
run_suites() {
  local chosen=("$@") name passed=0 failed=() skipped=() rows=() started status since file state row reason list
  [ $# -gt 0 ] || chosen=("${suites[@]}")
  for name in "${chosen[@]}"; do
    if ! printf '%s\n' "${suites[@]}" | grep -qxF -- "$name"; then
      echo "no test suite '$name'; the suites are: ${suites[*]}" >&2
      exit 2
    fi
  done
  since=$(date +%s)
  for name in "${chosen[@]}"; do
    printf '\n=== suite %s\n' "$name"
    started=$SECONDS
    status=0
    bash "$ZEPOK_ROOT/scripts/test-$name.sh" || status=$?
    if [ "$status" -eq 0 ]; then
      passed=$((passed + 1))
      echo "=== $name passed in $((SECONDS - started)) s"
    elif [ "$status" -eq 77 ]; then
      skipped+=("$name")
      echo "=== $name skipped after $((SECONDS - started)) s"
    else
      failed+=("$name")
      echo "=== $name FAILED after $((SECONDS - started)) s"
    fi
  done
  echo
  # What configuring each tree found (cmake/ZepokRexxTests.cmake), for
  # the trees configured since this run began.
  while read -r file; do
    while read -r state row reason; do
      [ "$state" != skipped ] || rows+=("$(basename "$(dirname "$file")"): $row ($reason)")
    done <"$file"
  done < <(find "$ZEPOK_BUILD" -mindepth 2 -maxdepth 2 -name interpreter-rows.txt -newermt "@$since" 2>/dev/null | sort)
  if [ ${#rows[@]} -gt 0 ]; then
    printf -v list '; %s' "${rows[@]}"
    echo "interpreter rows skipped: ${list#; }"
  fi
  [ ${#skipped[@]} -eq 0 ] || echo "skipped suites: ${skipped[*]}"
  [ ${#failed[@]} -eq 0 ] || echo "failed suites: ${failed[*]}"
  echo "suites: $passed passed, ${#failed[@]} failed, ${#skipped[@]} skipped"
  [ ${#failed[@]} -eq 0 ] || exit 1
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
