# Shared helpers for the build and test scripts. Source, do not run.

# The project's top folder, and the folder of all build trees: the tree of
# preset NAME in CMakePresets.json is build/NAME. Logs of the quiet steps
# below go to build/logs.
ZEPOK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZEPOK_BUILD=$ZEPOK_ROOT/build
ZEPOK_LOGS=$ZEPOK_BUILD/logs
# Parallel jobs for builds and tests (cmake --build and ctest read these).
ZEPOK_JOBS=${ZEPOK_JOBS:-$(nproc 2>/dev/null || echo 2)}
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$ZEPOK_JOBS}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$ZEPOK_JOBS}

# One line before each step of a suite; the step is named again if the
# suite stops in it.
zepok_step=""
say() {
  zepok_step=$*
  printf '== %s\n' "$*"
}

# A suite that stops because a command failed (set -e) says so in one line:
# the command, its status, where it was run, and the step. Only the suite's
# own shell speaks: a subshell's failure is told by the command that ran
# it. Exit status 77 is kept for a suite that skips (skip_suite).
set -o errtrace
stopped() {
  local status=$1 command=$2 line=$3 file=$4 functions
  [ "$BASHPID" = "$$" ] || return 0
  # A function that returned a failure: the line that called it says more.
  if [[ $command == return* ]] && [ -f "$file" ]; then
    command=$(sed -n "${line}s/^[[:space:]]*//p" "$file")
  fi
  functions=" ${FUNCNAME[*]:1}"
  functions=${functions% main}
  functions=${functions# }
  echo "stopped: '$command' failed with status $status$([ "$status" -ne 127 ] || echo ' (command not found)')" \
    "at $file line $line${functions:+, in ${functions// / < }}${zepok_step:+, during the step \"$zepok_step\"}" >&2
  [ "$status" -ne 77 ] || exit 1
  exit "$status"
}
trap 'stopped $? "$BASH_COMMAND" "$LINENO" "${BASH_SOURCE[0]:-$0}"' ERR

# Ends a suite whose tests cannot run here: one line with the reason, and
# the status that run.sh counts as skipped, neither passed nor failed.
skip_suite() {
  echo "skipped: $*"
  exit 77
}

# Runs a command with all its output in a log file: logged LOG COMMAND...
# When the command fails, the end of the log is shown (without Ninja's
# progress lines) and the command's status returned.
logged() {
  local log=$1 status=0
  shift
  mkdir -p "$(dirname "$log")"
  "$@" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    grep -Ev '^\[[0-9]+/[0-9]+\] ' "$log" | tail -n 60 >&2
    echo "failed ($status): $* (the whole output is in $log)" >&2
  fi
  return "$status"
}

# Runs a command as root: directly when we are root, else through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages that are not installed yet, with one line
# of output; apt's own is kept in build/logs/apt.log. Waits for the
# package database when another apt or dpkg holds it.
need_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing ${missing[*]}"
  logged "$ZEPOK_LOGS/apt.log" apt_install "${missing[@]}"
}
apt_install() {
  local apt=(as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
  if [ -z "${ZEPOK_APT_UPDATED:-}" ]; then
    "${apt[@]}" update
    ZEPOK_APT_UPDATED=1
  fi
  # A package that would have to go for these fails the install instead.
  "${apt[@]}" install -y --no-install-recommends --no-remove "$@"
}

# What the default build and its tests need: compiler, CMake, Ninja, the
# interpreter and its SAA header and library, GoogleTest; dpkg-dev for
# regina-config, which asks dpkg-architecture for the library folder; and
# what the tests of the guide and the examples compare with (groff for the
# man page, python3, xxd).
need_build_packages() {
  need_packages g++ cmake ninja-build regina-rexx libregina3-dev libgtest-dev binutils dpkg-dev \
    groff-base python3 xxd
}

# Configures and builds the tree of a preset, quietly:
# build_tree NAME [CACHE OPTIONS...]. The options are added to the
# preset's (the install suite makes warnings errors in the release
# presets). Warnings of a build that does not make them errors are shown.
build_tree() {
  local name=$1
  shift
  (cd "$ZEPOK_ROOT" &&
    logged "$ZEPOK_LOGS/$name.configure.log" cmake --preset "$name" "$@" &&
    logged "$ZEPOK_LOGS/$name.build.log" cmake --build --preset "$name") || return
  grep -A5 '^CMake Warning' "$ZEPOK_LOGS/$name.configure.log" >&2 || true
  grep -E -A3 '(^|: )warning:' "$ZEPOK_LOGS/$name.build.log" >&2 || true
}

# The interpreter rows of the tree NAME in the state STATE ("tested" or
# "skipped"), as configuring the tree found them, one "ROW ABOUT" or
# "ROW REASON" line each: interpreter_rows NAME STATE. Configuring writes
# them to build/NAME/interpreter-rows.txt (cmake/ZepokRexxTests.cmake).
interpreter_rows() {
  sed -n "s/^$2 //p" "$ZEPOK_BUILD/$1/interpreter-rows.txt" 2>/dev/null || true
}

# Runs the tests of a preset, quietly: run_tests NAME [CTEST OPTIONS...].
# The tests of each interpreter row that the tree runs are a ctest run of
# their own, chosen by the row's label, and the tests of no row another;
# each prints its counts, and each row that could not run here says why.
# It fails when no test ran at all, or, without options, when a row that
# the tree runs had none.
run_tests() {
  local name=$1 status=0 rows=() row reason others=() tests=0 total=0
  shift
  mapfile -t rows < <(interpreter_rows "$name" tested | cut -d' ' -f1)
  if [ ${#rows[@]} -gt 0 ]; then
    others=(-LE "^($(printf '%s\n' "${rows[@]//./\\.}" | paste -sd'|'))\$")
  fi
  ctest_part "$name" "" "tests of no row" "$@" "${others[@]}" || status=1
  total=$tests
  for row in "${rows[@]}"; do
    ctest_part "$name" ".$row" "row $row" "$@" -L "^${row//./\\.}\$" || status=1
    total=$((total + tests))
    if [ "$tests" -eq 0 ] && [ $# -eq 0 ]; then
      echo "  row $row: no test, though configuring found the row" >&2
      status=1
    fi
  done
  while read -r row reason; do
    echo "  row $row: skipped, $reason"
  done < <(interpreter_rows "$name" skipped)
  if [ "$total" -eq 0 ]; then
    echo "  no test ran in $name" >&2
    status=1
  fi
  return "$status"
}

# One ctest run of the tree NAME: ctest_part NAME PART WHAT [CTEST OPTIONS...]
# Its output goes to build/logs/NAMEPART.test.log, its results to
# build/logs/NAMEPART.junit.xml (JUnit, as ctest writes them). Prints
# "WHAT: N passed, N failed" and what was disabled or not run, from those
# results, or nothing when the options chose no test; leaves the number of
# tests chosen in the caller's variable "tests". When it fails, ctest's
# output without the lines of the tests that passed.
ctest_part() {
  local name=$1 what=$3 log=$ZEPOK_LOGS/$1$2.test.log junit=$ZEPOK_LOGS/$1$2.junit.xml status=0
  local failures=0 disabled=0 skipped=0 key value
  shift 3
  tests=0
  mkdir -p "$ZEPOK_LOGS"
  rm -f "$junit"
  (cd "$ZEPOK_ROOT" && ctest --preset "$name" --no-tests=ignore --output-junit "$junit" "$@") >"$log" 2>&1 ||
    status=$?
  # The counts are attributes of the results' first element, one a line.
  while IFS='=' read -r key value; do
    printf -v "$key" %s "$value"
  done < <(sed -n '1,/>/s/^[[:space:]]*\(tests\|failures\|disabled\|skipped\)="\([0-9]*\)"$/\1=\2/p' \
    "$junit" 2>/dev/null)
  if [ "$tests" -gt 0 ]; then
    echo "  $what: $((tests - failures - disabled - skipped)) passed, $failures failed$(
      [ "$disabled" -eq 0 ] || echo ", $disabled disabled")$([ "$skipped" -eq 0 ] || echo ", $skipped not run")"
  fi
  if [ "$status" -ne 0 ]; then
    grep -Ev '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$' "$log" >&2
    echo "(ctest's whole output is in $log)" >&2
    return 1
  fi
}

# Checks of a suite that does not run through ctest, each counted:
#   same WHAT EXPECTED ACTUAL    the two texts are equal
#   check WHAT COMMAND...        the command succeeds
# A failed check is reported at once; checks_done prints how many of the
# checks since the last checks_done passed, fails if any did not, and
# starts the count again.
checks=0
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
same() {
  checks=$((checks + 1))
  [ "$2" == "$3" ] || fail "$1"$'\n'"expected:"$'\n'"$2"$'\n'"found:"$'\n'"$3"
}
check() {
  local what=$1
  shift
  checks=$((checks + 1))
  "$@" || fail "$what"
}
checks_done() {
  local failed=$failures
  echo "checks: $((checks - failures)) passed, $failures failed"
  checks=0
  failures=0
  [ "$failed" -eq 0 ]
}
