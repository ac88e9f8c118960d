#!/usr/bin/env bash
# Runs a libFuzzer target as a test, and says how it ended:
#   run-fuzzer.sh SECONDS FUZZER SEEDS CORPUS FINDINGS
# FUZZER runs for SECONDS from the seed corpus SEEDS, which it only reads,
# and CORPUS, the inputs that it found new in earlier runs, where it keeps
# those that it finds now. Its output goes to CORPUS.log. It passes when
# the fuzzer ends well after SECONDS or more, as it says itself ("Done N
# runs in S second(s)"), and fails:
#   with the path of the input that the fuzzer wrote when it found a
#     fault (a crash, a sanitizer's finding, an input that runs too long or
#     takes too much memory): a finding, which FINDINGS keeps;
#   when it died by a signal and wrote no input: no finding, but the run
#     did not end (SIGKILL: most likely the kernel's OOM killer, with the
#     machine out of memory);
#   when it failed otherwise, wrote no input, and told why in its log;
#   when it ended well but sooner than SECONDS, or did not say when.
# The sanitizers stop at their first finding; ASAN_OPTIONS and
# UBSAN_OPTIONS, where set, are used instead.
set -uo pipefail
[ $# -eq 5 ] || { echo "usage: $0 SECONDS FUZZER SEEDS CORPUS FINDINGS" >&2; exit 2; }
seconds=$1 fuzzer=$2 seeds=$3 corpus=$4 findings=$5
name=$(basename "$fuzzer")
log=$corpus.log
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# Each run writes its input, if any, to a folder of its own: what is there
# afterwards is this run's.
mkdir -p "$corpus" "$findings" || exit 1
run=$(mktemp -d "$findings/$name.XXXXXX") || exit 1
# An input that runs 20 s is a finding (libFuzzer's own limit is 20 minutes).
"$fuzzer" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 -artifact_prefix="$run/" \
  "$corpus" "$seeds" >"$log" 2>&1
status=$?
written=$(find "$run" -type f | sort)
[ -n "$written" ] || rmdir "$run"

final_stat() { sed -n "s/^stat::$1: *//p" "$log"; }
# How long it ran, as it says.
ran=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second(s)$/\1/p' "$log" | tail -n 1)
if [ "$status" -eq 0 ] && [ -z "$written" ] && [ -n "$ran" ] && [ "$ran" -ge "$seconds" ]; then
  echo "$name: $(final_stat number_of_executed_units) inputs in $ran s, no finding" \
    "(corpus: $(find "$corpus" -type f | wc -l) inputs in $corpus, peak $(final_stat peak_rss_mb) MB)"
  exit 0
fi
tail -n 40 "$log"
echo
if [ -n "$written" ]; then
  echo "$name found a fault; the input that shows it: $written"
elif [ "$status" -gt 128 ]; then
  signal=$((status - 128))
  why=""
  [ "$signal" -ne 9 ] || why=", most likely by the kernel's OOM killer, the machine out of memory"
  echo "$name was killed by signal $signal (SIG$(kill -l "$signal"))$why; it wrote no input: no finding," \
    "but the run did not end"
elif [ "$status" -ne 0 ]; then
  echo "$name failed with status $status and wrote no input (see its log above)"
elif [ -z "$ran" ]; then
  echo "$name ended well but did not say how long it ran (no \"Done N runs in S second(s)\" in its log)"
else
  echo "$name ended well after $ran s of the $seconds s asked"
fi
echo "(its whole output: $log)"
exit 1
