#!/usr/bin/env bash
# A stand-in for a libFuzzer target, for the tests of fuzz/run-fuzzer.sh:
# takes a fuzzer's options and folders, and ends as FUZZER_STANDIN says:
#   ends-well     prints libFuzzer's final statistics, which say that it
#                 ran the -max_total_time it was given, and exits 0
#   ends-early    the same, but says that it ran 2 s, whatever it was given
#   silent        exits 0 and says nothing of how long it ran
#   finding       writes an input where -artifact_prefix says, and aborts
#                 (SIGABRT), as a sanitizer's finding does
#   killed        is killed by SIGKILL, writing nothing, as by the OOM killer
#   fails         exits 1, writing nothing (a bad option, say)
# Without -max_total_time, which a real fuzzer would take to mean for
# ever, it fails at once.
prefix="" seconds=""
for argument in "$@"; do
  case "$argument" in
    -artifact_prefix=*) prefix=${argument#-artifact_prefix=} ;;
    -max_total_time=*) seconds=${argument#-max_total_time=} ;;
  esac
done
echo "INFO: stand-in of a fuzzer, $FUZZER_STANDIN"
[ -n "$seconds" ] || { echo "no -max_total_time: a fuzzer would run for ever" >&2; exit 2; }
statistics() {
  echo "Done 1234 runs in $1 second(s)"
  printf 'stat::number_of_executed_units: 1234\nstat::peak_rss_mb:              33\n'
}
case "$FUZZER_STANDIN" in
  ends-well)
    statistics "$seconds"
    exit 0
    ;;
  ends-early)
    statistics 2
    exit 0
    ;;
  silent) exit 0 ;;
  finding)
    printf 'x' >"${prefix}crash-0b9a"
    echo "Test unit written to ${prefix}crash-0b9a"
    ulimit -c 0
    kill -ABRT $$
    ;;
  killed) kill -KILL $$ ;;
  fails) exit 1 ;;
esac
echo "FUZZER_STANDIN: ends-well, ends-early, silent, finding, killed or fails, not '$FUZZER_STANDIN'" >&2
exit 2
