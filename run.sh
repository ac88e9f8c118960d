#!/usr/bin/env bash
# One command for everything a user or developer needs:
#   ./run.sh demo             install what is missing, build, run examples/demo.rexx
#   ./run.sh test             install what is missing, then build and test every suite
#   ./run.sh test SUITE...    the same for the named suites
#   ./run.sh packages         the Debian packages of each suite, a line each
# A suite is a workflow preset of CMakePresets.json: this installs the
# Debian packages that the suite needs, then runs the steps of the workflow
# as that file lists them, one at a time (cmake --preset, cmake --build
# --preset, ctest --preset, cpack --preset). A suite passes only when each
# step ended of itself with status 0 and ctest's summary counts no failed
# test; a step killed by a signal fails it, and so does a ctest that gives
# no summary. (`cmake --workflow` is not used: it ends with status 0 when
# one of its steps is killed.)
# Packages are installed with apt-get (as root, or through sudo), without
# recommended packages; a package of another architecture (NAME:ARCH) has
# that architecture enabled in dpkg first, which the line before says.
# Output goes to the terminal and to build/logs/SUITE.log; dpkg's lines as
# it unpacks and sets up packages, and ctest's summary, to the log alone.
# The closing lines give each suite's verdict and time, the failure lines
# (FILE:LINE: ...) of each failed test, ctest's summary, and a count of
# the suites and tests.
#
# run.sh's own tests (tests/runner) run a copy of it in a scratch folder,
# beside presets and a project that stand in for the real ones, through
# two seams:
#   ZEPOK_SUITES=FILE  the table of suites: rows "SUITE PACKAGE...", read
#                      instead of the one below
#   PATH               where dpkg, dpkg-query, apt-get, apt-cache and sudo
#                      are found, so that stand-ins can take their place
set -euo pipefail
cd "$(dirname "$0")"
# Builds and tests run as many jobs at once as the machine has cores,
# unless these say otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# The Debian packages of every suite, the one list of them; a word @ARCH
# is no package but the architecture ARCH enabled in dpkg, whose packages
# the suite's configuring downloads (a package NAME:ARCH enables ARCH too).
# What the library's build needs (regina-config asks dpkg-architecture, of
# dpkg-dev, for the library folder; go-md2man makes the manual page):
build="g++ cmake ninja-build regina-rexx libregina3-dev dpkg-dev go-md2man"
# what its tests need besides (groff renders the manual page; python3 and
# xxd give the examples' outside values):
tests="$build libgtest-dev binutils groff-base python3 xxd"
# and what the tests of another Linux architecture need of this machine:
# the cross compiler and GoogleTest of that architecture come on top.
cross="cmake ninja-build dpkg-dev regina-rexx go-md2man groff-base python3 xxd"
suites=(
  # suite      packages
  "default     $tests"
  "install     $tests file util-linux lintian man-db qemu-user libc6:i386 @arm64 @s390x
               g++-i686-linux-gnu g++-aarch64-linux-gnu g++-s390x-linux-gnu"
  "oorexx      $tests"
  "i386        $cross g++-i686-linux-gnu libc6:i386 libstdc++6:i386 libgtest-dev:i386"
  "arm64       $cross g++-aarch64-linux-gnu qemu-user libgtest-dev:arm64"
  "s390x       $cross g++-s390x-linux-gnu qemu-user libgtest-dev:s390x"
  "win32       $tests googletest g++-mingw-w64-i686 binutils-mingw-w64-i686 wine wine32:i386 wine64"
  "win64       $tests googletest g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine wine32:i386 wine64"
  "sanitizers  $tests"
  "tsan        $tests"
  "valgrind    $tests valgrind"
  "fuzz        $tests clang libclang-rt-14-dev"
  "static      $tests clang libclang-rt-14-dev clang-tidy cppcheck"
  "bench       $tests libbenchmark-dev valgrind strace time"
)
demo_packages=$build
if [ -n "${ZEPOK_SUITES:-}" ]; then
  mapfile -t suites < <(grep -v -e '^#' -e '^ *$' "$ZEPOK_SUITES")
fi

