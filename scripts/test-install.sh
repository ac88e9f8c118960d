#!/usr/bin/env bash
# Installing ZEPOK: the Debian package and `cmake --install` both put the
# library into the interpreter's add-on folder, where a REXX program finds
# it by the name "ZEPOK" with no LD_LIBRARY_PATH set, and the documents
# where Debian keeps them. lintian, Debian's package checker, finds no
# error and no warning in any package that the build makes.
#
# The package is unpacked into a scratch root whose add-on folder is then
# mounted over the interpreter's, in a mount namespace of the test's own,
# so the machine's other users never see it. With CI=true (a machine of
# its own) or ZEPOK_SYSTEM_INSTALL=1 it is also installed with apt-get,
# run, the default suite run with it installed (whose tests must not
# depend on what is installed), and removed again.
#
# Then the package of every other Debian architecture that ZEPOK builds
# for (the deb-ARCH presets: i386, arm64, s390x), cross-built: each named
# as Debian names it, with that architecture's fields and dependencies,
# the same files, lintian clean, and loaded from the unpacked package by a
# REXX program run by Debian's Regina of that architecture (under
# qemu-user where this machine cannot run it itself).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/platforms.sh"

need_build_packages
need_packages dpkg-dev file util-linux lintian man-db

version=$(sed -n 's/^project(ZEPOK VERSION \([0-9.]*\).*/\1/p' "$ZEPOK_ROOT/CMakeLists.txt")
docs=/usr/share/doc/rexx-zepok
program=$ZEPOK_ROOT/packaging/check-installed.rexx
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zepok-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# Builds the release preset PRESET, warnings as errors, and its package;
# prints the package's path: make_package PRESET
make_package() {
  local tree=$ZEPOK_BUILD/$1
  # The release presets leave warnings as warnings for users' compilers;
  # here, as in every other build of the tests, they fail the build.
  build_tree "$1" -DZEPOK_WARNINGS_AS_ERRORS=ON >&2 || return
  rm -f "$tree"/rexx-zepok_*.deb
  (cd "$tree" && logged "$ZEPOK_LOGS/$1.package.log" cpack -G DEB) >&2 || return
  compgen -G "$tree/rexx-zepok_*.deb" || { echo "cpack made no package in $tree" >&2; return 1; }
}

