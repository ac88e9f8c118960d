#!/bin/sh
# Debian's package commands as run.sh calls them, for its tests: linked as
# dpkg, dpkg-query, apt-get, apt-cache and sudo into a folder at the head
# of the PATH. Every package is installed but those whose names begin with
# missing- (apt has them: installing prints what apt and dpkg print) and
# nowhere- (apt has none). Each line that apt-get prints is also written
# to the file STANDIN_RECORD, after "apt " where apt prints it and after
# "dpkg " where dpkg (or a script that it runs) does. apt-get -qq prints
# none of apt's, as apt does (they are written there all the same: they
# are what it leaves unsaid).
say() {
  printf '%s %s\n' "$1" "$2" >>"$STANDIN_RECORD"
  [ "$1" = dpkg ] || [ -z "$quiet" ] || return 0
  printf '%s\n' "$2"
}

case ${0##*/} in
  sudo) exec "$@" ;;
  dpkg-query)   # -W -f='${Status}' NAME
    case $3 in
      missing-* | nowhere-*) echo "dpkg-query: no packages found matching $3" >&2; exit 1 ;;
      *) printf 'install ok installed' ;;
    esac ;;
  dpkg)
    case $1 in
      --print-architecture) echo amd64 ;;
      --print-foreign-architectures) ;;
      *) echo "dpkg stand-in: $* is not done here" >&2; exit 2 ;;
    esac ;;
  apt-cache)    # show --no-all-versions NAME
    case $3 in
      nowhere-*) echo "E: No packages found" >&2; exit 100 ;;
      *) echo "Package: $3" ;;
    esac ;;
  apt-get)
    quiet=""
    case " $* " in *" -qq "*) quiet=1 ;; esac
    while [ $# -gt 0 ] && [ "$1" != update ] && [ "$1" != install ]; do shift; done
    case ${1:-} in
      update)
        say apt "Get:1 http://deb.debian.org/debian bookworm InRelease [151 kB]"
        say apt "Fetched 151 kB in 0s (1510 kB/s)"
        say apt "Reading package lists..." ;;
      install)
        shift
        number=0
        for package in "$@"; do
          case $package in -*) continue ;; esac
          number=$((number + 1))
          say apt "Get:$number http://deb.debian.org/debian bookworm/main amd64 $package amd64 1.0-1 [12.3 kB]"
        done
        say dpkg "debconf: delaying package configuration, since apt-utils is not installed"
        say apt "Fetched $((number * 12)).3 kB in 0s (1234 kB/s)"
        for package in "$@"; do
          case $package in -*) continue ;; esac
          say dpkg "Selecting previously unselected package $package."
          say dpkg "(Reading database ... 12345 files and directories currently installed.)"
          say dpkg "Preparing to unpack .../${package}_1.0-1_amd64.deb ..."
          say dpkg "Unpacking $package (1.0-1) ..."
        done
        for package in "$@"; do
          case $package in -*) continue ;; esac
          say dpkg "Setting up $package (1.0-1) ..."
          say dpkg "update-alternatives: using /usr/bin/$package to provide /usr/bin/standin (standin) in auto mode"
        done
        say dpkg "Processing triggers for man-db (2.11.2-2) ..." ;;
      *) echo "apt-get stand-in: no command" >&2; exit 2 ;;
    esac ;;
  *) echo "debian.sh: no stand-in for ${0##*/}" >&2; exit 2 ;;
esac
