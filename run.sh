#!/usr/bin/env bash
# One command for everything a user or developer needs:
#   ./run.sh demo    install what is missing, build, run examples/demo.rexx
#   ./run.sh test    install what is missing, build, run every test suite
# Debian packages are installed with apt-get (as root, or through sudo).
set -euo pipefail
source "$(dirname "$0")/scripts/lib.sh"

case "${1:-}" in
  demo)
    need_build_packages
    say "building"
    build_tree default
    say "running examples/demo.rexx"
    REGINA_ADDON_DIR="$ZEPOK_BUILD/default" regina "$ZEPOK_ROOT/examples/demo.rexx"
    ;;
  test)
    # Each suite is a script of its own; all must pass.
    for suite in "$ZEPOK_ROOT"/scripts/test-*.sh; do
      bash "$suite"
    done
    say "all test suites passed"
    ;;
  *)
    echo "usage: $0 demo|test" >&2
    exit 2
    ;;
esac