# The files that every package holds, its add-on folder ADDON given:
# package_files ADDON
package_files() {
  local example
  {
    echo "$1/libZEPOK.so"
    echo /usr/share/man/man7/rexx-zepok.7.gz
    echo "$docs/README.md"
    echo "$docs/guide.md"
    echo "$docs/changelog.gz"
    echo "$docs/copyright"
    for example in "$ZEPOK_ROOT"/examples/*.rexx; do echo "$docs/examples/$(basename "$example")"; done
  } | sort
}

# What every package must be, whatever its architecture, unpacked into
# FOLDER: check_package DEB ARCH ADDON FOLDER INTERPRETER
# ADDON is the add-on folder of that architecture's Regina, INTERPRETER
# that Regina's program file, whose platform the library must share.
check_package() {
  local deb=$1 arch=$2 addon=$3 folder=$4 interpreter=$5 status notes name
  field() { dpkg-deb -f "$deb" "$1"; }
  say "checking $(basename "$deb"): its name, fields and files"
  same "package file name" "rexx-zepok_${version}_$arch.deb" "$(basename "$deb")"
  same Package rexx-zepok "$(field Package)"
  same Version "$version" "$(field Version)"
  same Architecture "$arch" "$(field Architecture)"
  check "Depends lacks libregina3: $(field Depends)" grep -Eq '(^|, )libregina3( |,|$)' <<<"$(field Depends)"
  check "Depends lacks libc6 with a version: $(field Depends)" grep -Eq '(^|, )libc6 \(>= [0-9.]+\)' <<<"$(field Depends)"
  for name in Maintainer Description Section Priority; do
    check "no $name field" test -n "$(field "$name")"
  done
  same "files in the package" "$(package_files "$addon")" \
    "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort)"
  same "mode of the library" "-rw-r--r--" "$(dpkg-deb -c "$deb" | awk '$6 ~ /libZEPOK\.so$/ { print $1 }')"

  dpkg-deb -x "$deb" "$folder"
  check "the packaged library is not stripped" grep -q 'stripped$' <<<"$(file -L "$folder$addon/libZEPOK.so")"
  same "platform of the packaged library" "$(elf_kind "$interpreter")" "$(elf_kind "$folder$addon/libZEPOK.so")"
  check "the manual page does not show the version $version" \
    grep -q "^\.TH .* \"rexx-zepok $version\"" <<<"$(zcat "$folder/usr/share/man/man7/rexx-zepok.7.gz")"

  # The notes that --pedantic adds are shown; an error or a warning fails.
  say "lintian --pedantic $(basename "$deb")"
  status=0
  notes=$(lintian --pedantic --info --fail-on error,warning "$deb" 2>&1) || status=$?
  notes=$(grep -v '^running with root privileges is not recommended!$' <<<"$notes" || true)
  echo "${notes:-(no tags)}"
  check "lintian finds errors or warnings in $(basename "$deb")" test "$status" -eq 0
}

# Runs the check program by the interpreter command REGINA... with FOLDER
# named by REGINA_ADDON_DIR and no LD_LIBRARY_PATH, and fails unless it
# passes having loaded the library in FOLDER, as the loader tells
# (LD_DEBUG=files): by_addon_dir FOLDER REGINA... Regina looks there first,
# then in its own add-on folder, where an installed rexx-zepok would
# answer instead.
by_addon_dir() {
  local folder=$1 account=$scratch/loader loaded
  shift
  rm -f "$account".*
  env -u LD_LIBRARY_PATH REGINA_ADDON_DIR="$folder" LD_DEBUG=files LD_DEBUG_OUTPUT="$account" \
    "$@" "$program" || return
  # The loader names each file that it has opened and maps.
  loaded=$(sed -n 's/^ *[0-9]*:[[:space:]]*file=\(.*\/libZEPOK\.so\) \[[0-9]*\]; *generating link map$/\1/p' \
    "$account".* | sort -u | paste -sd' ')
  [ "$loaded" = "$folder/libZEPOK.so" ] || { echo "it loaded ${loaded:-no libZEPOK.so}" >&2; return 1; }
}

# ---- This machine's package --------------------------------------------

say "building the package (release)"
deb=$(make_package release)
tree=$ZEPOK_BUILD/release
# Where Debian's Regina keeps its own add-on, libregutil.so.
addon=$(dirname "$(dpkg -L libregina3 | grep '/libregutil\.so$')")
check_package "$deb" "$(dpkg --print-architecture)" "$addon" "$scratch/deb" "$(command -v regina)"
check "apt-get cannot satisfy the package's dependencies" \
  as_root apt-get install -s -qq --no-install-recommends "$deb" >/dev/null

say "checking that cmake --install puts the same files in the same places"
DESTDIR=$scratch/source cmake --install "$tree" >/dev/null
same "files installed from source" "$(package_files "$addon")" \
  "$(cd "$scratch/source" && find . -type f | sed 's/^\.//' | sort)"

# The check program is run, with no LD_LIBRARY_PATH, with the folder of
# each install mounted over the interpreter's add-on folder, in a mount
# namespace of its own, which no other program sees; first with an empty
# folder, which must fail, or the rest proves nothing. Where no such
# namespace can hide the add-on folder (a chroot, a container without the
# right), each folder is named with REGINA_ADDON_DIR instead.
mkdir -p "$scratch/empty"
mounted_over_addon() {
  as_root unshare --mount --propagation private -- sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' \
    sh "$1" "$addon" env -u LD_LIBRARY_PATH "${@:2}"
}
if mounted_over_addon "$scratch/empty" test ! -e "$addon/libregutil.so" 2>/dev/null; then
  say "running a REXX program that loads ZEPOK by name from the add-on folder, no LD_LIBRARY_PATH"
  checks=$((checks + 1))
  if mounted_over_addon "$scratch/empty" regina "$program" >/dev/null 2>&1; then
    fail "ZEPOK was found with an empty add-on folder: the checks below would prove nothing"
  fi
  for folder in "$scratch/deb$addon" "$scratch/source$addon"; do
    check "the library in $folder is not found or not working" mounted_over_addon "$folder" regina "$program"
  done
else
  say "no mount namespace here that can hide the add-on folder: running a REXX program that loads ZEPOK" \
    "by name with REGINA_ADDON_DIR naming each install's, no LD_LIBRARY_PATH"
  for folder in "$scratch/deb$addon" "$scratch/source$addon"; do
    check "the library in $folder is not found or not working" by_addon_dir "$folder" regina
  done
fi

if [ "${CI:-}" = true ] || [ "${ZEPOK_SYSTEM_INSTALL:-}" = 1 ]; then
  if dpkg-query -W -f='${Status}' rexx-zepok 2>/dev/null | grep -q 'install ok installed'; then
    say "rexx-zepok is installed already: not installing it over the user's copy"
  else
    say "installing $(basename "$deb") on this machine"
    trap 'as_root dpkg -r rexx-zepok >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
    logged "$ZEPOK_LOGS/install-package.log" \
      as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb"
    check "the installed package is not found or not working" env -u LD_LIBRARY_PATH regina "$program"
    # As its header says to run it.
    check "the installed demo fails" sh -c 'cd "$1" && env -u LD_LIBRARY_PATH regina ./demo.rexx >/dev/null' \
      sh "$docs/examples"
    same "dpkg -s version" "$version" "$(dpkg-query -W -f='${Version}' rexx-zepok)"
    check "man does not find rexx-zepok" man -w rexx-zepok >/dev/null 2>&1
    say "running the default suite with the package installed"
    check "the default suite fails with the package installed" bash "$ZEPOK_ROOT/scripts/test-default.sh"

    as_root dpkg -r rexx-zepok >/dev/null
    trap 'rm -rf "$scratch"' EXIT
    check "dpkg -r left the library behind" test ! -e "$addon/libZEPOK.so"
  fi
fi

# ---- The packages of the other architectures ---------------------------

# The Regina of that architecture, unpacked, finds the library through
# REGINA_ADDON_DIR: its own add-on folder is not on this machine.
for arch in $(cd "$ZEPOK_ROOT" && cmake --list-presets=package | sed -n 's/^ *"deb-\([^"]*\)".*/\1/p'); do
  prepare_linux_target "$arch"
  say "building the $arch package (release-$arch)"
  deb=$(make_package "release-$arch")
  root=$ZEPOK_BUILD/target-$arch/root
  addon=$(dirname "$(cd "$root" && find . -name libregutil.so | sed 's/^\.//')")
  check_package "$deb" "$arch" "$addon" "$scratch/deb-$arch" "$root/usr/bin/regina"
  say "running a REXX program that loads ZEPOK from the $arch package, with Debian's $arch Regina $(runner "$arch")"
  check "$arch: the library in $scratch/deb-$arch$addon is not found or not working" \
    by_addon_dir "$scratch/deb-$arch$addon" "$ZEPOK_BUILD/target-$arch/regina"
done

checks_done
