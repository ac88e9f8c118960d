#!/usr/bin/env bash
# One command for everything a user or developer needs:
#   ./run.sh demo             install what is missing, build, run examples/demo.rexx
#   ./run.sh test             install what is missing, then build and test every suite
#   ./run.sh test SUITE...    the same for the named suites
#   ./run.sh packages         the Debian packages of each suite, a line each
# A suite is a workflow preset of CMakePresets.json: this installs the
# Debian packages that the suite needs and runs `cmake --workflow --preset
# SUITE`, whose own words are the report; its exit status is the verdict.
# Packages are installed with apt-get (as root, or through sudo), without
# recommended packages; a package of another architecture (NAME:ARCH) has
# that architecture enabled in dpkg first, which the line before says.
# Output goes to the terminal and to build/logs/SUITE.log.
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

# Installs the packages PACKAGE... that are not installed yet, reading
# apt's lists once a run. Where this machine's Debian has no such package,
# says so and returns 77; fails where apt or dpkg does. Run in this shell,
# not in a pipe's, so that it keeps `updated`.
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
    "${apt[@]}" update -qq || return
    updated=1
  fi
  [ ${#missing[@]} -gt 0 ] || return 0
  for word in "${missing[@]}"; do
    apt-cache show --no-all-versions "$word" >/dev/null 2>&1 ||
      { echo "this machine's Debian has no package $word"; return 77; }
  done
  echo "== installing ${missing[*]}"
  # A package that would have to go for these fails the install instead.
  "${apt[@]}" install -y -qq --no-install-recommends --no-remove "${missing[@]}"
}

# Runs SUITE; leaves its verdict (passed, failed, or skipped where its
# packages cannot be had here) and the seconds it took in `verdict` and
# `took`.
run_suite() {
  local name=$1 log=build/logs/$1.log started=$SECONDS wanted status=0
  packages_of "$name"
  mkdir -p build/logs
  printf '\n=== suite %s\n' "$name"
  install_packages "${wanted[@]}" > >(tee "$log") 2>&1 || status=$?
  wait $! || true   # until tee has written all of it
  if [ "$status" -eq 0 ]; then
    cmake --workflow --preset "$name" 2>&1 | tee -a "$log" || status=$?
  fi
  case $status in
    0) verdict=passed ;;
    77) verdict="skipped, its Debian packages not to be had here" ;;
    *) verdict=failed ;;
  esac
  took=$((SECONDS - started))
}

case "${1:-}" in
  demo)
    # The library as it is installed: the release build, without tests.
    install_packages $demo_packages
    cmake --workflow --preset release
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
    for name in "${chosen[@]}"; do
      run_suite "$name"
      case $verdict in
        passed) passed=$((passed + 1)) ;;
        failed) failed=$((failed + 1)) ;;
        *) skipped=$((skipped + 1)) ;;
      esac
      # ctest's own summary of the suite: the lines from its count on,
      # where its list of what did not run names every skipped test and
      # why; where there is none, the end of the suite's output.
      summary=$(sed -n '/^[0-9]*% tests passed, /,$p' "build/logs/$name.log")
      [ -n "$summary" ] || summary=$(tail -n 20 "build/logs/$name.log")
      recap+=$'\n'"=== $name $verdict ($took s)"$'\n'"$summary"$'\n'
    done
    printf '%s\nsuites: %d passed, %d failed, %d skipped\n' "$recap" "$passed" "$failed" "$skipped"
    [ "$failed" -eq 0 ]
    ;;
  *)
    echo "usage: $0 demo | test [SUITE...] | packages   (suites: $(printf '%s ' "${suites[@]%% *}"))" >&2
    exit 2
    ;;
esac
