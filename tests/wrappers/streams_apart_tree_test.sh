#!/usr/bin/env bash
# Feeds cmake/run-streams-apart.pl a command that runs on past its time and
# has started a process that runs on too, and checks that once the script
# has said "still running after 1 s: stopped", that process has ended:
#   streams_apart_tree_test.sh KIND FOLDER
# KIND is where the process is:
#   group     in the command's process group (started with &)
#   session   in a session of its own (setsid), its parent still running
#   orphan    in a session of its own, its parent ended (a daemon's
#             double fork): no longer the command's descendant by its
#             parent, had the script not made itself its subreaper
# Ends with status 0 when the process ended; a process that the script
# leaves running is killed here.
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: $0 group|session|orphan FOLDER" >&2; exit 2; }
kind=$1 folder=$2
here=$(cd "$(dirname "$0")" && pwd)
script=$here/../../cmake/run-streams-apart.pl
rm -rf "$folder" && mkdir -p "$folder" || exit 1
pidfile=$folder/pid
started="sh -c 'echo \$\$ >\"\$0\"; exec sleep 30' '$pidfile'"
case $kind in
  group) start="$started &" ;;
  session) start="setsid $started &" ;;
  orphan) start="(setsid $started &)" ;;
  *) echo "no kind $kind" >&2; exit 2 ;;
esac
# The command waits until the process has said who it is, then hangs.
out=$(perl "$script" 1 sh -c "$start
  while [ ! -s '$pidfile' ]; do sleep 0.01; done
  exec sleep 20")
echo "$out"
pid=$(cat "$pidfile" 2>/dev/null)
[ -n "$pid" ] || { echo "FAIL: the process did not start"; exit 1; }
failed=0
[ "$out" = "still running after 1 s: stopped" ] || { echo "FAIL: not stopped as it must be"; failed=1; }
# Ended, or a zombie that nobody has reaped yet.
ended() { [ ! -e "/proc/$1" ] || [ "$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)" = Z ]; }
for ((tries = 0; tries < 100; tries++)); do
  ended "$pid" && break
  sleep 0.01
done
if ! ended "$pid"; then
  echo "FAIL: the process $pid ($kind) still runs: $(tr '\0' ' ' </proc/"$pid"/cmdline)"
  kill -KILL "$pid"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
