#!/usr/bin/env bash
# Feeds cmake/private-rxapi.sh the daemons that it must find, stop and
# report, with rxapi_standin.py in place of ooRexx's rxapi:
#   private_rxapi_test.sh CASE KIND FOLDER
# runs CASE in the new folder FOLDER with a stand-in daemon that holds a
# lock of KIND (posix or flock) and ends with status 0 when the script
# did what it must:
#   left_running    ROOT mode, a daemon running in a folder under ROOT:
#                   stopped, reported (status 1), the folder removed
#   none_left       ROOT mode, a lock file that no process holds: status 0,
#                   "no rxapi running", the folder removed
#   command         a command that starts a daemon and ends with status 3:
#                   the daemon stopped once the command has ended, status 3
#   daemon_stays    the same with a daemon that ignores SIGTERM: named with
#                   its folder, which is kept, status 1; ROOT mode then
#                   finds it again, names it and fails
#   left_stays      ROOT mode, a daemon that ignores SIGTERM: named with its
#                   folder, which is kept, status 1
# A daemon that stays is killed here in the end, and ROOT mode must then
# remove its folder and find nothing running. A daemon that the script
# under test leaves running is killed here.
set -uo pipefail
[ $# -eq 3 ] || { echo "usage: $0 CASE KIND FOLDER" >&2; exit 2; }
case=$1 kind=$2 root=$3
here=$(cd "$(dirname "$0")" && pwd)
script=$here/../../cmake/private-rxapi.sh
standin=$here/rxapi_standin.py
rm -rf "$root" && mkdir -p "$root" || exit 1
daemons=()
trap 'for pid in "${daemons[@]}"; do kill -KILL "$pid" 2>/dev/null; done' EXIT

failed=0
fail() { echo "FAIL: $*"; failed=1; }
# Whether process $1 has ended (a zombie, not yet reaped by its new parent,
# has ended and holds no lock).
ended() { [ ! -e "/proc/$1" ] || [ "$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)" = Z ]; }
# Runs the script: its status in $status, its output in $out and $err.
run() {
  "$@" >"$root.out" 2>"$root.err"
  status=$?
  out=$(cat "$root.out") err=$(cat "$root.err")
  echo "$* -> status $status"
  sed 's/^/  stdout: /' "$root.out"
  sed 's/^/  stderr: /' "$root.err"
}
expect_status() { [ "$status" -eq "$1" ] || fail "status $status, not $1"; }
# The script waits until the lock is released, which a process does on its
# way out, a moment before it has ended.
expect_ended() {
  local tries
  for ((tries = 0; tries < 200; tries++)); do
    ended "$1" && return 0
    sleep 0.01
  done
  fail "the daemon, process $1, still runs"
}

# The report of a daemon $1 that did not stop, its folder $2 kept.
expect_kept() {
  [[ $err == *"rxapi: process $1 still running after 5 s; its folder $2 is kept"* ]] ||
    fail "the daemon $1 that stays is not named with its folder $2"
  [ -d "$2" ] || fail "the folder $2 of the daemon $1 that stays is removed"
}
# Once the daemon $1 that stayed is killed, ROOT mode finds nothing left.
expect_cleared_after_kill() {
  kill -KILL "$1"
  while ! ended "$1"; do sleep 0.01; done
  run bash "$script" "$root"
  expect_status 0
  [ "$out" = "no rxapi running under $root" ] || fail "no word that nothing was left"
}

case $case in
  left_running | none_left | left_stays)
    folder=$root/abc123
    mkdir -p "$folder"
    stays=""
    [ "$case" != left_stays ] || stays=--stays
    pid=$(XDG_RUNTIME_DIR=$folder python3 "$standin" "$kind" $stays) || exit 1
    daemons+=("$pid")
    grep -q " $pid " /proc/locks || fail "the stand-in daemon $pid holds no lock that /proc/locks shows"
    if [ "$case" = none_left ]; then
      kill -KILL "$pid"
      while ! ended "$pid"; do sleep 0.01; done
    fi
    run bash "$script" "$root"
    case $case in
      left_running)
        expect_status 1
        [[ $out == *"rxapi: stopping process $pid "* ]] || fail "the daemon $pid is not named"
        [[ $err == *"rxapi daemons were left running under $root (stopped now)"* ]] || fail "no report of the daemon left"
        expect_ended "$pid"
        ;;
      none_left)
        expect_status 0
        [ "$out" = "no rxapi running under $root" ] || fail "no word that nothing was left"
        ;;
      left_stays)
        expect_status 1
        expect_kept "$pid" "$folder"
        [[ $err == *"rxapi daemons were left running under $root, and not all of them stopped"* ]] ||
          fail "no report of the daemon that stays"
        expect_cleared_after_kill "$pid"
        ;;
    esac
    [ ! -e "$folder" ] || fail "$folder is left"
    ;;
  command | daemon_stays)
    stays=""
    [ "$case" = command ] || stays=--stays
    run bash "$script" "$root" sh -c 'python3 "$0" "$1" $2 && exit 3' "$standin" "$kind" "$stays"
    pid=$(sed -n 1p "$root.out")
    [ -n "$pid" ] || { echo "FAIL: the command started no daemon"; exit 1; }
    daemons+=("$pid")
    if [ "$case" = command ]; then
      expect_status 3
      expect_ended "$pid"
    else
      expect_status 1
      folder=$(ls -d "$root"/*/ 2>/dev/null)
      folder=${folder%/}
      expect_kept "$pid" "$folder"
      # The last test of a tree runs ROOT mode: it must fail.
      run bash "$script" "$root"
      expect_status 1
      expect_kept "$pid" "$folder"
      expect_cleared_after_kill "$pid"
    fi
    ;;
  *)
    echo "no case $case" >&2
    exit 2
    ;;
esac
[ -z "$(ls -A "$root")" ] || fail "left under $root: $(ls -A "$root")"
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
