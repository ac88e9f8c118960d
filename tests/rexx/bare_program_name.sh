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
# setpriv. Exits 0 when Regina does so, 1 when not, and 77 (a skip) with
# the reason where the test cannot be the user it needs.
set -uo pipefail
how=$1
shift

as_user=()
if [ "$how" = as_root ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: not run as root, whose search leaves the current folder out"
    exit 77
  fi
elif [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  if ! "${as_user[@]}" true 2>/dev/null; then
    echo "skipped: setpriv cannot switch to the user nobody here"
    exit 77
  fi
fi

folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
chmod 755 "$folder"
echo "say 'ran from the current folder'" >"$folder/demo.rexx"
chmod 644 "$folder/demo.rexx"
cd "$folder" || exit 1
if [ ${#as_user[@]} -gt 0 ] && ! "${as_user[@]}" test -r demo.rexx; then
  echo "skipped: the user nobody cannot read $folder/demo.rexx"
  exit 77
fi
if [ ${#as_user[@]} -gt 0 ] && ! "${as_user[@]}" "$@" -v >/dev/null 2>&1; then
  echo "skipped: the user nobody cannot run $*"
  exit 77
fi

output=$("${as_user[@]}" env -u REGINA_MACROS "$@" demo.rexx 2>&1)
status=$?
echo "$how, in $folder: status $status"
echo "$output"
if [ "$how" = as_root ]; then
  [ "$status" -ne 0 ] && [[ "$output" == *"Program was not found"* ]] && [[ "$output" != *ran* ]]
else
  [ "$status" -eq 0 ] && [ "$output" = "ran from the current folder" ]
fi
