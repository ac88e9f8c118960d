#!/usr/bin/env bash
# The whole suite, unit tests and REXX programs, on a 32-bit build run by a
# 32-bit Regina: the setting in which ULONG, the lengths and the pointers of
# the interpreter's interface are 32 bits wide.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  say "enabling the i386 architecture"
  as_root dpkg --add-architecture i386
  unset ZEPOK_APT_UPDATED
  as_root apt-get update -qq
  ZEPOK_APT_UPDATED=1
fi
need_build_packages
need_packages gcc-multilib g++-multilib libc6:i386 libgtest-dev:i386 file

regina32=$ZEPOK_BUILD/regina-i386
say "unpacking the 32-bit Regina into $regina32"
bash "$ZEPOK_ROOT/packaging/fetch-regina-i386.sh" "$regina32"
file -L "$regina32/root/usr/bin/regina" | grep -q 'ELF 32-bit' || { echo "not a 32-bit interpreter" >&2; exit 1; }

tree=$ZEPOK_BUILD/m32
say "building (m32)"
cmake --preset m32 -S "$ZEPOK_ROOT" -B "$tree" -DZEPOK_WARNINGS_AS_ERRORS=ON \
  -DREXXSAA_INCLUDE_DIR="$regina32/root/usr/include" \
  -DREGINA_LIBRARY="$regina32/root/usr/lib/i386-linux-gnu/libregina.so" \
  -DREGINA_EXECUTABLE="$regina32/regina" >/dev/null
cmake --build "$tree" -j "$ZEPOK_JOBS"
for binary in "$tree/libZEPOK.so" "$tree/tests/zepok_unit_tests"; do
  file -L "$binary" | grep -q 'ELF 32-bit' || { echo "$binary is not 32-bit" >&2; exit 1; }
done

say "testing (m32, 32-bit Regina)"
ctest --test-dir "$tree" --output-on-failure --no-tests=error -j "$ZEPOK_JOBS"
