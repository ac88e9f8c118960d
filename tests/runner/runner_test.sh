#!/usr/bin/env bash
# One case of run.sh's tests: runner_test.sh CASE_FILE WORK
# runs a copy of run.sh in the scratch folder WORK, beside the stand-in
# presets, project, table of suites and Debian of standin/, with the
# command of the case file's first line, and fails unless
#   - it ends with the exit status of the file's second line;
#   - the terminal's last lines are the file's other lines (after this
#     has written each "(12 s)" as "(N s)", each "0.02 sec" as "N sec" and
#     WORK as SCRATCH);
#   - each summary of ctest in them is on the terminal there alone;
#   - each suite's log holds every line that the terminal showed of it;
#   - every line of the stand-in apt-get is in the logs, and on the
#     terminal only where apt, not dpkg, wrote it.
# Each failure is a line FILE:LINE: WHAT, the line of the case file whose
# expectation is not met.
set -euo pipefail
case_file=$1 work=$2
here=$(cd "$(dirname "$0")" && pwd)
case_path=tests/runner/cases/${case_file##*/}
summary='^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+$'

rm -rf "$work"
mkdir -p "$work/bin" "$work/examples"
cp "$here/../../run.sh" "$here/standin/CMakePresets.json" "$here/standin/CMakeLists.txt" \
  "$here/standin/kill-ancestor.sh" "$work/"
cp "$here/standin/demo.rexx" "$work/examples/"
for command in dpkg dpkg-query apt-get apt-cache sudo; do
  ln -s "$here/standin/debian.sh" "$work/bin/$command"
done
: >"$work/apt-said"

{ read -r command; read -r _ _ status; mapfile -t closing; } <"$case_file"
read -r -a arguments <<<"${command#./run.sh }"
ended=0
(cd "$work" && env PATH="$work/bin:$PATH" ZEPOK_SUITES="$here/standin/suites" STANDIN_RECORD="$work/apt-said" \
  CTEST_PARALLEL_LEVEL=1 CMAKE_BUILD_PARALLEL_LEVEL=1 ./run.sh "${arguments[@]}") </dev/null >"$work/terminal" 2>&1 ||
  ended=$?
sed -E -e 's/\([0-9]+ s\)/(N s)/g' -e 's/[0-9]+\.[0-9]+ sec/N sec/g' -e "s|$work|SCRATCH|g" "$work/terminal" >"$work/shown"

faults=0
fault() {
  echo "$case_path:$1: $2"
  faults=$((faults + 1))
}
[ "$ended" -eq "$status" ] || fault 2 "$command ended with status $ended, must end with status $status"

# The closing lines, compared line by line from the end.
mapfile -t shown <"$work/shown"
mapfile -t terminal <"$work/terminal"
offset=$((${#shown[@]} - ${#closing[@]}))
for ((i = 0; i < ${#closing[@]}; i++)); do
  got="(no line)"
  [ $((offset + i)) -lt 0 ] || got=${shown[offset + i]}
  if [ "$got" != "${closing[i]}" ]; then
    fault $((i + 3)) "the closing line is \"$got\", must be \"${closing[i]}\""
    break
  fi
done

# ctest's summaries, each on the terminal once: in the closing lines.
for ((i = 0; i < ${#closing[@]}; i++)); do
  line=${closing[i]}
  if [[ $line =~ $summary ]]; then
    times=$(grep -c -x -F -e "$line" "$work/shown" || true)
    [ "$times" -eq 1 ] || fault $((i + 3)) "ctest's summary \"$line\" is on the terminal $times times, must be once"
  fi
done

# Each suite's lines of the terminal, from its "=== suite NAME" to the
# next or to the closing lines, are in its log.
suite=""
for line in "${terminal[@]:0:$((offset > 0 ? offset : 0))}"; do
  if [[ $line == "=== suite "* ]]; then
    suite=${line#=== suite }
  elif [ -n "$suite" ] && [ -n "$line" ] && ! grep -qxF -e "$line" "$work/build/logs/$suite.log" 2>/dev/null; then
    fault 1 "build/logs/$suite.log lacks the terminal's line \"$line\""
    break
  fi
done

# What apt and dpkg said.
while read -r who line; do
  grep -qxF -e "$line" "$work"/build/logs/*.log 2>/dev/null ||
    fault 1 "no log holds the line \"$line\" of the stand-in $who"
  if grep -qxF -e "$line" "$work/terminal"; then
    [ "$who" = apt ] || fault 1 "the terminal shows dpkg's line \"$line\", which is for the log alone"
  else
    [ "$who" = dpkg ] || fault 1 "the terminal lacks apt's line \"$line\""
  fi
done <"$work/apt-said"

if [ "$faults" -gt 0 ]; then
  echo "the terminal's last lines, as this reads them (all of them: $work/terminal):"
  tail -n $((${#closing[@]} + 10)) "$work/shown" | sed 's/^/  | /'
  exit 1
fi
echo "ok: $command"