# The packages of SUITE, in the variable `wanted`.
packages_of() {
  local row
  for row in "${suites[@]}"; do
    if [ "${row%% *}" = "$1" ]; then
      read -r -d '' -a wanted <<<"${row#* }" || true
      return 0
    fi
  done
  return 1
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
apt=(as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
updated=""

# ctest's line that sums up its tests (an extended regular expression).
summary_line='^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+$'

# What the terminal shows of the output that goes to the log (an awk
# program): not dpkg's lines as it unpacks and sets up packages (and those
# of the scripts that it runs), nor ctest's summary, which the closing
# lines show. The summary is the last line "N% tests passed, ..." and what
# follows it: such a line is held back, and shown after all if ctest goes
# on with its tests (it was a test's output).
terminal='
  function show_held() { printf "%s", held; fflush(); held = ""; holding = 0 }
  /^(Selecting previously unselected package |Preparing to unpack |Unpacking |Setting up |Processing triggers for |\(Reading database |update-alternatives: using |debconf: delaying package configuration)/ { next }
  $0 ~ summary { show_held(); holding = 1 }
  holding && /^( *[0-9]+\/[0-9]+ Test +#| +Start +[0-9]+: )/ { show_held() }
  holding { held = held $0 "\n"; next }
  { print; fflush() }'

# Writes what comes in to the log, and shows it as `terminal` has it.
log_and_show() {
  tee -a "$log" | awk -v summary="$summary_line" "$terminal"
}

# Runs COMMAND..., its output to the log and the terminal; returns its
# status. (The shell's own line about a command killed by a signal is left
# out: the caller says it.)
logged() {
  { "$@" 2>&1 | log_and_show 2>&3; } 3>&2 2>/dev/null
}

# How a command that returned STATUS ended: above 128 the shell's way of
# telling a death by signal STATUS - 128.
ending() {
  if [ "$1" -gt 128 ]; then
    echo "was killed by signal $(($1 - 128)) (SIG$(kill -l "$(($1 - 128))"))"
  else
    echo "ended with status $1"
  fi
}

# Installs the packages PACKAGE... that are not installed yet, reading
# apt's lists once a run. Where this machine's Debian has no such package,
# says so, leaves its name in `unavailable` and returns 77; fails where apt
# or dpkg does. Run in this shell, not in a pipe's, so that it keeps
# `updated`.
install_packages() {
  local word arch missing=() archs=() enabled=""
  for word in "$@"; do
    case $word in
      @*) archs+=("${word#@}") ;;
      *:*) archs+=("${word#*:}") ;;
    esac
    [[ $word == @* ]] || dpkg-query -W -f='${Status}' "$word" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$word")
  done
  for arch in "${archs[@]}"; do
    if [ "$arch" != "$(dpkg --print-architecture)" ] && ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
      echo "== changing this machine: enabling the $arch architecture in dpkg (dpkg --add-architecture $arch)"
      as_root dpkg --add-architecture "$arch" || return
      updated=""
      enabled=1   # the suite's configuring downloads that architecture's packages
    fi
  done
  [ ${#missing[@]} -gt 0 ] || [ -n "$enabled" ] || return 0
  if [ -z "$updated" ]; then
    echo "== reading apt's lists of packages (apt-get update)"
    "${apt[@]}" update -q || return
    updated=1
  fi
  [ ${#missing[@]} -gt 0 ] || return 0
  for word in "${missing[@]}"; do
    apt-cache show --no-all-versions "$word" >/dev/null 2>&1 ||
      { echo "this machine's Debian has no package $word"; unavailable=$word; return 77; }
  done
  echo "== installing ${missing[*]}"
  # A package that would have to go for these fails the install instead.
  "${apt[@]}" install -y -q --no-install-recommends --no-remove "${missing[@]}"
}

# The steps of the workflow preset WORKFLOW of CMakePresets.json, the one
# place they are written: a line "TYPE PRESET" each.
workflow_steps() {
  local script status=0
  script=$(mktemp)
  cat >"$script" <<'CMAKE'
file(READ CMakePresets.json presets)
string(JSON last LENGTH "${presets}" workflowPresets)
math(EXPR last "${last} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${presets}" workflowPresets ${i} name)
  if(name STREQUAL WORKFLOW)
    string(JSON steps GET "${presets}" workflowPresets ${i} steps)
    string(JSON last LENGTH "${steps}")
    math(EXPR last "${last} - 1")
    foreach(j RANGE ${last})
      string(JSON type GET "${steps}" ${j} type)
      string(JSON preset GET "${steps}" ${j} name)
      message(STATUS "${type} ${preset}")
    endforeach()
    return()
  endif()
endforeach()
message(FATAL_ERROR "CMakePresets.json has no workflow preset ${WORKFLOW}")
CMAKE
  cmake -DWORKFLOW="$1" -P "$script" | sed 's/^-- //' || status=$?
  rm -f "$script"
  return "$status"
}

# Runs the steps of the workflow preset NAME, each announced, until one
# fails. Where one does, leaves what happened in `why` and returns 1. Leaves
# the numbers of the log's first and last lines of the output of the last
# step run in `first` and `last`; and where that was ctest's, and it was
# not killed, its command in `tested` (else empty) and its status in
# `test_status`.
run_workflow() {
  local name=$1 listed steps step type preset command status number=0
  tested=""
  listed=$(workflow_steps "$name" 2>&1) ||
    { printf '%s\n' "$listed" | tee -a "$log"; why="its steps could not be read from CMakePresets.json"; return 1; }
  mapfile -t steps <<<"$listed"
  for step in "${steps[@]}"; do
    read -r type preset <<<"$step"
    number=$((number + 1))
    case $type in
      configure) command=(cmake --preset "$preset") ;;
      build) command=(cmake --build --preset "$preset") ;;
      test) command=(ctest --preset "$preset") ;;
      package) command=(cpack --preset "$preset") ;;
      *) why="its workflow has a step of a type that run.sh does not know, $type"; return 1 ;;
    esac
    echo "== step $number of ${#steps[@]}: ${command[*]}" | tee -a "$log"
    first=$(($(wc -l <"$log") + 1)) status=0
    logged "${command[@]}" || status=$?
    last=$(wc -l <"$log")
    # A failing ctest is judged by its summary; a killed one has none.
    if [ "$status" -gt 128 ] || { [ "$status" -ne 0 ] && [ "$type" != test ]; }; then
      echo "== ${command[*]} $(ending "$status")" | tee -a "$log"
      why="its $type step, ${command[*]}, $(ending "$status")"
      return 1
    fi
    [ "$type" != test ] || tested="${command[*]}" test_status=$status
  done
}

# The log's lines FIRST to LAST, the output of a step that failed before
# ctest could sum up: the last ten, but ninja's lines of progress, after
# a line that says so.
end_of_output() {
  local lines
  lines=$(sed -n -E "$1,$2{/^\[[0-9]+\/[0-9]+\] /!p}" "$log" | tail -n 10)
  [ -z "$lines" ] || printf 'the end of its output:\n%s\n' "$lines"
}

# The closing lines of ctest's output, the log's lines FIRST to LAST: each
# failed test's failure lines (those that begin FILE:LINE:, ten at most a
# test), then ctest's summary, the lines from its last "N% tests passed"
# on. Prints nothing where there is no summary.
ctest_closing() {
  local output summary
  output=$(sed -n "$1,$2p" "$log")
  summary=$(grep -n -E "$summary_line" <<<"$output" | tail -n 1 | cut -d: -f1)
  [ -n "$summary" ] || return 0
  head -n "$((summary - 1))" <<<"$output" | awk -v file="$log" '
    function end_test() { if (more) printf "  ... and %d more, in %s\n", more, file; more = 0 }
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
      end_test(); lines = 0
      failed = ($0 ~ /\*\*\*/ && $0 !~ /\*\*\*(Skipped|Not Run \(Disabled\))/) ? $4 : ""
      next
    }
    failed != "" && /^([A-Za-z]:)?[^ \t:]+:[0-9]+: / {
      if (lines++ == 0) print failed " failed:"
      if (lines <= 10) print; else more++
    }
    END { end_test() }'
  tail -n +"$summary" <<<"$output"
}

