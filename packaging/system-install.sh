#!/bin/sh
# The install suite's tests of the package installed on this machine
# (packaging/CMakeLists.txt). They change the machine for every user of
# it, so each runs only with CI=true (a machine of its own) or
# ZEPOK_SYSTEM_INSTALL=1, as set when it runs; otherwise it says so and
# ends with 77, skipped:
#   system-install.sh MARK install PACKAGE   apt-get installs PACKAGE
#   system-install.sh MARK run COMMAND...    runs COMMAND with it installed
#   system-install.sh MARK remove LIBRARY    removes it; LIBRARY must be gone
# MARK is a file that exists while the package that the tests installed
# may be on the machine: a copy that was installed before is never
# installed over, used or removed.
set -eu
mark=$1 action=$2
shift 2

skip() {
  echo "skipped: $*"
  exit 77
}
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo -n "$@"; fi
}

[ "${CI:-}" = true ] || [ "${ZEPOK_SYSTEM_INSTALL:-}" = 1 ] ||
  skip "installs rexx-zepok on this machine: only with CI=true or ZEPOK_SYSTEM_INSTALL=1"
case $action in
  install)
    rm -f "$mark"
    if dpkg-query -W -f='${Status}' rexx-zepok 2>/dev/null | grep -q 'install ok installed'; then
      skip "rexx-zepok is installed on this machine already: not installing over it"
    fi
    : >"$mark"
    as_root env DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "$1"
    ;;
  run)
    [ -e "$mark" ] || skip "the tests did not install rexx-zepok (see installed.package)"
    exec "$@"
    ;;
  remove)
    [ -e "$mark" ] || skip "the tests did not install rexx-zepok (see installed.package)"
    as_root env DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout=600 remove -y rexx-zepok
    rm -f "$mark"
    if [ -e "$1" ]; then
      echo "apt-get remove left $1 behind" >&2
      exit 1
    fi
    ;;
  *)
    echo "usage: $0 MARK install PACKAGE | run COMMAND... | remove LIBRARY" >&2
    exit 2
    ;;
esac
