#!/usr/bin/env bash
# ooRexx keeps every function registration in its rxapi daemon: one per
# user, started by the first ooRexx program that needs it, outliving that
# program, and shared by every later one. This runs a command with an
# rxapi of its own, kept in a new folder under ROOT (ooRexx puts the
# daemon's socket and lock where XDG_RUNTIME_DIR says), and stops that
# daemon by its process id when the command ends. So the command starts
# from an empty registry, shares it with no other command (tests can run
# at the same time), and leaves nothing running.
#
#   private-rxapi.sh ROOT COMMAND...  runs COMMAND; exits with its status,
#                                     or 1 when its rxapi does not stop
#   private-rxapi.sh ROOT             stops any rxapi still running for a
#                                     folder under ROOT (left by a command
#                                     that was killed); fails if there was
#                                     one, says so if there was none
# A folder is removed only once no process holds its lock: a daemon that
# does not stop is named, with its process id and folder, and its folder
# kept, so that a later run of the second form finds it again and fails.
set -uo pipefail
root=$1
shift

# The daemons whose lock file is in FOLDER: the process ids that hold it,
# as /proc/locks tells them (device as major:minor in hex, and inode).
holders() {
  local lock major minor inode
  for lock in "$1"/.ooRexx-*.lock; do
    [ -e "$lock" ] || continue
    read -r major minor inode < <(stat -c '%Hd %Ld %i' "$lock")
    awk -v file="$(printf '%02x:%02x:%s' "$major" "$minor" "$inode")" \
      '$2 != "->" && $6 == file { print $5 }' /proc/locks
  done
}

# Stops the daemons of FOLDER by their process ids and waits until they
# have released the lock (a daemon started by ooRexx is not our child, so
# there is no wait(1) for it). Prints what it stops.
stop_daemons() {
  local folder=$1 pid until=$((SECONDS + 5))
  for pid in $(holders "$folder" | sort -u); do
    echo "rxapi: stopping process $pid (socket and lock in $folder)"
    kill -TERM "$pid" 2>/dev/null
  done
  while [ -n "$(holders "$folder")" ] && [ "$SECONDS" -lt "$until" ]; do
    sleep 0.01
  done
}

# Removes FOLDER once no process holds its lock; else names the processes
# that do, keeps it and fails.
remove_stopped() {
  local folder=$1 pids pid
  pids=$(holders "$folder" | sort -u)
  [ -z "$pids" ] || {
    for pid in $pids; do
      echo "rxapi: process $pid still running after 5 s; its folder $folder is kept" >&2
    done
    return 1
  }
  rm -rf "$folder"
}

if [ $# -eq 0 ]; then
  left=0 kept=0
  for folder in "$root"/*/; do
    [ -d "$folder" ] || continue
    folder=${folder%/}
    if [ -n "$(holders "$folder")" ]; then
      left=1
      stop_daemons "$folder"
    fi
    remove_stopped "$folder" || kept=1
  done
  if [ "$kept" -eq 1 ]; then
    echo "rxapi daemons were left running under $root, and not all of them stopped" >&2
    exit 1
  elif [ "$left" -eq 1 ]; then
    echo "rxapi daemons were left running under $root (stopped now)" >&2
    exit 1
  fi
  echo "no rxapi running under $root"
  exit 0
fi

mkdir -p "$root" && chmod 700 "$root" || exit 1
folder=$(mktemp -d "$root/XXXXXX") || exit 1
XDG_RUNTIME_DIR=$folder "$@"
status=$?
# Its output would become part of the command's: only failures speak.
stop_daemons "$folder" >/dev/null
remove_stopped "$folder" || status=1
exit "$status"
