#!/usr/bin/env bash
# Where Regina looks for a program named without a folder, as the guide
# and the README say: in the current folder for an ordinary user, not for
# root, who must give the path.
#
#   bare_program_name.sh as_root|as_ordinary_user INTERPRETER...
#
# runs `INTERPRETER demo.rexx` in a new folder that holds demo.rexx, with
# no REGINA_MACROS (whose folders Regina searches first): as root it must
# end with Regina's "Program was not found", as an ordinary user print
# what demo.rexx says. Run as root, the ordinary user is nobody, through
# setpriv. Exits 0 when Regina does so, and 1 when not, with a line that
# begins "wrong:". Whether it can be the user it needs here is decided
# when the tests are configured (tests/rexx/CMakeLists.txt); where it
# cannot be that user after all, it says so and exits 2.
set -uo pipefail
how=$1
shift

cannot() {
  echo "cannot run: $*"
  exit 2
}
as_user=()
if [ "$how" = as_root ]; then
  [ "$(id -u)" -eq 0 ] || cannot "not run as root, whose search leaves the current folder out"
elif [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  "${as_user[@]}" true 2>/dev/null || cannot "setpriv cannot switch to the user nobody here"
fi

folder=$(mktemp -d) || exit 2
trap 'rm -rf "$folder"' EXIT
chmod 755 "$folder"
echo "say 'ran from the current folder'" >"$folder/demo.rexx"
chmod 644 "$folder/demo.rexx"
cd "$folder" || exit 2
if [ ${#as_user[@]} -gt 0 ]; then
  "${as_user[@]}" test -r demo.rexx || cannot "the user nobody cannot read $folder/demo.rexx"
  "${as_user[@]}" "$@" -v >/dev/null 2>&1 || cannot "the user nobody cannot run $*"
fi

output=$("${as_user[@]}" env -u REGINA_MACROS "$@" demo.rexx 2>&1)
status=$?
echo "$how, in $folder: status $status"
echo "$output"
if [ "$how" = as_root ]; then
  [ "$status" -ne 0 ] && [[ "$output" == *"Program was not found"* ]] && [[ "$output" != *ran* ]] && exit 0
  echo "wrong: for root, $* did not refuse demo.rexx, named without its folder, with \"Program was not found\""
else
  [ "$status" -eq 0 ] && [ "$output" = "ran from the current folder" ] && exit 0
  echo "wrong: for an ordinary user, $* did not run demo.rexx from the current folder"
fi
exit 1