# Runs SUITE. Leaves its verdict (passed, failed, or skipped where its
# packages cannot be had here) in `verdict`, and why in `why`, the seconds
# it took in `took`, its closing lines in `closing`, and the counts of
# ctest's summary in `counted` ("PASSED FAILED NOT_RUN"; empty without one).
run_suite() {
  local name=$1 started=$SECONDS wanted status=0 first last summary total failures skips not_run did_not_run
  log=build/logs/$1.log why="" counted="" closing=""
  packages_of "$name"
  mkdir -p build/logs
  printf '\n=== suite %s\n' "$name" | tee "$log"
  first=$(($(wc -l <"$log") + 1))
  install_packages "${wanted[@]}" > >(log_and_show) 2>&1 || status=$?
  wait $! || true   # until the terminal has all of it
  last=$(wc -l <"$log")
  if [ "$status" -eq 77 ]; then
    verdict=skipped why="this machine's Debian has no package $unavailable"
  elif [ "$status" -ne 0 ]; then
    verdict=failed why="installing its packages $(ending "$status")"
    closing=$(end_of_output "$first" "$last")
  elif ! run_workflow "$name"; then
    verdict=failed
    closing=$(end_of_output "$first" "$last")
  elif [ -z "$tested" ]; then
    verdict=failed why="its workflow has no test step"
  else
    closing=$(ctest_closing "$first" "$last")
    summary=$(grep -E "$summary_line" <<<"$closing" | tail -n 1 || true)
    if [ -z "$summary" ]; then
      verdict=failed why="$tested printed no summary of its tests, and $(ending "$test_status")"
      closing=$(end_of_output "$first" "$last")
    else
      read -r total failures <<<"$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+)$/\2 \1/' <<<"$summary")"
      did_not_run=$(sed -n '/^The following tests did not run:$/,/^$/p' <<<"$closing")
      not_run=$(grep -c -E ' \((Skipped|Disabled)\)$' <<<"$did_not_run" || true)
      skips=$(grep -c -E ' \(Skipped\)$' <<<"$did_not_run" || true)
      counted="$((total - failures - skips)) $failures $not_run"
      if [ "$failures" -ne 0 ]; then
        verdict=failed why="$failures of $total tests failed"
      elif [ "$test_status" -ne 0 ]; then
        verdict=failed why="$tested $(ending "$test_status")"
      else
        verdict=passed
      fi
    fi
  fi
  took=$((SECONDS - started))
}

