# Helpers of the suites that build for another platform than this
# machine's: Linux of another Debian architecture (i386, arm64, s390x) and
# Windows (Win32, Win64). Source after lib.sh, do not run.

# Lets dpkg and apt handle packages of a Debian architecture other than
# this machine's, saying so first, since that changes the machine.
enable_architecture() {
  local arch=$1
  [ "$arch" != "$(dpkg --print-architecture)" ] || return 0
  dpkg --print-foreign-architectures | grep -qx "$arch" && return 0
  say "changing this machine: enabling the $arch architecture in dpkg (dpkg --add-architecture $arch)"
  as_root dpkg --add-architecture "$arch"
  unset ZEPOK_APT_UPDATED
}

# Everything that building and running ZEPOK for Linux of the Debian
# architecture ARCH needs, in build/target-ARCH (the folder its presets
# read): prepare_linux_target ARCH [tests]
#   Debian's cross compiler for ARCH, Debian's Regina for ARCH unpacked
#   (packaging/fetch-target.sh), and what runs ARCH's programs here: the
#   machine itself with ARCH's C and C++ libraries (i386 on amd64), or
#   qemu-user. With "tests", also GoogleTest built for ARCH from the
#   sources that libgtest-dev ships. Suites that run at once wait for each
#   other here.
prepare_linux_target() {
  local arch=$1 tests=${2:-} folder=$ZEPOK_BUILD/target-$1 triplet multiarch lock
  # dpkg-architecture, which names the target, comes with them (and warns
  # that this machine's compiler is not the target's).
  need_build_packages
  triplet=$(dpkg-architecture -a "$arch" -qDEB_HOST_GNU_TYPE 2>/dev/null)
  multiarch=$(dpkg-architecture -a "$arch" -qDEB_HOST_MULTIARCH 2>/dev/null)
  mkdir -p "$folder"
  exec {lock}>"$folder.lock"
  flock "$lock"
  enable_architecture "$arch"
  need_packages "g++-$triplet" file
  say "unpacking Debian's $arch Regina into $folder"
  logged "$ZEPOK_LOGS/target-$arch.log" bash "$ZEPOK_ROOT/packaging/fetch-target.sh" "$arch" "$folder"
  if grep -q '^exec qemu-' "$folder/run"; then
    need_packages qemu-user
  else
    need_packages "libc6:$arch" "libstdc++6:$arch"
  fi
  if [ "$tests" = tests ]; then
    build_googletest "$arch" "$folder" "usr/lib/$multiarch" toolchain-linux-cross.cmake \
      -DZEPOK_DEBIAN_ARCH="$arch" -DZEPOK_TARGET_DIR="$folder"
  fi
  flock -u "$lock"
}

# The ELF class, byte order and machine of a file, one line:
# elf_kind FILE. Two files of one platform give the same line.
elf_kind() {
  LC_ALL=C readelf -h "$1" | awk -F: '/^ *(Class|Data|Machine):/ { sub(/^ +/, "", $2); printf "%s; ", $2 }'
}

# Fails unless every ELF file under the build tree FOLDER, programs and
# libraries, is of the platform of the file MODEL: same_platform FOLDER MODEL
same_platform() {
  local folder=$1 expected file others=""
  expected=$(elf_kind "$2")
  while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file")" = $'\x7fELF' ] || continue
    [ "$(elf_kind "$file")" = "$expected" ] || others+="$file: $(elf_kind "$file")"$'\n'
  done < <(find "$folder" -name CMakeFiles -prune -o -type f \( -perm -u+x -o -name '*.so*' \) -print0)
  [ -z "$others" ] || { printf 'not %s\n%s' "$expected" "$others" >&2; return 1; }
}

# How build/target-ARCH/run runs ARCH's programs, for messages: runner ARCH
runner() {
  local qemu
  qemu=$(sed -n 's/^exec \(qemu-[^ ]*\).*/\1/p' "$ZEPOK_BUILD/target-$1/run")
  if [ -n "$qemu" ]; then echo "under $qemu"; else echo "directly"; fi
}

