#!/bin/sh
# The guide's one command that makes an installed libZEPOK.so known to an
# ooRexx installed elsewhere, a link in that ooRexx's lib/ folder, tried in
# a copy of this tree's ooRexx (never in a system folder):
#   oorexx_lib_folder.sh REXX LIBRARY SCRATCH
# REXX is ooRexx's rexx (PREFIX/bin/rexx), LIBRARY the libZEPOK.so to link,
# SCRATCH a folder for the copy. Without the link, a program that says
# ::requires 'ZEPOK' LIBRARY must fail, with no LD_LIBRARY_PATH; with it,
# run. Run it with an rxapi of its own (cmake/private-rxapi.sh).
set -u
rexx=$1 library=$2 scratch=$3
prefix=$(dirname "$(dirname "$rexx")")
rm -rf "$scratch" && mkdir -p "$scratch/bin" "$scratch/lib" || exit 1
cp -a "$prefix/bin/rexx" "$prefix/bin/rxapi" "$scratch/bin/" &&
  cp -a "$prefix/lib/"librexx* "$prefix/lib/rexx.img" "$scratch/lib/" ||
  { echo "FAIL: $prefix is not laid out as bin/rexx, bin/rxapi, lib/librexx*, lib/rexx.img"; exit 1; }
printf "say 'numadd(2, 3) gives' numadd(2, 3)\n::requires 'ZEPOK' LIBRARY\n" >"$scratch/program.rexx"

status=0
if env -u LD_LIBRARY_PATH "$scratch/bin/rexx" "$scratch/program.rexx" >"$scratch/before.out" 2>&1; then
  echo "FAIL: ooRexx found a libZEPOK.so without the link:"
  status=1
fi
cat "$scratch/before.out"
# The command, as the guide gives it.
ln -s "$library" "$scratch/lib/"
env -u LD_LIBRARY_PATH "$scratch/bin/rexx" "$scratch/program.rexx" >"$scratch/after.out" 2>&1
cat "$scratch/after.out"
if [ "$(cat "$scratch/after.out")" != "numadd(2, 3) gives 5" ]; then
  echo "FAIL: with the link in $scratch/lib, the program did not run"
  status=1
fi
rm -rf "$scratch"
exit "$status"