case "${1:-}" in
  demo)
    # The library as it is installed: the release build, without tests.
    log=build/logs/demo.log
    mkdir -p build/logs
    : >"$log"
    status=0
    install_packages $demo_packages > >(log_and_show) 2>&1 || status=$?
    wait $! || true
    [ "$status" -eq 0 ] || exit "$status"
    run_workflow release || { echo "the demo's build failed: $why (see $log)" >&2; exit 1; }
    echo "== the demo: examples/demo.rexx, run by regina in examples/ with the library just built (REGINA_ADDON_DIR=build/release)"
    (cd examples && REGINA_ADDON_DIR=$PWD/../build/release regina ./demo.rexx)
    ;;
  packages)
    for row in "${suites[@]}"; do
      packages_of "${row%% *}"
      echo "${row%% *}: ${wanted[*]}"
    done
    echo "demo: $demo_packages"
    ;;
  test)
    shift
    chosen=("$@")
    if [ ${#chosen[@]} -eq 0 ]; then
      for row in "${suites[@]}"; do chosen+=("${row%% *}"); done
    fi
    for name in "${chosen[@]}"; do
      packages_of "$name" || { echo "no test suite '$name'; the suites are: $(printf '%s ' "${suites[@]%% *}")" >&2; exit 2; }
    done
    passed=0 failed=0 skipped=0 recap=""
    tests_passed=0 tests_failed=0 tests_not_run=0 uncounted=()
    for name in "${chosen[@]}"; do
      run_suite "$name"
      case $verdict in
        passed) passed=$((passed + 1)) ;;
        failed) failed=$((failed + 1)) ;;
        *) skipped=$((skipped + 1)) ;;
      esac
      if [ -n "$counted" ]; then
        read -r p f n <<<"$counted"
        tests_passed=$((tests_passed + p)) tests_failed=$((tests_failed + f)) tests_not_run=$((tests_not_run + n))
      elif [ "$verdict" = failed ]; then
        uncounted+=("$name")
      fi
      line="=== $name $verdict ($took s)"
      [ -z "$why" ] || line+=": $why"
      [ "$verdict" != failed ] || line+="; its output is in $log"
      echo "$line" >>"$log"
      recap+=$'\n'"$line"$'\n'
      [ -z "$closing" ] || recap+="$closing"$'\n'
    done
    last="suites: $passed passed, $failed failed, $skipped skipped; tests: $tests_passed passed, $tests_failed failed, $tests_not_run not run"
    if [ ${#uncounted[@]} -gt 0 ]; then
      last+=" (not counted: the tests of $(printf '%s, ' "${uncounted[@]}" | sed 's/, $//'))"
    fi
    printf '%s\n%s\n' "$recap" "$last"
    [ "$failed" -eq 0 ]
    ;;
  *)
    echo "usage: $0 demo | test [SUITE...] | packages   (suites: $(printf '%s ' "${suites[@]%% *}"))" >&2
    exit 2
    ;;
esac