# The suite of a Linux architecture: its preset ARCH built and checked to
# be of ARCH throughout, then every test of the default build run there,
# the REXX programs by that architecture's Regina: linux_suite ARCH
linux_suite() {
  local arch=$1
  prepare_linux_target "$arch" tests
  say "building $arch"
  build_tree "$arch"
  say "checking that every program and library in build/$arch is of $arch"
  same_platform "$ZEPOK_BUILD/$arch" "$ZEPOK_BUILD/target-$arch/root/usr/bin/regina"
  say "testing $arch $(runner "$arch"): unit, safety and interpreter tests, with Debian's $arch Regina"
  run_tests "$arch"
}

# GoogleTest built for a target from the sources that libgtest-dev ships,
# installed into FOLDER/root, unless it is there already:
#   build_googletest NAME FOLDER LIBDIR TOOLCHAIN [CACHE OPTIONS...]
build_googletest() {
  local name=$1 folder=$2 libdir=$3 toolchain=$4
  shift 4
  [ ! -f "$folder/root/$libdir/libgtest.a" ] || return 0
  say "building GoogleTest for $name from /usr/src/googletest"
  need_packages googletest
  rm -rf "$folder/googletest"
  logged "$ZEPOK_LOGS/googletest-$name.configure.log" cmake -S /usr/src/googletest -B "$folder/googletest" \
    -G Ninja --toolchain "$ZEPOK_ROOT/cmake/$toolchain" "$@" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$folder/root" -DCMAKE_INSTALL_LIBDIR="$libdir"
  logged "$ZEPOK_LOGS/googletest-$name.build.log" cmake --build "$folder/googletest" --target install
}

