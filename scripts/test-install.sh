#!/usr/bin/env bash
# Installing ZEPOK: the Debian package and `cmake --install` both put the
# library into the interpreter's add-on folder, where a REXX program finds
# it by the name "ZEPOK" with no LD_LIBRARY_PATH set.
#
# The package is unpacked into a scratch root whose add-on folder is then
# mounted over the interpreter's, in a mount namespace of the test's own,
# so the machine's other users never see it. With CI=true (a machine of
# its own) or ZEPOK_SYSTEM_INSTALL=1 it is also installed with apt-get,
# run and removed again.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

need_build_packages
need_packages dpkg-dev file util-linux

tree=$ZEPOK_BUILD/release
say "building the package (release)"
cmake --preset release -S "$ZEPOK_ROOT" -B "$tree" -DZEPOK_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$tree" -j "$ZEPOK_JOBS"
rm -f "$tree"/rexx-zepok_*.deb
(cd "$tree" && cpack -G DEB >/dev/null)
deb=$(echo "$tree"/rexx-zepok_*.deb)
[ -f "$deb" ] || { echo "cpack made no package" >&2; exit 1; }
say "made $(basename "$deb")"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
same() {  # same WHAT EXPECTED ACTUAL
  [ "$2" == "$3" ] || fail "$1"$'\n'"expected:"$'\n'"$2"$'\n'"found:"$'\n'"$3"
}

# Where Debian's Regina keeps its own add-on, libregutil.so.
addon=$(dirname "$(dpkg -L libregina3 | grep '/libregutil\.so$')")
version=$(sed -n 's/^project(ZEPOK VERSION \([0-9.]*\).*/\1/p' "$ZEPOK_ROOT/CMakeLists.txt")

say "checking the package's control fields"
field() { dpkg-deb -f "$deb" "$1"; }
same Package rexx-zepok "$(field Package)"
same Version "$version" "$(field Version)"
same Architecture "$(dpkg --print-architecture)" "$(field Architecture)"
grep -Eq '(^|, )libregina3( |,|$)' <<<"$(field Depends)" || fail "Depends lacks libregina3: $(field Depends)"
grep -Eq '(^|, )libc6( |,|$)' <<<"$(field Depends)" || fail "Depends lacks libc6: $(field Depends)"
for name in Maintainer Description Section Priority; do
  [ -n "$(field "$name")" ] || fail "no $name field"
done

say "checking the package's files"
expected=$addon/libZEPOK.so
for document in README.md examples/demo.rexx; do
  [ -f "$ZEPOK_ROOT/$document" ] && expected+=$'\n'"/usr/share/doc/rexx-zepok/$document"
done
expected=$(sort <<<"$expected")
same "files in the package" "$expected" \
  "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort)"
same "mode of the library" "-rw-r--r--" \
  "$(dpkg-deb -c "$deb" | awk '$6 ~ /libZEPOK\.so$/ { print $1 }')"
as_root apt-get install -s -qq --no-install-recommends "$deb" >/dev/null ||
  fail "apt-get cannot satisfy the package's dependencies"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/zepok-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/deb"
say "checking that cmake --install puts the same files in the same places"
DESTDIR=$scratch/source cmake --install "$tree" >/dev/null
same "files installed from source" "$expected" \
  "$(cd "$scratch/source" && find . -type f | sed 's/^\.//' | sort)"
file -L "$scratch/deb$addon/libZEPOK.so" | grep -q 'stripped$' || fail "the packaged library is not stripped"

# Runs the check program with FOLDER as the interpreter's add-on folder and
# no LD_LIBRARY_PATH: run_with_addon_folder FOLDER. FOLDER is mounted over
# the real add-on folder in a mount namespace of its own, which no other
# program sees. Where no such namespace can be made (a chroot, a container
# without the right), the folder is named with REGINA_ADDON_DIR instead.
if as_root unshare --mount --propagation private -- true 2>/dev/null; then
  run_with_addon_folder() {
    as_root unshare --mount --propagation private -- sh -c \
      'mount --bind "$1" "$2" && exec env -u LD_LIBRARY_PATH regina "$3"' \
      sh "$1" "$addon" "$ZEPOK_ROOT/packaging/check-installed.rexx"
  }
else
  say "no private mount namespace here: naming the add-on folder with REGINA_ADDON_DIR"
  run_with_addon_folder() {
    env -u LD_LIBRARY_PATH REGINA_ADDON_DIR="$1" regina "$ZEPOK_ROOT/packaging/check-installed.rexx"
  }
fi

say "running a REXX program that loads ZEPOK by name, no LD_LIBRARY_PATH"
mkdir "$scratch/empty"
if run_with_addon_folder "$scratch/empty" >/dev/null 2>&1; then
  fail "ZEPOK was found with an empty add-on folder: the checks below would prove nothing"
fi
run_with_addon_folder "$scratch/deb$addon" || fail "the packaged library is not found or not working"
run_with_addon_folder "$scratch/source$addon" || fail "the library from cmake --install is not found or not working"

if [ "${CI:-}" = true ] || [ "${ZEPOK_SYSTEM_INSTALL:-}" = 1 ]; then
  if dpkg-query -W -f='${Status}' rexx-zepok 2>/dev/null | grep -q 'install ok installed'; then
    say "rexx-zepok is installed already: not installing it over the user's copy"
  else
    say "installing $(basename "$deb") on this machine"
    trap 'as_root dpkg -r rexx-zepok >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
    env -u LD_LIBRARY_PATH regina "$ZEPOK_ROOT/packaging/check-installed.rexx" ||
      fail "the installed package is not found or not working"
    if [ -f /usr/share/doc/rexx-zepok/examples/demo.rexx ]; then
      env -u LD_LIBRARY_PATH regina /usr/share/doc/rexx-zepok/examples/demo.rexx >/dev/null ||
        fail "the installed demo fails"
    fi
    as_root dpkg -r rexx-zepok >/dev/null
    trap 'rm -rf "$scratch"' EXIT
    [ ! -e "$addon/libZEPOK.so" ] || fail "dpkg -r left the library behind"
  fi
fi

[ "$failures" -eq 0 ] || { echo "$failures install check(s) failed" >&2; exit 1; }
say "the package installs where the interpreter finds it"
