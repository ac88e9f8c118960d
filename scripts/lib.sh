# Shared helpers for the build and test scripts. Source, do not run.

# The project's top folder and the folder that holds all build trees.
ZEPOK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZEPOK_BUILD=${ZEPOK_BUILD:-$ZEPOK_ROOT/build}
ZEPOK_JOBS=${ZEPOK_JOBS:-$(nproc 2>/dev/null || echo 2)}

say() { printf '\n== %s\n' "$*"; }

# Runs a command as root: directly when we are root, else through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages that are not installed yet.
need_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing ${missing[*]}"
  if [ -z "${ZEPOK_APT_UPDATED:-}" ]; then
    as_root apt-get update -qq
    ZEPOK_APT_UPDATED=1
  fi
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What the default build needs: compiler, CMake, Ninja, the interpreter and
# its SAA header and library, GoogleTest.
need_build_packages() {
  need_packages g++ cmake ninja-build pkg-config regina-rexx libregina3-dev libgtest-dev binutils
}

# Configures and builds one tree: build_tree NAME [cmake options...]
build_tree() {
  local name=$1
  shift
  cmake -S "$ZEPOK_ROOT" -B "$ZEPOK_BUILD/$name" -G Ninja "$@" >/dev/null
  cmake --build "$ZEPOK_BUILD/$name" -j "$ZEPOK_JOBS"
}
