#!/bin/sh
# kill-ancestor.sh NAME SIGNAL: sends SIGNAL to the nearest process above
# this one whose command is NAME (ctest, or the cmake of cmake --build).
pid=$$
while pid=$(sed -n 's/^PPid:[[:space:]]*//p' "/proc/$pid/status") && [ "$pid" -gt 1 ]; do
  if [ "$(cat "/proc/$pid/comm")" = "$1" ]; then
    kill -s "$2" "$pid"
    exit
  fi
done
echo "kill-ancestor.sh: no $1 above process $$" >&2
exit 1