# The suite of a Windows target, NAME win32 or win64: its preset built with
# mingw-w64 (TRIPLET), Regina for Windows cross-built into it
# (cmake/ZepokInterpreters.cmake), on Win32 the calling convention of
# ZEPOK.dll's exports checked, then the unit and safety tests, the DLL host
# (which checks the export and import tables) and the REXX tests run under
# wine: windows_suite NAME TRIPLET
windows_suite() {
  local name=$1 triplet=$2 tree=$ZEPOK_BUILD/$1 dll exported symbols
  local folder=$ZEPOK_BUILD/target-$1 compiler=${2%%-*} lock status=0
  compiler=${compiler//_/-}
  mkdir -p "$folder"
  exec {lock}>"$folder.lock"
  flock "$lock"
  # Wine runs 32-bit programs with wine32 of the i386 architecture; both
  # suites install the same wine, whichever runs first.
  enable_architecture i386
  need_packages cmake ninja-build libregina3-dev "g++-mingw-w64-$compiler" "binutils-mingw-w64-$compiler" \
    wine wine32:i386 wine64
  build_googletest "$name" "$folder" lib toolchain-mingw.cmake \
    -DZEPOK_MINGW_TRIPLET="$triplet" -DZEPOK_TARGET_DIR="$folder" -Dgtest_disable_pthreads=ON
  flock -u "$lock"

  say "building $name"
  build_tree "$name"
  dll=$tree/ZEPOK.dll

  # Calling convention, on Win32: a stdcall function of five arguments is
  # decorated @20; a build without APIENTRY would leave the plain cdecl
  # name alone. (Win64 has one convention, and no decoration.) What the
  # DLL exports and imports, the DLL host checks under wine.
  if [ "$name" = win32 ]; then
    say "checking that every export of ZEPOK.dll is a stdcall function"
    exported=$(awk '/^\[Ordinal\/Name Pointer\] Table/ { table = 1; next }
      table && /^[ \t]*$/ { table = 0 }
      table { print $NF }' <<<"$("$triplet-objdump" -p "$dll")")
    symbols=$("$triplet-nm" --defined-only "$dll")
    check "ZEPOK.dll exports a function" test -n "$exported"
    while read -r function; do
      check "$function is not a stdcall function of 20 argument bytes" grep -q " _${function}@20\$" <<<"$symbols"
    done <<<"$exported"
    checks_done || return
  fi
  [ -x "$tree/wine-run" ] || skip_suite "no wine here: ZEPOK.dll was built, its tests not run"

  say "making the wine prefix of build/$name"
  # Its helpers finish making it after wineboot has returned.
  logged "$ZEPOK_LOGS/$name.wine.log" "$tree/wine-run" wineboot --init
  "$tree/wine-run" --wait
  say "testing $name under wine: unit and safety tests, ZEPOK.dll loaded and called by the DLL host$(
    [ -z "$(interpreter_rows "$name" tested)" ] || echo ", and the REXX tests by Regina for Windows")"
  run_tests "$name" || status=$?
  "$tree/wine-run" --wait
  windows_archive "$name" || status=$?
  return "$status"
}

# The Windows archive of the tree NAME, rexx-zepok-VERSION-NAME.zip, made
# by CPack, unpacked into an empty folder and used as the README says: its
# ZEPOK.dll copied beside regina.exe and regina.dll of the tree's Regina for
# Windows, its examples run there under wine. demo.rexx and crc32.rexx (of
# the archive's own ZEPOK.dll and LICENSE.txt) must print what they print
# on Linux, with the Linux library of the release preset, line for line.
windows_archive() {
  local name=$1 tree=$ZEPOK_BUILD/$1 version zip scratch folder regina file
  version=$(sed -n 's/^project(ZEPOK VERSION \([0-9.]*\).*/\1/p' "$ZEPOK_ROOT/CMakeLists.txt")
  zip=$tree/rexx-zepok-$version-$name.zip
  say "packing the Windows archive $(basename "$zip")"
  rm -f "$zip"
  (cd "$tree" && logged "$ZEPOK_LOGS/$name.package.log" cpack -G ZIP) || return
  [ -f "$zip" ] || { echo "cpack made no $zip" >&2; return 1; }
  if [ -z "$(interpreter_rows "$name" tested)" ]; then
    echo "the archive is not tried: this tree has no Regina for Windows ($(interpreter_rows "$name" skipped))"
    return 0
  fi
  say "trying the archive as a user would: ZEPOK.dll beside Regina for Windows, demo.rexx and crc32.rexx under wine, against Linux"
  need_build_packages
  build_tree release || return
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/zepok-$name-archive.XXXXXX")
  (cd "$scratch" && cmake -E tar xf "$zip") || { rm -rf "$scratch"; return 1; }
  folder=$scratch/rexx-zepok-$version-$name
  same "files in the archive" \
    "$( (cd "$ZEPOK_ROOT/examples" && printf 'examples/%s\n' *.rexx
        printf '%s\n' LICENSE.txt README.md ZEPOK.dll guide.md) | LC_ALL=C sort)" \
    "$(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)"
  # Regina for Windows as a user has it, and the package put beside it.
  regina=$scratch/Regina
  mkdir "$regina"
  cp "$tree/regina-3.9.5/run/regina.exe" "$tree/regina-3.9.5/run/regina.dll" "$regina"
  cp "$folder/ZEPOK.dll" "$regina"
  same "demo.rexx from the archive" \
    "$(cd "$ZEPOK_ROOT/examples" && REGINA_ADDON_DIR="$ZEPOK_BUILD/release" regina ./demo.rexx 2>&1)" \
    "$(cd "$folder/examples" && "$tree/wine-run" "$regina/regina.exe" demo.rexx 2>&1 | tr -d '\r')"
  for file in ZEPOK.dll LICENSE.txt; do
    same "crc32.rexx of the archive's $file" \
      "$(cd "$ZEPOK_ROOT/examples" && REGINA_ADDON_DIR="$ZEPOK_BUILD/release" regina ./crc32.rexx "$folder/$file" 2>&1)" \
      "$(cd "$folder/examples" && "$tree/wine-run" "$regina/regina.exe" crc32.rexx "../$file" 2>&1 | tr -d '\r')"
  done
  "$tree/wine-run" --wait
  rm -rf "$scratch"
  checks_done
}
