#!/usr/bin/env bash
# The Windows DLL, cross-built with mingw-w64 (i686): its export table must
# carry exactly the names and ordinals of exports/ZEPOK.def, each bound to a
# stdcall entry point, and it may import only from the system and from the
# interpreter's regina.dll.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

need_packages cmake ninja-build libregina3-dev g++-mingw-w64-i686 binutils-mingw-w64-i686
tree=$ZEPOK_BUILD/mingw
say "building (mingw, i686)"
cmake --preset mingw -S "$ZEPOK_ROOT" -B "$tree" -DZEPOK_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$tree" -j "$ZEPOK_JOBS"
dll=$tree/ZEPOK.dll
headers=$(i686-w64-mingw32-objdump -p "$dll")

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
same() {  # same WHAT EXPECTED ACTUAL
  [ "$2" == "$3" ] || fail "$1"$'\n'"expected:"$'\n'"$2"$'\n'"found:"$'\n'"$3"
}

say "checking the export table of $dll"
# "name ordinal" rows, sorted by ordinal: from the .def, and from the DLL,
# where the name table gives each name's index into the address table.
expected=$(awk '/^[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]+@[0-9]+[ \t]*$/ { sub("@", "", $2); print $1, $2 }' \
  "$ZEPOK_ROOT/exports/ZEPOK.def" | sort -k2,2n)
base=$(awk '/^Ordinal Base/ { print $3 }' <<<"$headers")
exported=$(awk -v base="$base" '
  /^\[Ordinal\/Name Pointer\] Table/ { table = 1; next }
  table && /^[ \t]*$/ { table = 0 }
  table { gsub(/[][]/, " "); print $2, $1 + base }' <<<"$headers" | sort -u | sort -k2,2n)
same "exported names and ordinals" "$expected" "$exported"
same "module name" "ZEPOK.dll" "$(awk '/^Name[ \t]/ { print $3 }' <<<"$headers")"
same "number of address table entries" "00000010" \
  "$(awk '/Export Address Table[ \t]+[0-9a-f]+$/ && !done { print $4; done = 1 }' <<<"$headers")"

say "checking the calling convention"
# A stdcall function of five arguments is decorated @20; a build without
# APIENTRY would leave the plain cdecl name alone.
symbols=$(i686-w64-mingw32-nm --defined-only "$dll")
while read -r name _; do
  grep -q " _${name}@20\$" <<<"$symbols" || fail "$name is not a stdcall function of 20 argument bytes"
done <<<"$expected"

say "checking the imports"
imports=$(awk '/^[^ \t]/ { dll = "" }
  /DLL Name:/ { dll = $3; next }
  dll && /^[ \t]+[0-9a-f]+[ \t]+[0-9]+[ \t]+[A-Za-z_]/ { print dll, $3 }' <<<"$headers")
same "DLLs imported" $'KERNEL32.dll\nmsvcrt.dll\nregina.dll' "$(cut -d' ' -f1 <<<"$imports" | sort -u)"
same "calls imported from regina.dll" \
  $'RexxAllocateMemory\nRexxDeregisterFunction\nRexxRegisterFunctionDll' \
  "$(awk '$1 == "regina.dll" { print $2 }' <<<"$imports" | sort)"

[ "$failures" -eq 0 ] || { echo "$failures check(s) of the Windows DLL failed" >&2; exit 1; }
say "ZEPOK.dll exports the sixteen functions at their ordinals"
