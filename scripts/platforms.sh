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

# The suite of a Windows target, NAME win32 or win64: the packages it
# needs, then its workflow preset, whose tests are every check of the
# suite (tests/windows): windows_suite NAME. Wine runs 32-bit programs
# with wine32 of the i386 architecture; both suites install the same wine,
# whichever runs first. The REXX tests and the archive's try run where
# ZEPOK_REGINA_WIN32 (ZEPOK_REGINA_WIN64) names an installed Regina for
# Windows.
windows_suite() {
  local name=$1 compiler=i686
  [ "$name" = win32 ] || compiler=x86-64
  enable_architecture i386
  need_packages cmake ninja-build libregina3-dev googletest "g++-mingw-w64-$compiler" \
    "binutils-mingw-w64-$compiler" wine wine32:i386 wine64 python3
  say "building and testing $name: cmake --workflow --preset $name"
  (cd "$ZEPOK_ROOT" && cmake --workflow --preset "$name")
}
